/*
 * Checks the text made from path lengths, alone and as a mean with its standard error. Qt Test
 * runs each test slot once per row of its _data slot, and QFETCH picks the values by column name.
 */
#include "demonstration/pathlabel.h"

#include <QTest>

class PathLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void labelText_data();
    void labelText();
    void measuredText_data();
    void measuredText();
};

void PathLabelTest::labelText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("cut to two decimals") << 12.3456 << "12.34";
    QTest::newRow("not rounded up") << 12.349 << "12.34";
    QTest::newRow("no trailing zero") << 7.5 << "7.5";
    // Written 7.0 because a streamed value must have exactly the column's type; an int would fail
    // the row.
    QTest::newRow("whole") << 7.0 << "7";
    QTest::newRow("zero") << 0.0 << "0";
    // 0.29 * 100 is 28.999999999999996 in binary, which the cut takes down to 28.
    QTest::newRow("binary cut") << 0.29 << "0.28";
    // The cut leaves 12345.67, which six significant digits then round to 12345.7.
    QTest::newRow("six significant digits") << 12345.678 << "12345.7";
    // Cutting towards zero would give -1.23.
    QTest::newRow("negative cut downwards") << -1.234 << "-1.24";
}

void PathLabelTest::labelText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(pathLabelText(value), text);
}

void PathLabelTest::measuredText_data()
{
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("standardError");
    QTest::addColumn<QString>("text");

    // Qt Test decodes the literal as UTF-8, so ± matches only while the file keeps that encoding.
    QTest::newRow("mean keeps its trailing zero") << 88.7 << 0.28 << "88.70 ± 0.28";
    QTest::newRow("error keeps its trailing zero") << 88.71 << 0.3 << "88.71 ± 0.30";
    QTest::newRow("both whole") << 88.0 << 2.0 << "88.00 ± 2.00";
    QTest::newRow("both cut, not rounded") << 113.809 << 2.159 << "113.80 ± 2.15";
    QTest::newRow("binary cut") << 0.29 << 0.29 << "0.28 ± 0.28";
    QTest::newRow("error below the last decimal") << 88.7 << 0.004 << "88.70 ± 0.00";
    // Unlike the single label, both decimals survive here.
    QTest::newRow("past six significant digits") << 12345.678 << 1.5 << "12345.67 ± 1.50";
}

void PathLabelTest::measuredText()
{
    QFETCH(double, mean);
    QFETCH(double, standardError);
    QFETCH(QString, text);
    QCOMPARE(measuredPathText(mean, standardError), text);
}

QTEST_APPLESS_MAIN(PathLabelTest)
#include "tst_pathlabel.moc"
