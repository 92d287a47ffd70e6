#include "gas/constants.h"
#include "gas/species.h"
#include "lab/measurement/exactmeasurement.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;

// The part of a box side, in nm, along which a centre of radius a can lie with a partner of
// radius b at the offset s along that side from it.
double sharedSide(int side, double a, double b, double s)
{
    return side - std::max(a, b + s) - std::max(a, b - s);
}

// The forecast of a species in a finite box (see docs/model.md): each partner species counted
// without the disc itself, every centre spread evenly over the part of the box it can reach, a
// side less twice its radius, and a contact circle counted only where the partner's centre can
// be; and the collisions made more frequent by the contact value g of the packing.
double boxForecast(const RunPoint& point, Species species)
{
    const RunParameters& p = point.parameters;
    const Box& box = point.box;
    const double packing = pi *
                           (p.countFirst * p.radiusFirst * p.radiusFirst +
                            p.countSecond * p.radiusSecond * p.radiusSecond) /
                           (double(box.width) * box.height);
    const double contactValue = (1 - 7 * packing / 16) / ((1 - packing) * (1 - packing));
    const std::array<SpeciesParameters, 2> both = speciesOf(p);
    const SpeciesParameters& own = both[indexOf(species)];
    const auto reach = [&](double r) { return (box.width - 2 * r) * (box.height - 2 * r); };
    double rate = 0; // collisions per nm travelled
    for (const Species partner : bothSpecies) {
        const SpeciesParameters& s = both[indexOf(partner)];
        const double sum = own.radius + s.radius;
        constexpr int angles = 3600;
        double shared = 0;
        for (int k = 0; k < angles; ++k) {
            const double angle = 2 * pi * (k + 0.5) / angles;
            shared += sharedSide(box.width, own.radius, s.radius, sum * std::cos(angle)) *
                      sharedSide(box.height, own.radius, s.radius, sum * std::sin(angle));
        }
        shared /= angles;
        const double partnersSeen = partner == species ? s.count - 1 : s.count;
        rate += std::sqrt(double(own.mass) / s.mass + 1) * 2 * sum * partnersSeen * shared /
                (reach(own.radius) * reach(s.radius));
    }
    return 1 / (rate * contactValue);
}

// The mean of both species' paths, with its error, for a gas of two identical species.
struct Pooled
{
    double mean;
    double standardError;
};

Pooled pooled(const Measurement& m)
{
    const PathStatistics& a = m.first.travelled;
    const PathStatistics& b = m.second.travelled;
    const double n = double(a.samples + b.samples);
    return {(a.mean * a.samples + b.mean * b.samples) / n,
            std::hypot(a.standardError * a.samples, b.standardError * b.samples) / n};
}

QString ratioText(double ratio, double error)
{
    return QStringLiteral("%1 +- %2").arg(ratio, 0, 'f', 4).arg(error, 0, 'f', 4);
}

} // namespace

class ExactMeasurementTest : public QObject
{
    Q_OBJECT

private slots:
    void diluteGasMeetsBoxForecast();
    void stepsDoNotChangeThePaths();
    void stepConvergesToExact();
    void interruptedRunStopsAtOnce();
    void pressedDiscsStallTheRun();
};

// Ten discs of each species in 600 x 600 nm, packing 0.0011: so few that the discs missing from
// their own species' partners lengthen the paths by some 4 %, and a box so small against a free
// path of some 1000 nm that the walls change them by about 1 %; g adds 0.2 %.
void ExactMeasurementTest::diluteGasMeetsBoxForecast()
{
    const RunPoint point{{1273, 2, 2, 10, 5, 3, 10}, {600, 600}};
    const Measurement m = measureExactly(point, RunControl{100000, 5e-9, 4});
    QVERIFY(m.complete);
    QCOMPARE(m.method, Method::exact);

    for (const Species species : bothSpecies) {
        const SpeciesMeasurement& s = species == Species::first ? m.first : m.second;
        QVERIFY2(s.travelled.samples > 200000, qPrintable(QString::number(s.travelled.samples)));
        const double corrected = boxForecast(point, species);
        const double ratio = s.travelled.mean / corrected;
        const double error = s.travelled.standardError / corrected;
        QVERIFY2(error < 0.004, qPrintable(QString::number(error)));
        QVERIFY2(std::abs(ratio - 1) < 3 * error,
                 qPrintable(QStringLiteral("%1 of the box forecast, %2 of the plain one")
                                .arg(ratioText(ratio, error))
                                .arg(s.travelled.mean / s.forecast)));
        // The plain forecast is out of reach: the test sees the corrections.
        QVERIFY(std::abs(s.travelled.mean / s.forecast - 1) > 5 * error);
    }
}

// The same simulated time in 4 or in 400 steps: the steps only set when the discs are looked
// at, never where or when they collide.
void ExactMeasurementTest::stepsDoNotChangeThePaths()
{
    const RunPoint point{{1273, 2, 3, 40, 2, 2, 40}, {200, 200}};
    const Measurement coarse = measureExactly(point, RunControl{4, 1e-9, 2});
    const Measurement fine = measureExactly(point, RunControl{400, 1e-11, 2});
    for (const auto& [a, b] : {std::pair{coarse.first, fine.first}, {coarse.second, fine.second}}) {
        QVERIFY(a.collisions > 100);
        QCOMPARE(a.collisions, b.collisions);
        QCOMPARE(a.travelled.samples, b.travelled.samples);
        QCOMPARE(a.travelled.mean, b.travelled.mean);
        QCOMPARE(a.straight.mean, b.straight.mean);
        QCOMPARE(a.trackedMean, b.trackedMean);
    }
}

// The step at 1/160 of the frame against the engine from the same start. The step's cost per
// path grows with the path over the step's motion, so the gas is dense: 100 + 100 equal discs
// of radius 1 at a packing of 0.1, a collision every 4.6 nm, a million paths in the run. Its
// error there is small: denser gases have their discs collide twice in one step more often,
// which the step counts as one collision (+0.3 % at a packing of 0.2), and in dilute ones it
// finds collisions a little early (-0.4 % at the defaults at a fortieth of the frame). The engine
// runs four times as long, which costs little and leaves the comparison's error, 0.1 %, to the
// step.
void ExactMeasurementTest::stepConvergesToExact()
{
    const RunPoint point{{1273, 2, 1, 100, 2, 1, 100}, {79, 79}};
    const long long steps = 1500000;
    const double dt = frameTime / 160;
    const Pooled step = pooled(measure(point, RunControl{steps, dt, 1}));
    const Pooled exact = pooled(measureExactly(point, RunControl{steps / 250, 1000 * dt, 1}));
    const double ratio = step.mean / exact.mean;
    const double error =
        ratio * std::hypot(step.standardError / step.mean, exact.standardError / exact.mean);
    QVERIFY2(error < 0.0015, qPrintable(QString::number(error)));
    QVERIFY2(std::abs(ratio - 1) < 0.003, qPrintable(ratioText(ratio, error)));
}

void ExactMeasurementTest::interruptedRunStopsAtOnce()
{
    const std::atomic<bool> interrupted{true};
    RunControl control{1000, 1e-10, 1};
    control.interrupted = &interrupted;
    const Measurement m =
        measureExactly(RunPoint{{1273, 2, 3, 350, 2, 2, 350}, {1000, 800}}, control);
    QVERIFY(!m.complete);
    QCOMPARE(m.stepsDone, 0LL);
    QCOMPARE(m.first.collisions, 0LL);
}

// The default discs in a box 7 nm high, which the tool refuses: with seed 1 two of them overlap
// at one x, each against the opposite wall, and meet at one instant without end. The run stops
// in its first step and says so, instead of looping.
void ExactMeasurementTest::pressedDiscsStallTheRun()
{
    const RunControl control{20, 1e-10, 1};
    const Measurement m =
        measureExactly(RunPoint{{1273, 2, 3, 350, 2, 2, 350}, {4000, 7}}, control);
    QVERIFY(m.stalled);
    QVERIFY(!m.complete);
    QCOMPARE(m.stepsDone, 0LL);

    const Measurement free =
        measureExactly(RunPoint{{1273, 2, 3, 350, 2, 2, 350}, {4000, 40}}, control);
    QVERIFY(!free.stalled);
    QVERIFY(free.complete);
}

QTEST_APPLESS_MAIN(ExactMeasurementTest)
#include "tst_exactmeasurement.moc"
