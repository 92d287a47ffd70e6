/*
 * Tests chi-square draws along their three routes: zero for non-positive degrees of freedom, a sum
 * of squared normals for small whole numbers, and a gamma method for the rest. The first two are
 * compared bit for bit, the second with a Replay of the generator, while the third is judged by
 * its mean, variance and cost in normals. The count of normals and the spare one are shared by the
 * whole process, so each test starts from what earlier ones left and compares differences in the
 * count.
 */
#include "random/maxwell.h"
#include "replay.h"

#include <QtTest>

#include <cmath>

class ChiSquareTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nonPositiveGivesZero_data();
    void nonPositiveGivesZero();
    void wholeNumbersSumSquares_data();
    void wholeNumbersSumSquares();
    void otherValuesUseGamma_data();
    void otherValuesUseGamma();
    void zeroScaleStillDraws();
};

void ChiSquareTest::initTestCase()
{
    // Leave a spare pending, so the replays below must start from it.
    int seed = 5;
    drawNormal(seed);
    // An odd count means that the second normal of a pair is still waiting in normalSpare.
    QCOMPARE(normalDrawCount % 2, 1);
}

void ChiSquareTest::nonPositiveGivesZero_data()
{
    QTest::addColumn<double>("degreesOfFreedom");

    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative whole number") << -4.0;
    QTest::newRow("negative fraction") << -2.5;
    QTest::newRow("small negative fraction") << -0.5;
}

void ChiSquareTest::nonPositiveGivesZero()
{
    QFETCH(double, degreesOfFreedom);

    int seed = 31337;
    const int count = normalDrawCount;
    const double spare = normalSpare;
    COMPARE_BITS(drawChiSquare(degreesOfFreedom, seed), 0.0);
    // Seed, count and spare all stay as they were: the call returns zero without touching the
    // random stream.
    QCOMPARE(seed, 31337);
    QCOMPARE(normalDrawCount, count);
    COMPARE_BITS(normalSpare, spare);
}

void ChiSquareTest::wholeNumbersSumSquares_data()
{
    QTest::addColumn<int>("degreesOfFreedom");

    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
    QTest::newRow("hundred") << 100;
}

void ChiSquareTest::wholeNumbersSumSquares()
{
    QFETCH(int, degreesOfFreedom);

    int seed = 271828;
    // Built before the draw, which changes both the count and the spare. With all rows run in
    // order, one degree takes just the pending spare and leaves the seed alone, three take two
    // fresh pairs and leave a spare, and a hundred take that spare and 50 pairs.
    Replay replay(seed, normalDrawCount % 2 == 1, normalSpare);
    double sum = 0.0;
    for (int i = 0; i < degreesOfFreedom; ++i) {
        const double z = replay.normal();
        // Added in the order drawn, since rounding depends on the order and the sums must agree to
        // the last bit.
        sum += z * z;
    }
    const int count = normalDrawCount;
    COMPARE_BITS(drawChiSquare(degreesOfFreedom, seed), sum);
    QCOMPARE(normalDrawCount - count, degreesOfFreedom);
    QCOMPARE(seed, replay.currentState());
}

void ChiSquareTest::otherValuesUseGamma_data()
{
    QTest::addColumn<double>("degreesOfFreedom");

    QTest::newRow("above hundred") << 101.0;
    QTest::newRow("fraction") << 2.5;
    QTest::newRow("fraction below one") << 0.6;
}

void ChiSquareTest::otherValuesUseGamma()
{
    QFETCH(double, degreesOfFreedom);

    // A chi-square variate has mean v and variance 2v; summing squares of trunc(v) normals
    // would miss the mean, and would cost trunc(v) normals a draw where Marsaglia and Tsang's
    // method mostly accepts its first candidate.
    const int draws = 40000;
    int seed = 161803;
    const int count = normalDrawCount;
    double sum = 0.0;
    double sumOfSquares = 0.0;
    for (int i = 0; i < draws; ++i) {
        const double value = drawChiSquare(degreesOfFreedom, seed);
        QVERIFY(value >= 0.0);
        sum += value;
        sumOfSquares += value * value;
    }
    const double mean = sum / draws;
    const double variance = (sumOfSquares - draws * mean * mean) / (draws - 1);
    // For 2.5 degrees this is sqrt(5 / 40000), about 0.011, so the mean may be off by 0.056, far
    // less than the 0.5 that truncating to 2 would cost.
    const double standardError = std::sqrt(2.0 * degreesOfFreedom / draws);
    QVERIFY2(std::abs(mean - degreesOfFreedom) < 5.0 * standardError,
             qPrintable(QString("mean %1").arg(mean)));
    // The variance of a sample variance of a chi-square is (2v)^2 (2 + 12 / v) / n.
    const double varianceError =
        2.0 * degreesOfFreedom * std::sqrt((2.0 + 12.0 / degreesOfFreedom) / draws);
    QVERIFY2(std::abs(variance - 2.0 * degreesOfFreedom) < 5.0 * varianceError,
             qPrintable(QString("variance %1").arg(variance)));
    // This is what tells the routes apart at 101, where summing squares would give the right mean
    // and variance but take 101 normals a draw.
    const double normalsPerDraw = double(normalDrawCount - count) / draws;
    QVERIFY2(normalsPerDraw < 1.5, qPrintable(QString("%1 normals a draw").arg(normalsPerDraw)));
}

void ChiSquareTest::zeroScaleStillDraws()
{
    int seed = 42;
    const int count = normalDrawCount;
    COMPARE_BITS(drawMaxwellSpeed(0.0, seed), 0.0);
    // A zero scale takes no shortcut. At most one of the three normals can be a pending spare, so
    // at least one fresh pair is drawn and the seed moves on.
    QCOMPARE(normalDrawCount - count, 3);
    QVERIFY(seed != 42);
}

QTEST_APPLESS_MAIN(ChiSquareTest)
#include "tst_chisquare.moc"
