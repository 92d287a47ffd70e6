/*
 * Draws 100000 values per test from drawMaxwellSpeed and drawGamma and compares their distribution
 * or moments with theory. Each test starts from its own fixed seed, so the statistical limits are
 * met or missed the same way on a repeated run. The Maxwell speeds are checked once for the shape
 * of their distribution at scale 1 and once for their mean at another scale. The gamma values are
 * checked row by row for their lower bound, mean and variance.
 */
#include "random/maxwell.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const double pi = 3.14159265358979323846;

// Distribution function of the chi distribution with three degrees of freedom.
double chiThreeCdf(double x)
{
    // Holds for x >= 0 and unit scale: it is 0 at x = 0 and rises towards 1. The test below
    // therefore draws its speeds with scale 1.0.
    return std::erf(x / std::sqrt(2.0)) - std::sqrt(2.0 / pi) * x * std::exp(-x * x / 2.0);
}

} // namespace

class DistributionTest : public QObject
{
    Q_OBJECT

private slots:
    void maxwellSpeedsFollowChiThree();
    void maxwellMeanMatchesScale();
    void gammaMoments_data();
    // Qt Test runs gammaMoments_data first, then this slot once for each row it added.
    void gammaMoments();
};

void DistributionTest::maxwellSpeedsFollowChiThree()
{
    const int draws = 100000;
    std::vector<double> speeds(draws);
    int seed = 20240601;
    for (double& speed : speeds) {
        speed = drawMaxwellSpeed(1.0, seed);
    }
    // The sorted order is what lets index i stand for the number of samples below speeds[i].
    std::sort(speeds.begin(), speeds.end());

    double distance = 0.0;
    for (int i = 0; i < draws; ++i) {
        const double cdf = chiThreeCdf(speeds[i]);
        // The empirical distribution jumps from i/n to (i + 1)/n at sample i, so the largest gap
        // can lie on either side of the jump and both are measured.
        distance = std::max({distance, cdf - double(i) / draws, double(i + 1) / draws - cdf});
    }
    // Kolmogorov-Smirnov critical value at the 0.1 % level.
    const double critical = 1.949 / std::sqrt(double(draws));
    QVERIFY2(distance < critical,
             qPrintable(QString("D = %1, critical %2").arg(distance).arg(critical)));
}

void DistributionTest::maxwellMeanMatchesScale()
{
    const int draws = 100000;
    const double scale = 2.5;
    int seed = 7;
    double sum = 0.0;
    for (int i = 0; i < draws; ++i) {
        sum += drawMaxwellSpeed(scale, seed);
    }
    // The chi distribution with 3 degrees of freedom has mean 2 sqrt(2/pi) and variance
    // 3 - 8/pi.
    const double expected = 2.0 * std::sqrt(2.0 / pi) * scale;
    // With scale 2.5 the expected mean is about 3.989 and this error about 0.0053, so the mean may
    // be off by about 0.021.
    const double standardError = scale * std::sqrt((3.0 - 8.0 / pi) / draws);
    const double mean = sum / draws;
    QVERIFY2(std::abs(mean - expected) < 4.0 * standardError,
             qPrintable(QString("mean %1, expected %2").arg(mean).arg(expected)));
}

void DistributionTest::gammaMoments_data()
{
    QTest::addColumn<double>("location");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("shape");

    // The shapes lie below, at and above 1; below 1 the density grows without bound towards the
    // location.
    QTest::newRow("shape 0.3") << 0.0 << 1.0 << 0.3;
    QTest::newRow("shape 0.8, shifted") << -2.0 << 3.0 << 0.8;
    QTest::newRow("shape 1") << 0.0 << 2.0 << 1.0;
    QTest::newRow("shape 2.5, shifted") << 10.0 << 0.5 << 2.5;
    QTest::newRow("shape 40") << 0.0 << 1.0 << 40.0;
}

void DistributionTest::gammaMoments()
{
    QFETCH(double, location);
    QFETCH(double, scale);
    QFETCH(double, shape);

    const int draws = 100000;
    int seed = 99991;
    double sum = 0.0;
    double sumOfSquares = 0.0;
    double lowest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < draws; ++i) {
        // Taking the location off leaves moments that depend on scale and shape alone, and makes 0
        // the lower bound for every row.
        const double value = drawGamma(location, scale, shape, seed) - location;
        lowest = std::min(lowest, value);
        sum += value;
        sumOfSquares += value * value;
    }
    // A NaN would slip past std::min here, but it turns the sums into NaN and the comparisons
    // below then fail.
    QVERIFY(lowest >= 0.0);
    // Gamma(shape) scaled: mean k s, variance k s^2, fourth central moment 3 k (k + 2) s^4.
    const double mean = sum / draws;
    const double variance = (sumOfSquares - draws * mean * mean) / (draws - 1);
    const double expectedVariance = shape * scale * scale;
    const double meanError = std::sqrt(expectedVariance / draws);
    // The sample variance has a variance of about (fourth moment - variance^2) / n, and 3k(k + 2)
    // - k^2 gives 2k^2 + 6k. For shape 2.5 and scale 0.5 the expected variance is 0.625 and this
    // error about 0.0041.
    const double varianceError =
        scale * scale * std::sqrt((2.0 * shape * shape + 6.0 * shape) / draws);
    QVERIFY2(std::abs(mean - shape * scale) < 5.0 * meanError,
             qPrintable(QString("mean %1, expected %2").arg(mean).arg(shape * scale)));
    QVERIFY2(std::abs(variance - expectedVariance) < 5.0 * varianceError,
             qPrintable(QString("variance %1, expected %2").arg(variance).arg(expectedVariance)));
}

QTEST_APPLESS_MAIN(DistributionTest)
#include "tst_distribution.moc"
