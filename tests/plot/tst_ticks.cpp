#include "plot/ticks/ticks.h"

#include <QtTest>

#include <vector>

Q_DECLARE_METATYPE(std::vector<double>)

// The step between an axis's ticks, for the graphs' round numbers and the lab tool's quarters.
class TicksTest : public QObject
{
    Q_OBJECT

private slots:
    void step_data();
    void step();
};

void TicksTest::step_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<std::vector<double>>("mantissas");
    QTest::addColumn<double>("step");

    const std::vector<double>& round = tickMantissas::roundNumbers;
    const std::vector<double>& quarters = tickMantissas::withQuarters;
    // A rough step of a mantissa itself is taken as it is.
    QTest::newRow("2 a tick") << 20.0 << 10 << round << 2.0;
    QTest::newRow("5 a tick") << 40.0 << 8 << quarters << 5.0;
    QTest::newRow("1 a tick") << 0.8 << 8 << quarters << 0.1;
    // Between two mantissas, the larger; quarters only where they are allowed.
    QTest::newRow("2.5 where quarters are") << 20.0 << 8 << quarters << 2.5;
    QTest::newRow("5 where they are not") << 20.0 << 8 << round << 5.0;
    QTest::newRow("250 nm") << 1900.0 << 8 << quarters << 250.0;
    QTest::newRow("0.025") << 0.17 << 8 << quarters << 0.025;
    QTest::newRow("between 2 and 2.5") << 2.2 << 1 << quarters << 2.5;
    QTest::newRow("between 1 and 2") << 1.3 << 1 << round << 2.0;
    // Past the last mantissa, the next power of ten.
    QTest::newRow("past 5") << 6.0 << 1 << round << 10.0;
    QTest::newRow("past 5, quarters") << 590.0 << 8 << quarters << 100.0;
    // The smallest step of at least a length is that length's span in one tick.
    QTest::newRow("at least 0.03") << 0.03 << 1 << quarters << 0.05;
    QTest::newRow("at least 17") << 17.0 << 1 << quarters << 20.0;
    // No span, or no tick to give: a step of 1.
    QTest::newRow("no span") << 0.0 << 8 << quarters << 1.0;
    QTest::newRow("a negative span") << -5.0 << 8 << round << 1.0;
    QTest::newRow("not a number") << qQNaN() << 8 << round << 1.0;
    QTest::newRow("no tick") << 100.0 << 0 << round << 1.0;
}

void TicksTest::step()
{
    QFETCH(double, span);
    QFETCH(int, ticks);
    QFETCH(std::vector<double>, mantissas);
    QFETCH(double, step);

    const double given = tickStep(span, ticks, mantissas);
    QVERIFY2(qAbs(given - step) <= 1e-12 * step,
             qPrintable(QString("%1, not %2").arg(given, 0, 'g', 17).arg(step)));
    // Never more steps over the span than ticks asked for.
    if (span > 0 && ticks > 0)
        QVERIFY(span / given <= ticks * (1 + 1e-12));
}

QTEST_APPLESS_MAIN(TicksTest)
#include "tst_ticks.moc"
