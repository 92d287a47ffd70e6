#include "gas/constants.h"
#include "gas/freepath.h"
#include "gas/pairgrid.h"
#include "gas/runsetup.h"
#include "gas/substeps.h"
#include "gas/timestep.h"

#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(RunPoint)

namespace {

// The mean distance travelled between collisions over a group of discs, with the standard
// error of a ratio of per-disc sums (a disc's successive paths are not independent).
struct Travelled
{
    double mean;
    double error;
    long long paths;
};

class TravelledTally
{
public:
    explicit TravelledTally(int discs) : sums(discs, 0.0), counts(discs, 0) {}

    // A path the disc's collision closed.
    void addPath(int disc, double length)
    {
        sums[disc] += length;
        ++counts[disc];
    }
    // The disc's unfinished last path: its length counts, but it is not a path.
    void addOpenPath(int disc, double length) { sums[disc] += length; }

    Travelled result() const
    {
        double total = 0;
        long long paths = 0;
        for (std::size_t i = 0; i < sums.size(); ++i) {
            total += sums[i];
            paths += counts[i];
        }
        const double mean = total / double(paths);
        double squares = 0;
        for (std::size_t i = 0; i < sums.size(); ++i) {
            const double residual = sums[i] - mean * double(counts[i]);
            squares += residual * residual;
        }
        const double k = double(sums.size());
        return {mean, std::sqrt(k / (k - 1) * squares) / double(paths), paths};
    }

private:
    std::vector<double> sums;
    std::vector<long long> counts;
};

// Whether the paths are gathered for each species or for both pooled into one.
enum class Pooling
{
    bySpecies,
    pooled
};

// The gas set up from the seed, run for the given frames of the demonstration's 17 ms, each
// in the given sub-steps, with every disc's path followed as the dialog follows its tracked
// disc's. Paths count from a disc's first collision on; the unfinished last one adds its length
// but is not a path. Returns red and blue, or both pooled into one.
std::vector<Travelled> travelledMeans(const RunPoint& point, int frames, int substeps,
                                      Pooling pooling)
{
    const bool pooled = pooling == Pooling::pooled;
    const RunParameters& p = point.parameters;
    const int count = p.countFirst + p.countSecond;
    std::vector<Disc> discs(count);
    const DiscSpan span(discs.data(), count);
    setUpDiscs(span, p, point.box, 20261222);

    std::vector<FreePath> paths(discs.begin(), discs.end());
    std::vector<bool> sampling(count, false);
    std::unique_ptr<bool[]> collided(new bool[count]());
    TravelledTally first(pooled ? count : p.countFirst);
    TravelledTally second(pooled ? 0 : p.countSecond);
    const auto tallyOf = [&](int i) -> TravelledTally& {
        return pooled || i < p.countFirst ? first : second;
    };
    const auto slot = [&](int i) { return pooled || i < p.countFirst ? i : i - p.countFirst; };

    const double dt = frameTime / substeps;
    PairGrid grid;
    grid.build(span, point.box);
    for (long long step = 0; step < static_cast<long long>(frames) * substeps; ++step) {
        advanceDiscs(grid, span, point.box, dt, TrackedIndices{-1, -1}, collided.get());
        for (int i = 0; i < count; ++i) {
            paths[i].advance(dt);
            if (!collided[i])
                continue;
            collided[i] = false;
            const double length = paths[i].close(discs[i]);
            if (sampling[i])
                tallyOf(i).addPath(slot(i), length);
            sampling[i] = true;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (sampling[i])
            tallyOf(i).addOpenPath(slot(i), paths[i].travelled());
    }
    if (pooled)
        return {first.result()};
    return {first.result(), second.result()};
}

QString describe(const Travelled& t, double forecast)
{
    return QStringLiteral("%1 +- %2 F over %3 paths")
        .arg(t.mean / forecast, 0, 'f', 4)
        .arg(t.error / forecast, 0, 'f', 4)
        .arg(t.paths);
}

} // namespace

class AccuracyTest : public QObject
{
    Q_OBJECT

private slots:
    void policyMatchesFineStep_data();
    void policyMatchesFineStep();
    void defaultGasMeetsForecast();
};

// The step at the policy's sub-steps against the same step four times finer, which comes
// within a quarter of the policy's bias of the exact value where the bias shrinks with the
// sub-step in proportion. Each run gathers some thousands of paths, so that the six gases take
// seconds, not minutes: the allowance, 1 % plus three combined standard errors, comes to 4 to
// 6 % (10 % in the dilute gas). It shows what the frame's own step does to the fast gases,
// paths 23 % to 66 % too long, 33 % in the light dense corner; heavy discs, five times slower,
// come within 2 % (small) and 8 % (large) at the frame's step already. The policy's own bias,
// under 1 %, is measured with the lab tool over many seeds.
void AccuracyTest::policyMatchesFineStep_data()
{
    QTest::addColumn<RunPoint>("point");
    QTest::addColumn<int>("frames");

    const Box form{1000, 800};
    QTest::newRow("defaults") << RunPoint{{1273, 2, 3, 350, 2, 2, 350}, form} << 400;
    // Both species alike, at the corners of the mass and radius ranges; light discs are fast,
    // large ones crowd the box to a packing of 0.27, where the paths are a gap long.
    QTest::newRow("light, small") << RunPoint{{1273, 1, 2, 350, 1, 2, 350}, form} << 300;
    QTest::newRow("light, large") << RunPoint{{1273, 1, 10, 350, 1, 10, 350}, form} << 60;
    QTest::newRow("heavy, small") << RunPoint{{1273, 99, 2, 350, 99, 2, 350}, form} << 1500;
    QTest::newRow("heavy, large") << RunPoint{{1273, 99, 10, 350, 99, 10, 350}, form} << 200;
    QTest::newRow("dilute") << RunPoint{{1273, 2, 2, 100, 2, 2, 100}, {3000, 3000}} << 10000;
}

void AccuracyTest::policyMatchesFineStep()
{
    QFETCH(RunPoint, point);
    QFETCH(int, frames);

    const RunParameters& p = point.parameters;
    const bool alike = p.massFirst == p.massSecond && p.radiusFirst == p.radiusSecond;
    const Pooling pooling = alike ? Pooling::pooled : Pooling::bySpecies;
    const int substeps = subStepsPerFrame(point, frameTime);
    const std::vector<Travelled> policy = travelledMeans(point, frames, substeps, pooling);
    const std::vector<Travelled> fine = travelledMeans(point, frames, 4 * substeps, pooling);
    const Forecasts forecasts = computeForecasts(p, point.box);
    for (std::size_t s = 0; s < policy.size(); ++s) {
        const double forecast = s == 0 ? forecasts.first : forecasts.second;
        const double allowed = 0.01 * fine[s].mean + 3 * std::hypot(policy[s].error, fine[s].error);
        QVERIFY2(policy[s].paths > 1000, qPrintable(QString::number(policy[s].paths)));
        QVERIFY2(std::abs(policy[s].mean - fine[s].mean) < allowed,
                 qPrintable(QStringLiteral("%1 sub-steps: %2 against %3")
                                .arg(substeps)
                                .arg(describe(policy[s], forecast), describe(fine[s], forecast))));
    }
}

// The forecast counts the discs' areas as free space, so the exact value of the default gas
// lies 3 % below it; the frame's plain step overshoots it by a quarter.
void AccuracyTest::defaultGasMeetsForecast()
{
    const RunPoint point{{1273, 2, 3, 350, 2, 2, 350}, {1000, 800}};
    const Forecasts forecasts = computeForecasts(point.parameters, point.box);
    const std::vector<Travelled> policy =
        travelledMeans(point, 1000, subStepsPerFrame(point, frameTime), Pooling::bySpecies);
    const std::vector<Travelled> plain = travelledMeans(point, 1000, 1, Pooling::bySpecies);
    for (int s = 0; s < 2; ++s) {
        const double forecast = s == 0 ? forecasts.first : forecasts.second;
        QVERIFY2(std::abs(policy[s].mean / forecast - 1) < 0.05,
                 qPrintable(describe(policy[s], forecast)));
        QVERIFY2(plain[s].mean / forecast > 1.15, qPrintable(describe(plain[s], forecast)));
    }
}

QTEST_APPLESS_MAIN(AccuracyTest)
#include "tst_accuracy.moc"
