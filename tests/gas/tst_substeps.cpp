#include "discs.h"
#include "gas/constants.h"
#include "gas/pairgrid.h"
#include "gas/runsetup.h"
#include "gas/species.h"
#include "gas/substeps.h"
#include "gas/timestep.h"

#include <QTest>

#include <cmath>
#include <random>
#include <vector>

Q_DECLARE_METATYPE(RunPoint)

namespace {

const RunPoint defaults{{1273, 2, 3, 350, 2, 2, 350}, {1000, 800}};

double kineticEnergy(const std::vector<Disc>& discs)
{
    double energy = 0;
    for (const Disc& p : discs)
        energy += p.mass * (p.vx * p.vx + p.vy * p.vy);
    return energy;
}

// The settled speed in nm/s, the discs' unit of speed.
double settledDiscSpeed(const RunParameters& p, int mass)
{
    return settledSpeed(p, mass) * metresToNanometres;
}

bool inside(const Disc& p, const Box& box)
{
    return p.x >= 0 && p.x <= box.width - p.width && p.y >= 0 && p.y <= box.height - p.height;
}

// Encounters of two discs of one radius alone in a wide box, the first of a species of mass
// massP, the second of massQ, both with the gas's settled Maxwell velocities, each sent past
// the other on straight paths whose impact parameter is spread evenly over two contact
// distances on either side. Gives the collisions the step makes at sub-steps of dt beyond the
// encounters whose paths come within contact, less those it misses, as a share of the
// encounters within contact, and its error.
struct ExtraCollisions
{
    double share;
    double error;
};

ExtraCollisions extraCollisions(const RunParameters& p, int massP, int massQ, double radius,
                                double dt)
{
    constexpr int encounters = 60000;
    std::mt19937_64 random(20261226);
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> uniform;
    // The settled speed is the rms of two components.
    const double spreadP = settledDiscSpeed(p, massP) / std::sqrt(2.0);
    const double spreadQ = settledDiscSpeed(p, massQ) / std::sqrt(2.0);
    const double contact = 2 * radius;
    const Box box{1000000, 1000000};
    std::vector<Disc> pair(2);
    const DiscSpan span(pair.data(), 2);
    int touching = 0;
    int added = 0;
    int missed = 0;
    for (int e = 0; e < encounters; ++e) {
        const double vxP = spreadP * normal(random);
        const double vyP = spreadP * normal(random);
        const double ux = spreadQ * normal(random) - vxP;
        const double uy = spreadQ * normal(random) - vyP;
        const double relative = std::hypot(ux, uy);
        // Sampled along the path at a random phase of the sub-step.
        const double start = 3 * contact + uniform(random) * relative * dt;
        const double impact = contact * (4 * uniform(random) - 2);
        // Pairs that hardly move apart would take long to pass; the drift's share does not
        // depend on the relative speed.
        const long long subSteps = static_cast<long long>(std::ceil(2 * start / (relative * dt)));
        if (subSteps > 100000)
            continue;
        const double centre = box.width / 2.0;
        placeDisc(pair[0], centre, centre, radius, vxP, vyP, massP);
        placeDisc(pair[1], centre + (-start * ux - impact * uy) / relative,
                  centre + (-start * uy + impact * ux) / relative, radius, ux + vxP, uy + vyP,
                  massQ);
        bool collided = false;
        for (long long step = 0; step < subSteps && !collided; ++step) {
            advanceDiscsByPairScan(span, box, dt, TrackedIndices{-1, -1});
            collided = pair[0].vx != vxP || pair[0].vy != vyP;
        }
        const bool touches = std::abs(impact) < contact;
        touching += touches ? 1 : 0;
        added += collided && !touches ? 1 : 0;
        missed += touches && !collided ? 1 : 0;
    }
    return {double(added - missed) / touching, std::sqrt(double(added + missed)) / touching};
}

} // namespace

class SubStepTest : public QObject
{
    Q_OBJECT

private slots:
    void settledSpeedSharesTheEnergy_data();
    void settledSpeedSharesTheEnergy();
    void policyKeepsTheReach_data();
    void policyKeepsTheReach();
    void denseGasFactorOfPacking_data();
    void denseGasFactorOfPacking();
    void pairCentreRateWeighsThePartners_data();
    void pairCentreRateWeighsThePartners();
    void subStepsGrowAsTheRadiusFalls();
    void scanOrderWidensContactByThePairCentresDrift_data();
    void scanOrderWidensContactByThePairCentresDrift();
    void ticksOnTimeRunTheFrames();
    void lateTickDropsWhatTheBudgetCannotTake();
    void costlyGasRunsSlowerWithFullSubSteps();
    void longStrideInAThinBoxKeepsEveryDiscInside();
};

void SubStepTest::settledSpeedSharesTheEnergy_data()
{
    QTest::addColumn<RunPoint>("point");
    QTest::newRow("defaults") << defaults;
    QTest::newRow("light and heavy") << RunPoint{{3000, 1, 2, 300, 99, 10, 500}, {1000, 800}};
    QTest::newRow("red only") << RunPoint{{40, 7, 3, 400, 3, 2, 0}, {1000, 800}};
}

// The set-up's discs hold the energy that the settled speeds share equally: their mean m v²
// is what every mass settles at, and a mass's settled speed goes with one over its root.
void SubStepTest::settledSpeedSharesTheEnergy()
{
    QFETCH(RunPoint, point);
    const RunParameters& p = point.parameters;
    std::vector<Disc> discs(p.countFirst + p.countSecond);
    setUpDiscs(DiscSpan(discs.data(), int(discs.size())), p, point.box, 7);
    const double meanEnergy = kineticEnergy(discs) / double(discs.size());

    for (int mass : {p.massFirst, p.massSecond}) {
        const double settled = settledDiscSpeed(p, mass);
        QVERIFY2(std::abs(mass * settled * settled / meanEnergy - 1) < 0.1,
                 qPrintable(QStringLiteral("mass %1: %2 against %3")
                                .arg(mass)
                                .arg(mass * settled * settled)
                                .arg(meanEnergy)));
    }
}

void SubStepTest::policyKeepsTheReach_data()
{
    QTest::addColumn<RunPoint>("point");
    QTest::addColumn<bool>("denseGasDecides");
    QTest::newRow("defaults") << defaults << false;
    QTest::newRow("hot, light and heavy, small and large")
        << RunPoint{{3000, 1, 2, 500, 99, 10, 500}, {1000, 800}} << false;
    QTest::newRow("large discs, packing 0.27")
        << RunPoint{{1273, 1, 10, 350, 1, 10, 350}, {1000, 800}} << true;
    QTest::newRow("light among heavy, packing 0.39")
        << RunPoint{{3000, 1, 10, 500, 99, 10, 500}, {1000, 800}} << true;
    QTest::newRow("heavy among light, packing 0.39")
        << RunPoint{{3000, 99, 10, 500, 1, 10, 500}, {1000, 800}} << true;
    QTest::newRow("cold and heavy: one sub-step")
        << RunPoint{{1, 99, 10, 100, 99, 10, 100}, {3000, 3000}} << false;
}

// The least number of sub-steps for which the settled speeds keep within every reach.
void SubStepTest::policyKeepsTheReach()
{
    QFETCH(RunPoint, point);
    QFETCH(bool, denseGasDecides);
    const RunParameters& p = point.parameters;
    const Forecasts forecasts = computeForecasts(p, point.box);
    const double factor = denseGasFactor(point);
    // The share of each length that one frame's motion covers.
    const double contactShare = settledDiscSpeed(p, std::min(p.massFirst, p.massSecond)) *
                                frameTime / (contactReach * smallestContact(p));
    const double pairShare =
        std::max(pairCentreRate(p, Species::first), pairCentreRate(p, Species::second)) *
        metresToNanometres * frameTime / pairCentreReach;
    // A species lighter than the other keeps to the finer share.
    const auto reach = [&p](int mass) {
        return mass < std::max(p.massFirst, p.massSecond) ? lighterSpeciesPathReach : freePathReach;
    };
    const double pathShare = std::max(settledDiscSpeed(p, p.massFirst) * frameTime * factor /
                                          forecasts.first / reach(p.massFirst),
                                      settledDiscSpeed(p, p.massSecond) * frameTime * factor /
                                          forecasts.second / reach(p.massSecond));
    const double largest = std::max({contactShare, pairShare, pathShare});

    const int k = subStepsPerFrame(point, frameTime);
    QVERIFY(k >= 1);
    QVERIFY(largest / k <= 1);
    QVERIFY(k == 1 || largest / (k - 1) > 1);
    QCOMPARE(pathShare == largest, denseGasDecides);
}

void SubStepTest::denseGasFactorOfPacking_data()
{
    QTest::addColumn<RunPoint>("point");
    QTest::addColumn<double>("expected");
    // 700 discs of radius 10 on 1000 x 800 cover 0.2749: (1 - 7η/16) / (1 - η)² is 1.67318.
    QTest::newRow("packing 0.27") << RunPoint{{1273, 1, 10, 350, 1, 10, 350}, {1000, 800}}
                                  << 1.67318;
    QTest::newRow("dilute") << RunPoint{{1273, 2, 2, 100, 2, 2, 100}, {3000, 3000}} << 1.00044;
    // Past half the box the gas is a liquid or jammed: the factor stays at its value for one
    // half, (1 - 7/32) * 4.
    QTest::newRow("jammed") << RunPoint{{1273, 1, 10, 500, 1, 10, 500}, {500, 500}} << 3.125;
}

void SubStepTest::denseGasFactorOfPacking()
{
    QFETCH(RunPoint, point);
    QFETCH(double, expected);
    QVERIFY2(std::abs(denseGasFactor(point) - expected) < 1e-4,
             qPrintable(QString::number(denseGasFactor(point), 'g', 8)));
}

void SubStepTest::pairCentreRateWeighsThePartners_data()
{
    QTest::addColumn<RunPoint>("point");
    QTest::addColumn<int>("species");
    QTest::addColumn<double>("expected");
    // Equal masses and counts: the partners weigh as their contact distances, so each species'
    // rate is the drift of a pair of mass 4 over the mean of its two contact distances, 6 and 5
    // nm for red, 5 and 4 for blue.
    const double drift = settledSpeed(defaults.parameters, 4);
    QTest::newRow("defaults, red") << defaults << 0 << drift * 2 / 11;
    QTest::newRow("defaults, blue") << defaults << 1 << drift * 2 / 9;
    // Mass 1 among 99, radii 2: own collisions weigh 4 sqrt(2), the others' 4 sqrt(100/99); the
    // light pair drifts at the settled speed of mass 2, the mixed one at that of mass 100.
    const RunPoint mixed{{1273, 1, 2, 100, 99, 2, 100}, {1000, 800}};
    const double own = std::sqrt(2.0);
    const double other = std::sqrt(100.0 / 99);
    QTest::newRow("light among heavy")
        << mixed << 0
        << (own * settledSpeed(mixed.parameters, 2) + other * settledSpeed(mixed.parameters, 100)) /
               (own + other) / 4;
    QTest::newRow("one species") << RunPoint{{1273, 7, 5, 300, 3, 2, 0}, {1000, 800}} << 0
                                 << settledSpeed({1273, 7, 5, 300, 3, 2, 0}, 14) / 10;
    QTest::newRow("a species without discs")
        << RunPoint{{1273, 7, 5, 300, 3, 2, 0}, {1000, 800}} << 1 << 0.0;
}

void SubStepTest::pairCentreRateWeighsThePartners()
{
    QFETCH(RunPoint, point);
    QFETCH(int, species);
    QFETCH(double, expected);
    const double rate = pairCentreRate(point.parameters, bothSpecies[species]);
    QVERIFY2(std::abs(rate - expected) <= 1e-12 * expected,
             qPrintable(QStringLiteral("%1 against %2").arg(rate).arg(expected)));
}

// In a dilute gas of one mass the pair's drift decides: at a fixed count the sub-steps go with
// one over the contact distance.
void SubStepTest::subStepsGrowAsTheRadiusFalls()
{
    const auto dilute = [](int radius) {
        return RunPoint{{1273, 2, radius, 100, 2, radius, 100}, {1000, 800}};
    };
    const double drift = settledDiscSpeed(dilute(10).parameters, 4) * frameTime;
    int previous = 0;
    for (int radius : {10, 7, 5, 3, 2}) {
        const int k = subStepsPerFrame(dilute(radius), frameTime);
        QCOMPARE(k, int(std::ceil(drift / (pairCentreReach * 2 * radius))));
        QVERIFY2(k > previous, qPrintable(QStringLiteral("radius %1: %2").arg(radius).arg(k)));
        previous = k;
    }
    QVERIFY2(previous >= 70, qPrintable(QString::number(previous)));
}

void SubStepTest::scanOrderWidensContactByThePairCentresDrift_data()
{
    QTest::addColumn<RunPoint>("point");
    QTest::addColumn<int>("massP");
    QTest::addColumn<int>("massQ");
    QTest::addColumn<bool>("onlyPair");
    // 0 for the policy's.
    QTest::addColumn<int>("subSteps");
    const RunPoint dilute{{1273, 2, 2, 100, 2, 2, 100}, {1000, 800}};
    QTest::newRow("dilute") << dilute << 2 << 2 << true << 0;
    QTest::newRow("hot and light")
        << RunPoint{{3000, 1, 2, 100, 1, 2, 100}, {1000, 800}} << 1 << 1 << true << 0;
    // The light disc is the faster, but the pair's centre of mass moves with the heavy one.
    const RunPoint mixed{{1273, 1, 2, 100, 99, 2, 100}, {1000, 800}};
    QTest::newRow("light before heavy") << mixed << 1 << 99 << false << 0;
    QTest::newRow("heavy before light") << mixed << 99 << 1 << false << 0;
    // At a tenth of the frame the drift is a large share of contact, and grazing pairs are
    // missed.
    QTest::newRow("coarse") << dilute << 2 << 2 << false << 10;
}

// A disc's scan meets the discs after it where the previous sub-step left them, so a pair is
// tested once a sub-step off its path by the drift of its centre of mass across the path, and
// collides in a band that much wider than contact: E|V⊥| dt / (2 σ) = V_rms dt / (2√π σ) more
// collisions. Where that pair is the gas's only one, the policy's sub-step holds it to its
// reach over 2√π.
void SubStepTest::scanOrderWidensContactByThePairCentresDrift()
{
    QFETCH(RunPoint, point);
    QFETCH(int, massP);
    QFETCH(int, massQ);
    QFETCH(bool, onlyPair);
    QFETCH(int, subSteps);
    const RunParameters& p = point.parameters;
    const double dt = frameTime / (subSteps > 0 ? subSteps : subStepsPerFrame(point, frameTime));
    const double radius = p.radiusFirst;
    const ExtraCollisions extra = extraCollisions(p, massP, massQ, radius, dt);
    const double contact = 2 * radius;
    const double drift = settledDiscSpeed(p, massP + massQ) * dt / (2 * std::sqrt(pi) * contact);
    // Grazing pairs whose paths cross the contact circle within one sub-step are missed: a
    // share of (u dt / σ)² / 6 for a relative speed u.
    const double relative = std::hypot(settledDiscSpeed(p, massP), settledDiscSpeed(p, massQ));
    const double missed = std::pow(relative * dt / contact, 2) / 6;
    const double expected = drift - missed;
    const QString measured = QStringLiteral("%1 ± %2 against %3 (drift %4, missed %5)")
                                 .arg(extra.share, 0, 'g', 3)
                                 .arg(extra.error, 0, 'g', 2)
                                 .arg(expected, 0, 'g', 3)
                                 .arg(drift, 0, 'g', 3)
                                 .arg(missed, 0, 'g', 3);
    QVERIFY2(std::abs(extra.share - expected) < 4 * extra.error, qPrintable(measured));
    if (onlyPair)
        QVERIFY2(extra.share < pairCentreReach / (2 * std::sqrt(pi)) + 4 * extra.error,
                 qPrintable(measured));
}

// Ticks 16, 17 and 18 ms apart, as the timer gives them: each sub-step has the policy's length,
// and over many ticks the sub-steps add up to the time that passed, less than one sub-step.
void SubStepTest::ticksOnTimeRunTheFrames()
{
    FrameSchedule schedule(defaults, frameTime);
    const int k = schedule.subStepsPerFrame();
    QCOMPARE(k, subStepsPerFrame(defaults, frameTime));
    QCOMPARE(schedule.subStepSeconds(), frameTime / k);
    QCOMPARE(schedule.clockRate(), 1.0);
    QCOMPARE(schedule.subStepsForTick(frameTime), k);

    long long subSteps = 0;
    double elapsed = 0;
    for (int tick = 0; tick < 300; ++tick) {
        const double tickSeconds = (16 + tick % 3) * timeScale / 1000;
        elapsed += tickSeconds;
        subSteps += schedule.subStepsForTick(tickSeconds);
    }
    QVERIFY(std::abs(subSteps * schedule.subStepSeconds() - elapsed) < schedule.subStepSeconds());
    QCOMPARE(schedule.subStepsForTick(0), 0);
}

// A stalled machine's tick of 50 frames takes three frames' worth and drops the rest: the
// next tick on time runs one frame again. Heavy discs, whose three frames fit the budget of
// disc moves.
void SubStepTest::lateTickDropsWhatTheBudgetCannotTake()
{
    const RunPoint heavy{{1273, 99, 3, 350, 99, 2, 350}, {1000, 800}};
    FrameSchedule schedule(heavy, frameTime);
    const int k = schedule.subStepsPerFrame();
    QVERIFY2(FrameSchedule::maxFramesPerTick * k * 700 <= FrameSchedule::discStepsPerTick,
             qPrintable(QString::number(k)));
    QCOMPARE(schedule.subStepsForTick(50 * frameTime), FrameSchedule::maxFramesPerTick * k);
    QCOMPARE(schedule.subStepsForTick(frameTime), k);
}

// A gas whose frame needs more disc moves than a tick may make: each tick makes as many as it
// may, of the full policy's length, and the simulated time runs slower than the clock.
void SubStepTest::costlyGasRunsSlowerWithFullSubSteps()
{
    const RunPoint costly{{3000, 1, 10, 500, 99, 10, 500}, {900, 700}};
    FrameSchedule schedule(costly, frameTime);
    const int k = schedule.subStepsPerFrame();
    const int affordable = int(FrameSchedule::discStepsPerTick / 1000);
    QVERIFY2(k > affordable, qPrintable(QString::number(k)));
    QCOMPARE(schedule.subStepSeconds(), frameTime / k);
    QCOMPARE(schedule.subStepsPerTickAtMost(), affordable);
    QCOMPARE(schedule.clockRate(), double(affordable) / k);
    for (int tick = 0; tick < 3; ++tick)
        QCOMPARE(schedule.subStepsForTick(frameTime), affordable);
}

// One stride of 50 frames, as the step took a stalled tick before the budget: in a box 20 nm
// high the discs cross it many times over, and each is folded back inside with its speed.
void SubStepTest::longStrideInAThinBoxKeepsEveryDiscInside()
{
    const RunParameters p{3000, 1, 3, 350, 1, 2, 350};
    const Box thin{4000, 20};
    std::vector<Disc> discs(700);
    const DiscSpan span(discs.data(), 700);
    setUpDiscs(span, p, thin, 11);
    const double energy = kineticEnergy(discs);
    PairGrid grid;
    grid.build(span, thin);
    for (int tick = 0; tick < 3; ++tick) {
        advanceDiscs(grid, span, thin, 50 * frameTime, TrackedIndices{0, 350});
        for (int i = 0; i < 700; ++i)
            QVERIFY2(
                inside(discs[i], thin),
                qPrintable(
                    QStringLiteral("disc %1 at (%2, %3)").arg(i).arg(discs[i].x).arg(discs[i].y)));
    }
    QVERIFY(std::abs(kineticEnergy(discs) - energy) <= 1e-9 * energy);
}

QTEST_APPLESS_MAIN(SubStepTest)
#include "tst_substeps.moc"
