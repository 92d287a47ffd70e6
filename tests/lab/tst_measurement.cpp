#include "lab/measurement/measurement.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr double defaultStep = 17 * 4e-9 / 1000; // the demonstration's 17 ms frame, s

RunPoint formPoint()
{
    return RunPoint{{1273, 2, 3, 350, 2, 2, 350}, {1000, 800}};
}

} // namespace

class MeasurementTest : public QObject
{
    Q_OBJECT

private slots:
    void diluteGasMeetsForecast();
    void talliesOfTwoDiscsHeadOn();
    void interruptedRunStopsAtOnce();
};

// 100 + 100 discs of radius 2 in 3000 x 3000 nm, packing 2.8e-4, a tenth of the default step.
// Where the distance travelled may depart from the forecast, beyond the statistical error:
// - the time step: a disc is tested against partners of which some have moved in the step and
//   some have not, which widens the collision strip by a fraction of a step's motion (0.5 nm
//   here against a collision width of 8 nm) and shortens paths; long runs of this gas measure
//   0.98 of the forecast, so 5 % is allowed below;
// - the dense-gas correction, 1.6 times the packing for hard discs, and the centres' box being
//   a radius narrower on each side: 0.04 % and 0.3 %, both shortening;
// - speeds drawn for three degrees of freedom, which this gas has not yet forgotten after its
//   few collisions per disc: their mean relative speed is 1.375, not 1.414, times the mean
//   speed, which lengthens paths by up to 3 %.
void MeasurementTest::diluteGasMeetsForecast()
{
    const RunPoint point{{1273, 2, 2, 100, 2, 2, 100}, {3000, 3000}};
    const Measurement m = measure(point, RunControl{150000, defaultStep / 10, 7});
    QVERIFY(m.complete);

    for (const SpeciesMeasurement* s : {&m.first, &m.second}) {
        QVERIFY(s->travelled.samples > 1000);
        const double ratio = s->travelled.mean / s->forecast;
        const double error = 3 * s->travelled.standardError / s->forecast;
        QVERIFY(error < 0.1);
        QVERIFY2(ratio > 0.95 - error && ratio < 1.03 + error,
                 qPrintable(QStringLiteral("%1 +- %2").arg(ratio).arg(error)));
        // Each straight line is at most the distance travelled along it.
        QVERIFY(s->straight.mean < s->travelled.mean);
    }
    QCOMPARE(m.first.forecast, m.second.forecast);
    const double spread =
        std::hypot(m.first.travelled.standardError, m.second.travelled.standardError);
    QVERIFY2(std::abs(m.first.travelled.mean - m.second.travelled.mean) < 3 * spread,
             qPrintable(QStringLiteral("%1 against %2")
                            .arg(m.first.travelled.mean)
                            .arg(m.second.travelled.mean)));
}

// Red (radius 3) and blue (radius 2) on one line in a 400 x 200 box, centres at x = 100 and 200,
// closing in at 1 nm a step each; every number below follows from that by hand.
// - Step 48: red, scanned first, reaches 148 while blue is still at 153: they touch and swap
//   velocities; blue then moves back to 154. Corners: red 145, blue 152. The paths from Start
//   (48 nm travelled each, 48 and 46 nm of straight line) are left out of the tallies, but count
//   for the tracked means.
// - Red reaches the left wall at step 193 and turns at 194; blue turns at the right wall (corner
//   limit 396) at step 293. Neither bounce ends a path.
// - Step 438: they touch again, red at 248 and blue at 253. Since step 48 each has travelled
//   390 nm, and each corner is 100 nm from where that path began.
// - At step 500 both paths are open: 62 nm travelled, in a straight line.
void MeasurementTest::talliesOfTwoDiscsHeadOn()
{
    const RunPoint point{{1273, 2, 3, 1, 2, 2, 1}, {400, 200}};
    std::vector<Disc> discs(2);
    discs[0].setRadius(3);
    discs[1].setRadius(2);
    discs[0].x = 97;
    discs[1].x = 198;
    discs[0].y = 97;
    discs[1].y = 98;
    discs[0].vx = 1024;
    discs[1].vx = -1024;
    discs[0].mass = discs[1].mass = 2;
    const Measurement m = measureDiscs(point, discs, RunControl{500, 1.0 / 1024, 0});

    QVERIFY(m.complete);
    for (const SpeciesMeasurement* s : {&m.first, &m.second}) {
        QCOMPARE(s->collisions, 2LL);
        QCOMPARE(s->travelled.samples, 1LL);
        QCOMPARE(s->travelled.mean, 390.0 + 62.0);
        QCOMPARE(s->straight.samples, 1LL);
        QCOMPARE(s->straight.mean, 100.0 + 62.0);
    }
    // The tracked means count the distance travelled, the path from Start included: 48 nm for
    // blue too, although it ends 46 nm from where it began.
    QCOMPARE(m.first.trackedMean, (48.0 + 390.0 + 62.0) / 3);
    QCOMPARE(m.second.trackedMean, (48.0 + 390.0 + 62.0) / 3);
}

void MeasurementTest::interruptedRunStopsAtOnce()
{
    const std::atomic<bool> interrupted{true};
    RunControl control{1000, defaultStep, 1};
    control.interrupted = &interrupted;
    const Measurement m = measure(formPoint(), control);
    QVERIFY(!m.complete);
    QCOMPARE(m.stepsDone, 0LL);
    QCOMPARE(m.first.collisions, 0LL);
}

QTEST_APPLESS_MAIN(MeasurementTest)
#include "tst_measurement.moc"
