/*
 * Checks the path statistics of a tally against values worked out by hand. Each data row gives the
 * completed path lengths of every disc and at most one unfinished length per disc. The test feeds
 * them into a fresh tally disc by disc, then compares the sample count exactly and the mean and
 * standard error within a tolerance. NaN stands for a missing value both in the input and in the
 * expected results.
 */
#include "gas/freepathtally.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// NaN is unequal even to itself, so code that meets this value has to test it with std::isnan, not
// with ==.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

bool sameOrBothMissing(double actual, double expected)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    // The tolerance is absolute up to 1 and relative above it: 1e-9 for an expected 0.5, 4e-9 for
    // 4.0. A NaN result where a number is expected fails too, as the comparison is then false.
    return std::abs(actual - expected) < 1e-9 * std::max(1.0, std::abs(expected));
}

} // namespace

class FreePathTallyTest : public QObject
{
    Q_OBJECT

private slots:
    void statistics_data();
    void statistics();
};

// Expected values worked out by hand from the ratio estimator of the class comment.
void FreePathTallyTest::statistics_data()
{
    QTest::addColumn<QList<QList<double>>>("completed"); // per disc
    QTest::addColumn<QList<double>>("unfinished");       // per disc, NaN for none
    QTest::addColumn<long long>("samples");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("standardError");

    // s^2 = 5/3 over four discs: s / sqrt(4).
    QTest::newRow("one path per disc is s over root n")
        << QList<QList<double>>{{1}, {2}, {3}, {4}} << QList<double>{none, none, none, none} << 4LL
        << 2.5 << std::sqrt(5.0 / 3) / 2;
    // m = 7 / 5; residuals 4 - 5.6 and 3 - 1.4; sqrt(2 * 5.12) / 5.
    QTest::newRow("a disc with many paths is one unit")
        << QList<QList<double>>{{1, 1, 1, 1}, {3}} << QList<double>{none, none} << 5LL << 1.4
        << 0.64;
    // m = (2 + 1 + 4) / 2; residuals -0.5 and 0.5; sqrt(2 * 0.5) / 2.
    QTest::newRow("an unfinished path adds length but no sample")
        << QList<QList<double>>{{2}, {4}} << QList<double>{1, none} << 2LL << 3.5 << 0.5;
    // m = 4; residuals 2 - 4 and 2 - 0; sqrt(2 * 8) / 1.
    QTest::newRow("a disc with only an unfinished path is still a unit")
        << QList<QList<double>>{{2}, {}} << QList<double>{none, 2} << 1LL << 4.0 << 4.0;
    // The mean is still defined, (1 + 3) / 2 = 2, but a single unit shows no spread between discs.
    QTest::newRow("one disc gives no standard error")
        << QList<QList<double>>{{1, 3}} << QList<double>{none} << 2LL << 2.0 << none;
    // A length of 5 + 1 = 6 stands over zero samples, so there is nothing to divide by.
    QTest::newRow("no completed path gives no mean")
        << QList<QList<double>>{{}, {}} << QList<double>{5, 1} << 0LL << none << none;
}

void FreePathTallyTest::statistics()
{
    QFETCH(QList<QList<double>>, completed);
    QFETCH(QList<double>, unfinished);
    QFETCH(long long, samples);
    QFETCH(double, mean);
    QFETCH(double, standardError);

    FreePathTally tally(int(completed.size()));
    for (int disc = 0; disc < completed.size(); ++disc) {
        for (double path : completed[disc])
            tally.addCompleted(disc, path);
        if (!std::isnan(unfinished[disc]))
            tally.setUnfinished(disc, unfinished[disc]);
    }
    const PathStatistics s = tally.statistics();
    QCOMPARE(s.samples, samples);
    QVERIFY2(sameOrBothMissing(s.mean, mean), qPrintable(QString::number(s.mean)));
    QVERIFY2(sameOrBothMissing(s.standardError, standardError),
             qPrintable(QString::number(s.standardError)));
}

QTEST_APPLESS_MAIN(FreePathTallyTest)
#include "tst_freepathtally.moc"
