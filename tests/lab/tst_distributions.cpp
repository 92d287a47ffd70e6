#include "lab/measurement/distributionfit.h"
#include "lab/measurement/exactmeasurement.h"
#include "lab/measurement/measureby.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace {

constexpr double defaultStep = 17 * 4e-9 / 1000; // the demonstration's 17 ms frame, s
constexpr int seeds = 4;

// 150 + 150 discs in 400 x 400 nm: some twenty collisions per disc in 1500 steps, enough for
// the speeds to relax, with a few hundred speeds and some hundred thousand paths over the seeds.
const RunPoint smallGas{{1273, 2, 3, 150, 2, 2, 150}, {400, 400}};

// Thresholds a gas of this size meets with its right theory, and a wrong one does not:
// 600 speeds against their 2-D Maxwell distribution give a chi-square per degree of freedom
// near 1 (at most 2.4 measured, by the step, whose pooled seeds differ a little in sigma), a
// sigma wrong by sqrt(2) (all three degrees' energy in two) more than 10; the paths lie within
// 0.04 of the exponential of their mean in Kolmogorov's distance (more short and long paths
// than it, as faster discs travel further), and a mean wrong by 20 % puts them 0.07 away.
constexpr double speedChiSquarePerDegree = 3;
constexpr double pathDistance = 0.05;

using Runs = std::vector<std::unique_ptr<Distributions>>;

Runs runSeeds(Method method, const RunPoint& point, long long steps, unsigned int count = seeds)
{
    Runs runs;
    for (unsigned int seed = 1; seed <= count; ++seed) {
        auto d = std::make_unique<Distributions>();
        RunControl control{steps, defaultStep, seed};
        control.distributions = d.get();
        const Measurement m = measureBy(method, point, control);
        if (!m.complete)
            return {};
        runs.push_back(std::move(d));
    }
    return runs;
}

std::vector<const Distributions*> pointers(const Runs& runs)
{
    std::vector<const Distributions*> result;
    for (const auto& r : runs)
        result.push_back(r.get());
    return result;
}

// The histogram's bins against another theory, given by its cumulative share below x.
FittedHistogram refitted(FittedHistogram h, const std::function<double(double)>& shareBelow,
                         int fittedParameters)
{
    for (HistogramBin& bin : h.bins)
        bin.expected = double(h.samples) * (shareBelow(bin.high) - shareBelow(bin.low));
    fitBins(h, fittedParameters);
    return h;
}

double perDegree(const FittedHistogram& h)
{
    return h.chiSquare / h.degreesOfFreedom;
}

} // namespace

class DistributionsTest : public QObject
{
    Q_OBJECT

private slots:
    void speedsMeetTheMaxwellDistribution_data();
    void speedsMeetTheMaxwellDistribution();
    void pathsMeetTheExponential_data();
    void pathsMeetTheExponential();
    void energiesShareOutEvenly();
    void lastQuarterOfFewSamples_data();
    void lastQuarterOfFewSamples();
    void chiSquareMergesSparseBins();
    void goodnessOfFitNeedsADegreeOfFreedom_data();
    void goodnessOfFitNeedsADegreeOfFreedom();

private:
    // The small gas's runs by each method, made once for the speeds and the paths.
    const Runs& smallGasRuns(Method method);

    std::map<Method, Runs> runsByMethod;
};

const Runs& DistributionsTest::smallGasRuns(Method method)
{
    Runs& runs = runsByMethod[method];
    if (runs.empty())
        runs = runSeeds(method, smallGas, 1500);
    return runs;
}

void DistributionsTest::speedsMeetTheMaxwellDistribution_data()
{
    QTest::addColumn<Method>("method");
    QTest::newRow("step") << Method::step;
    QTest::newRow("exact") << Method::exact;
}

void DistributionsTest::speedsMeetTheMaxwellDistribution()
{
    QFETCH(Method, method);
    const Runs& runs = smallGasRuns(method);
    QCOMPARE(int(runs.size()), seeds);
    for (Species species : bothSpecies) {
        const FittedHistogram h = speedHistogram(pointers(runs), species);
        QCOMPARE(h.samples, 150LL * seeds);
        QVERIFY(h.degreesOfFreedom >= 10);
        QVERIFY2(perDegree(h) < speedChiSquarePerDegree, qPrintable(QString::number(perDegree(h))));
        // Equal masses: sigma^2 is the mean of vx^2, half the mean square speed.
        double squares = 0;
        for (const auto& run : runs) {
            for (const SpeciesDistributions* s : {&run->first, &run->second}) {
                for (double v : s->speeds)
                    squares += v * v;
            }
        }
        const double sigma = std::sqrt(squares / (2.0 * 300 * seeds));
        QVERIFY2(std::abs(h.scale / sigma - 1) < 1e-9,
                 qPrintable(QStringLiteral("%1 against %2").arg(h.scale).arg(sigma)));
        const double wrong = h.scale * std::sqrt(2.0);
        const FittedHistogram w = refitted(
            h,
            [wrong](double v) {
                return std::isinf(v) ? 1 : -std::expm1(-v * v / (2 * wrong * wrong));
            },
            0);
        QVERIFY2(perDegree(w) > 2 * speedChiSquarePerDegree,
                 qPrintable(QString::number(perDegree(w))));
    }
}

void DistributionsTest::pathsMeetTheExponential_data()
{
    speedsMeetTheMaxwellDistribution_data();
}

void DistributionsTest::pathsMeetTheExponential()
{
    QFETCH(Method, method);
    const Runs& runs = smallGasRuns(method);
    QCOMPARE(int(runs.size()), seeds);
    for (Species species : bothSpecies) {
        const FittedHistogram h = pathHistogram(pointers(runs), species);
        QVERIFY(h.samples > 50000);
        QVERIFY2(h.distance < pathDistance, qPrintable(QString::number(h.distance)));
        double sum = 0;
        for (const auto& run : runs) {
            for (double p : run->of(species).paths)
                sum += p;
        }
        QVERIFY(std::abs(h.scale / (sum / double(h.samples)) - 1) < 1e-9);
        // The density integrates to one over the bins.
        double integral = 0;
        for (const HistogramBin& bin : h.bins)
            integral += std::isinf(bin.high)
                            ? 0
                            : h.density((bin.low + bin.high) / 2) * (bin.high - bin.low);
        QVERIFY2(std::abs(integral - 1) < 0.01, qPrintable(QString::number(integral)));
        // Against the exponential of a mean 20 % long, in Kolmogorov's distance.
        const double wrong = 1.2 * h.scale;
        std::vector<double> paths;
        for (const auto& run : runs) {
            const auto& s = run->of(species);
            paths.insert(paths.end(), s.paths.begin(), s.paths.end());
        }
        std::sort(paths.begin(), paths.end());
        double distance = 0;
        for (std::size_t i = 0; i < paths.size(); ++i)
            distance = std::max(distance, std::abs(double(i) / double(paths.size()) +
                                                   std::expm1(-paths[i] / wrong)));
        QVERIFY2(distance > pathDistance, qPrintable(QString::number(distance)));
    }
}

// Red discs 99 times as heavy as blue ones start with sqrt(99) times their mean energy, as the
// set-up scales speeds by the fourth root of kT / m, and collisions share the energy out until
// each species has the mean energy per disc; the exact engine conserves it.
void DistributionsTest::energiesShareOutEvenly()
{
    RunPoint point = smallGas;
    point.parameters.massFirst = 99;
    point.parameters.massSecond = 1;
    // The energies settle within some 1000 steps; the last quarter of 2500 is past that.
    const Runs runs = runSeeds(Method::exact, point, 2500, 3);
    QCOMPARE(int(runs.size()), 3);
    const EnergySeries e = energySeries(pointers(runs));
    QVERIFY(e.times.size() > 100);
    QCOMPARE(e.times.back(), 2500 * defaultStep * 1e9);
    const double start = e.first.front() / e.second.front();
    QVERIFY2(start > 7 && start < 12, qPrintable(QString::number(start)));
    QVERIFY2(std::abs(e.shareFirst - 1) < 0.1 && std::abs(e.shareSecond - 1) < 0.1,
             qPrintable(QStringLiteral("%1 %2").arg(e.shareFirst).arg(e.shareSecond)));
    // The even share is the energy per disc, which the first sample holds as much as the last.
    const double first = (e.first.front() + e.second.front()) / 2;
    const double last = (e.first.back() + e.second.back()) / 2;
    QVERIFY2(std::abs(first / e.evenShare - 1) < 1e-6 && std::abs(last / e.evenShare - 1) < 1e-6,
             qPrintable(QStringLiteral("%1 %2 %3").arg(first).arg(last).arg(e.evenShare)));
}

// The shares of the even energy over the last quarter of the samples, which a run too short
// for four samples takes as its last one; a species without discs has none.
void DistributionsTest::lastQuarterOfFewSamples_data()
{
    const double none = std::nan("");
    QTest::addColumn<QList<double>>("red"); // mean energy per disc, yJ, at each sample
    QTest::addColumn<QList<double>>("blue");
    QTest::addColumn<double>("shareRed"); // of an even share of 2 yJ
    QTest::addColumn<double>("shareBlue");
    QTest::newRow("two samples") << QList<double>{2, 3} << QList<double>{2, 1} << 1.5 << 0.5;
    QTest::newRow("three samples")
        << QList<double>{2, 2, 2.4} << QList<double>{2, 2, 1.6} << 1.2 << 0.8;
    QTest::newRow("eight samples, the last two")
        << QList<double>{2, 2, 2, 2, 2, 2, 2.2, 2.6} << QList<double>{2, 2, 2, 2, 2, 2, 1.8, 1.4}
        << 1.2 << 0.8;
    QTest::newRow("no blue disc") << QList<double>{2, 2} << QList<double>{none, none} << 1.0
                                  << none;
    QTest::newRow("no red disc") << QList<double>{none, none, none, none, none}
                                 << QList<double>{2, 2, 2, 2, 3} << none << 1.5;
}

void DistributionsTest::lastQuarterOfFewSamples()
{
    QFETCH(QList<double>, red);
    QFETCH(QList<double>, blue);
    QFETCH(double, shareRed);
    QFETCH(double, shareBlue);
    Distributions run;
    for (int i = 0; i < red.size(); ++i)
        run.times.push_back(i);
    run.first.energies.assign(red.begin(), red.end());
    run.second.energies.assign(blue.begin(), blue.end());
    run.meanEnergy = 2;
    const EnergySeries e = energySeries({&run});
    const auto same = [](double measured, double expected) {
        return std::isnan(expected) ? std::isnan(measured) : std::abs(measured - expected) < 1e-12;
    };
    QVERIFY2(same(e.shareFirst, shareRed) && same(e.shareSecond, shareBlue),
             qPrintable(QStringLiteral("%1 %2").arg(e.shareFirst).arg(e.shareSecond)));
}

// Bins expecting fewer than five join the next; what is left at the end joins the last group.
void DistributionsTest::chiSquareMergesSparseBins()
{
    FittedHistogram h;
    h.bins = {{0, 1, 2, 2}, {1, 2, 5, 4}, {2, 3, 10, 10}, {3, 4, 1, 1}, {4, 5, 1, 2}};
    fitBins(h, 0);
    // Groups: (7 against 6), (10 + 1 + 1 against 10 + 1 + 2).
    QCOMPARE(h.degreesOfFreedom, 1);
    QVERIFY(std::abs(h.chiSquare - (1.0 / 6 + 1.0 / 13)) < 1e-12);
}

// A fit has a goodness to give only where its merged bins leave a degree of freedom, after the
// one that the total takes and one for each parameter fitted from the samples.
void DistributionsTest::goodnessOfFitNeedsADegreeOfFreedom_data()
{
    QTest::addColumn<QList<double>>("expected"); // per bin, each counting as many as it expects
    QTest::addColumn<int>("fittedParameters");
    QTest::addColumn<int>("degreesOfFreedom");
    QTest::addColumn<bool>("fit");
    QTest::newRow("too few samples for a group") << QList<double>{1, 2} << 0 << -1 << false;
    QTest::newRow("one group") << QList<double>{3, 3} << 0 << 0 << false;
    QTest::newRow("two groups") << QList<double>{5, 5} << 0 << 1 << true;
    QTest::newRow("two groups, a parameter fitted") << QList<double>{5, 5} << 1 << 0 << false;
    QTest::newRow("one group, a parameter fitted") << QList<double>{2, 2, 2} << 1 << -1 << false;
    QTest::newRow("three groups, a parameter fitted") << QList<double>{5, 5, 5} << 1 << 1 << true;
}

void DistributionsTest::goodnessOfFitNeedsADegreeOfFreedom()
{
    QFETCH(QList<double>, expected);
    QFETCH(int, fittedParameters);
    QFETCH(int, degreesOfFreedom);
    QFETCH(bool, fit);
    FittedHistogram h;
    for (int i = 0; i < expected.size(); ++i)
        h.bins.push_back({double(i), double(i + 1), std::llround(expected[i]), expected[i]});
    fitBins(h, fittedParameters);
    QCOMPARE(h.degreesOfFreedom, degreesOfFreedom);
    QCOMPARE(hasGoodnessOfFit(h), fit);
}

QTEST_MAIN(DistributionsTest)
#include "tst_distributions.moc"
