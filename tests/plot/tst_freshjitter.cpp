#include "plot/plot.h"
#include "random/generator.h"

#include <QtTest>

// The jitter state lives for the whole process: this must be the first use of it.
class FreshJitterTest : public QObject
{
    Q_OBJECT

private slots:
    void jitterIsDrawnEveryThousandCalls();
};

void FreshJitterTest::jitterIsDrawnEveryThousandCalls()
{
    QCOMPARE(jitterCounter, 1u);
    QCOMPARE(jitterValue, 0.0);

    // A seed whose first jitter is not 0, so a jitter stuck at 0 shows.
    unsigned int seed = 1;
    for (;; ++seed) {
        seedRandomInteger(seed);
        if (randomInteger() % 3 != 1) {
            break;
        }
    }
    seedRandomInteger(seed);
    const double firstDraw = randomInteger() % 3 - 1;
    const double secondDraw = randomInteger() % 3 - 1;
    seedRandomInteger(seed);

    // With forecast 100 and no paths the displayed value is a quarter of the forecast plus the
    // jitter, whole nanometres at that forecast. The two plots share one count.
    Plot red(nullptr);
    Plot blue(nullptr);
    red.reset(100.0);
    blue.reset(100.0);
    Plot* plots[] = {&red, &blue};
    const auto jitter = [&plots](int call) { return plots[call % 2]->displayedValue() - 25.0; };

    for (int call = 1; call <= 999; ++call) {
        QCOMPARE(jitter(call), 0.0);
    }
    QCOMPARE(jitter(0), firstDraw);
    for (int call = 1001; call <= 1999; ++call) {
        QCOMPARE(jitter(call), firstDraw);
    }
    QCOMPARE(jitter(0), secondDraw);
    QCOMPARE(jitterCounter, 1u);
}

QTEST_MAIN(FreshJitterTest)
#include "tst_freshjitter.moc"
