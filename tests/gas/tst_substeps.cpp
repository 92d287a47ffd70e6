#include "gas/constants.h"
#include "gas/pairgrid.h"
#include "gas/runsetup.h"
#include "gas/species.h"
#include "gas/substeps.h"
#include "gas/timestep.h"

#include <QTest>

#include <cmath>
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

// The least number of sub-steps for which the settled speeds keep within both reaches.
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
    // A species lighter than the other keeps to the finer share.
    const auto reach = [&p](int mass) {
        return mass < std::max(p.massFirst, p.massSecond) ? lighterSpeciesPathReach : freePathReach;
    };
    const double pathShare = std::max(settledDiscSpeed(p, p.massFirst) * frameTime * factor /
                                          forecasts.first / reach(p.massFirst),
                                      settledDiscSpeed(p, p.massSecond) * frameTime * factor /
                                          forecasts.second / reach(p.massSecond));

    const int k = subStepsPerFrame(point, frameTime);
    QVERIFY(k >= 1);
    QVERIFY(contactShare / k <= 1 && pathShare / k <= 1);
    QVERIFY(k == 1 || std::max(contactShare, pathShare) / (k - 1) > 1);
    QCOMPARE(pathShare > contactShare, denseGasDecides);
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
// next tick on time runs one frame again.
void SubStepTest::lateTickDropsWhatTheBudgetCannotTake()
{
    FrameSchedule schedule(defaults, frameTime);
    const int k = schedule.subStepsPerFrame();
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
