#include "discs.h"
#include "gas/collision.h"
#include "gas/constants.h"
#include "gas/freepath.h"
#include "gas/pairgrid.h"
#include "gas/runsetup.h"
#include "gas/timestep.h"
#include "gas/walls.h"

#include <QPointF>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

const TrackedIndices untracked{-1, -1};

bool finite(const Disc& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.vx) && std::isfinite(p.vy);
}

// One step of a fixture's discs, through a grid filed as they are.
StepCollisions stepOnce(std::vector<Disc>& discs, const Box& box, double dt,
                        const TrackedIndices& tracked)
{
    const DiscSpan span(discs.data(), int(discs.size()));
    PairGrid grid;
    grid.build(span, box);
    return advanceDiscs(grid, span, box, dt, tracked);
}

} // namespace

class TimeStepTest : public QObject
{
    Q_OBJECT

private slots:
    void moveAdvancesByVelocity();
    void walls_data();
    void walls();
    void overlap_data();
    void overlap();
    void approach_data();
    void approach();
    void collisionLaw_data();
    void collisionLaw();
    void coincidentCentresExchangeNothing();
    void partnerIsFirstInIndexOrder();
    void trackedPartnerSetsItsFlag();
    void zeroTimeStepStillCollidesAndReflects();
    void travelledPathAddsThePiecesAcrossABounce();
    void denseRandomBoxesConserve_data();
    void denseRandomBoxesConserve();
};

void TimeStepTest::moveAdvancesByVelocity()
{
    Disc p;
    placeDisc(p, 10, 20, 2, 3e9, -1e9);
    moveDisc(p, 1e-9);
    QCOMPARE(p.x, 11.0);
    QCOMPARE(p.y, 17.0);
}

void TimeStepTest::walls_data()
{
    QTest::addColumn<bool>("alongY");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("expectedPosition");
    QTest::addColumn<double>("expectedVelocity");

    // Box 100 x 80, disc of radius 2 (side 4) moving with velocity +5 along the tested axis:
    // the far wall stops the corner at 96 across and 76 down.
    QTest::newRow("x inside") << false << 50.0 << 50.0 << 5.0;
    QTest::newRow("x exactly on the far wall") << false << 96.0 << 96.0 << 5.0;
    QTest::newRow("x exactly on the near wall") << false << 0.0 << 0.0 << 5.0;
    QTest::newRow("x half past the far wall") << false << 96.5 << 95.5 << -5.0;
    QTest::newRow("x half past the near wall") << false << -0.5 << 0.5 << -5.0;
    QTest::newRow("x placed reaching past the box") << false << 99.0 << 93.0 << -5.0;
    QTest::newRow("y exactly on the far wall") << true << 76.0 << 76.0 << 5.0;
    QTest::newRow("y half past the far wall") << true << 76.5 << 75.5 << -5.0;
    QTest::newRow("y half past the near wall") << true << -0.5 << 0.5 << -5.0;
    // Strides longer than the free side of 96 (76 down) fold back as many times as they need,
    // the velocity turned once per bounce: 296 bounces at 96, 0 and 96 to end at 88.
    QTest::newRow("x three bounces from the far wall") << false << 296.0 << 88.0 << -5.0;
    QTest::newRow("x three bounces from the near wall") << false << -250.0 << 58.0 << -5.0;
    QTest::newRow("x four bounces") << false << 400.0 << 16.0 << 5.0;
    QTest::newRow("x two bounces back onto the near wall") << false << -192.0 << 0.0 << 5.0;
    QTest::newRow("y two bounces from the far wall") << true << 160.0 << 8.0 << 5.0;
}

void TimeStepTest::walls()
{
    QFETCH(bool, alongY);
    QFETCH(double, position);
    QFETCH(double, expectedPosition);
    QFETCH(double, expectedVelocity);

    Disc p;
    p.setRadius(2);
    p.x = alongY ? 10 : position;
    p.y = alongY ? position : 10;
    p.vx = alongY ? 7 : 5;
    p.vy = alongY ? 5 : 7;
    reflectAtWalls(p, Box{100, 80});

    QCOMPARE(alongY ? p.y : p.x, expectedPosition);
    QCOMPARE(alongY ? p.vy : p.vx, expectedVelocity);
    // The other axis is left alone.
    QCOMPARE(alongY ? p.x : p.y, 10.0);
    QCOMPARE(alongY ? p.vx : p.vy, 7.0);
}

void TimeStepTest::overlap_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("expected");

    // Radii 2 and 3: the discs are in contact when their centres are 5 or less apart.
    QTest::newRow("touching along a 3-4-5 line") << 3.0 << 4.0 << true;
    QTest::newRow("touching along x") << -5.0 << 0.0 << true;
    QTest::newRow("just apart along x") << 5.000001 << 0.0 << false;
    QTest::newRow("just inside") << 3.0 << 3.9 << true;
    QTest::newRow("within both sides of the square, outside the circle") << 4.0 << 4.0 << false;
    QTest::newRow("past the square in x") << 5.5 << 0.0 << false;
    QTest::newRow("past the square in y") << 0.0 << -5.5 << false;
    QTest::newRow("coincident centres") << 0.0 << 0.0 << true;
}

void TimeStepTest::overlap()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(bool, expected);

    Disc p;
    Disc q;
    placeDisc(p, 50, 50, 2, 0, 0);
    placeDisc(q, 50 + dx, 50 + dy, 3, 0, 0);
    QCOMPARE(overlapping(p, q), expected);
    QCOMPARE(overlapping(q, p), expected);
}

void TimeStepTest::approach_data()
{
    QTest::addColumn<double>("pvx");
    QTest::addColumn<double>("qvx");
    QTest::addColumn<double>("qvy");
    QTest::addColumn<bool>("expected");

    // Q's centre lies 3 to the right of P's; only motion along x brings them together.
    QTest::newRow("head-on") << 1.0 << -1.0 << 0.0 << true;
    QTest::newRow("separating in opposite directions") << -1.0 << 1.0 << 0.0 << false;
    QTest::newRow("separating, both moving right") << 1.0 << 2.0 << 0.0 << false;
    QTest::newRow("catching up, both moving right") << 2.0 << 1.0 << 0.0 << true;
    QTest::newRow("P at rest, Q moving toward it") << 0.0 << -1.0 << 0.0 << true;
    QTest::newRow("P at rest, Q moving away") << 0.0 << 1.0 << 0.0 << false;
    QTest::newRow("Q at rest, P moving toward it") << 1.0 << 0.0 << 0.0 << true;
    QTest::newRow("Q at rest, P moving away") << -1.0 << 0.0 << 0.0 << false;
    QTest::newRow("both at rest") << 0.0 << 0.0 << 0.0 << false;
    QTest::newRow("Q sliding across the line of centres") << 0.0 << 0.0 << 4.0 << false;
}

void TimeStepTest::approach()
{
    QFETCH(double, pvx);
    QFETCH(double, qvx);
    QFETCH(double, qvy);
    QFETCH(bool, expected);

    Disc p;
    Disc q;
    placeDisc(p, 50, 50, 2, pvx, 0);
    placeDisc(q, 53, 50, 2, qvx, qvy);
    QCOMPARE(approaching(p, q), expected);
    QCOMPARE(approaching(q, p), expected);
}

void TimeStepTest::collisionLaw_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<double>("massRatio");
    QTest::addColumn<QPointF>("pBefore");
    QTest::addColumn<QPointF>("qBefore");
    QTest::addColumn<QPointF>("pAfter");
    QTest::addColumn<QPointF>("qAfter");

    // Equal masses exchange the normal components and keep the tangential ones.
    QTest::newRow("equal masses head-on")
        << 3.0 << 0.0 << 1.0 << QPointF(3, 0) << QPointF(-1, 0) << QPointF(-1, 0) << QPointF(3, 0);
    QTest::newRow("equal masses with tangential motion")
        << 3.0 << 0.0 << 1.0 << QPointF(3, 2) << QPointF(-1, 5) << QPointF(-1, 2) << QPointF(3, 5);
    QTest::newRow("equal masses along a diagonal")
        << 2.0 << 2.0 << 1.0 << QPointF(2, 2) << QPointF(0, 0) << QPointF(0, 0) << QPointF(2, 2);
    // w = 2: P keeps (w - 1) / (w + 1) = 1/3 of its speed, Q gets 2w / (w + 1) = 4/3 of it.
    QTest::newRow("P twice as heavy, Q at rest")
        << 3.0 << 0.0 << 2.0 << QPointF(3, 0) << QPointF(0, 0) << QPointF(1, 0) << QPointF(4, 0);
    QTest::newRow("P twice as heavy, line of centres along y")
        << 0.0 << -3.0 << 2.0 << QPointF(0, -3) << QPointF(0, 0) << QPointF(0, -1)
        << QPointF(0, -4);
}

void TimeStepTest::collisionLaw()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(double, massRatio);
    QFETCH(QPointF, pBefore);
    QFETCH(QPointF, qBefore);
    QFETCH(QPointF, pAfter);
    QFETCH(QPointF, qAfter);

    Disc p;
    Disc q;
    placeDisc(p, 50, 50, 2, pBefore.x(), pBefore.y(), 2 * massRatio);
    placeDisc(q, 50 + dx, 50 + dy, 2, qBefore.x(), qBefore.y(), 2);
    collide(p, q);

    QVERIFY2(std::abs(p.vx - pAfter.x()) < 1e-12 && std::abs(p.vy - pAfter.y()) < 1e-12,
             qPrintable(QString("P (%1, %2)").arg(p.vx).arg(p.vy)));
    QVERIFY2(std::abs(q.vx - qAfter.x()) < 1e-12 && std::abs(q.vy - qAfter.y()) < 1e-12,
             qPrintable(QString("Q (%1, %2)").arg(q.vx).arg(q.vy)));
    // Positions stay: overlapping discs are not pushed apart.
    QCOMPARE(p.x, 48.0);
    QCOMPARE(q.x, 48.0 + dx);
}

void TimeStepTest::coincidentCentresExchangeNothing()
{
    // Corners differ, centres coincide: radii 2 and 3 around (20, 20).
    std::vector<Disc> discs(2);
    placeDisc(discs[0], 20, 20, 2, 4, -1);
    placeDisc(discs[1], 20, 20, 3, -2, 6, 5);

    QCOMPARE(findPartner(DiscSpan(discs.data(), 2), 0), -1);
    QCOMPARE(findPartner(DiscSpan(discs.data(), 2), 1), -1);
    collide(discs[0], discs[1]);
    QCOMPARE(discs[0].vx, 4.0);
    QCOMPARE(discs[0].vy, -1.0);
    QCOMPARE(discs[1].vx, -2.0);
    QCOMPARE(discs[1].vy, 6.0);

    // Start places many discs on the same whole-number corner, at rest relative to nothing.
    placeDisc(discs[1], 20, 20, 2, 0, 0);
    placeDisc(discs[0], 20, 20, 2, 0, 0);
    stepOnce(discs, Box{100, 100}, 0, TrackedIndices{0, 1});
    for (const Disc& p : discs)
        QVERIFY(finite(p));
    QCOMPARE(discs[0].x, 18.0);
    QCOMPARE(discs[0].vx, 0.0);
}

void TimeStepTest::partnerIsFirstInIndexOrder()
{
    // Disc 2 overlaps and approaches discs 0, 1 and 3; disc 0 is moving away from it.
    std::vector<Disc> discs(5);
    placeDisc(discs[0], 47, 50, 2, -1, 0);
    placeDisc(discs[1], 50, 53, 2, 0, -1);
    placeDisc(discs[2], 50, 50, 2, 0, 0);
    placeDisc(discs[3], 53, 50, 2, -1, 0);
    placeDisc(discs[4], 80, 80, 2, 0, 0);
    QCOMPARE(findPartner(DiscSpan(discs.data(), 5), 2), 1);
    QCOMPARE(findPartner(DiscSpan(discs.data(), 5), 4), -1);
}

void TimeStepTest::trackedPartnerSetsItsFlag()
{
    // Disc 0 runs into the tracked disc 2 in its own scan; disc 2 is only the partner.
    std::vector<Disc> discs(4);
    placeDisc(discs[0], 47, 50, 2, 1, 0);
    placeDisc(discs[1], 10, 10, 2, 0, 0);
    placeDisc(discs[2], 50, 50, 2, -1, 0);
    placeDisc(discs[3], 90, 90, 2, 0, 0);

    const StepCollisions collided = stepOnce(discs, Box{100, 100}, 0, TrackedIndices{2, 3});
    QVERIFY(collided.first);
    QVERIFY(!collided.second);
    QCOMPARE(discs[0].vx, -1.0);
    QCOMPARE(discs[2].vx, 1.0);
}

void TimeStepTest::zeroTimeStepStillCollidesAndReflects()
{
    std::vector<Disc> discs(3);
    placeDisc(discs[0], 47, 50, 2, 3, 0);
    placeDisc(discs[1], 50, 50, 2, -1, 0);
    placeDisc(discs[2], 98.5, 20, 2, 5, 0); // corner 96.5, half past the far wall

    const StepCollisions collided = stepOnce(discs, Box{100, 100}, 0, TrackedIndices{0, 2});
    QVERIFY(collided.first);
    QVERIFY(!collided.second);
    QCOMPARE(discs[0].x, 45.0);
    QCOMPARE(discs[1].x, 48.0);
    QCOMPARE(discs[0].vx, -1.0);
    QCOMPARE(discs[1].vx, 3.0);
    QCOMPARE(discs[2].x, 95.5);
    QCOMPARE(discs[2].vx, -5.0);
}

void TimeStepTest::travelledPathAddsThePiecesAcrossABounce()
{
    // From corner (10, 50) the disc travels 100 nm to the right in two sub-steps, in a box 100
    // wide: 86 to the far wall, which stops its corner at 96, and 14 back to 82.
    std::vector<Disc> discs(1);
    placeDisc(discs[0], 12, 52, 2, 1e11, 0);
    FreePath path(discs[0]);
    for (int step = 0; step < 2; ++step) {
        const StepCollisions collided =
            stepOnce(discs, Box{100, 100}, 0.5e-9, TrackedIndices{0, -1});
        QVERIFY(!collided.first);
        path.advance(0.5e-9);
    }
    QCOMPARE(discs[0].x, 82.0);
    QCOMPARE(path.travelled(), 86.0 + 14.0);
    // The chord from the corner at the last collision is shorter by twice the 14 nm back.
    QCOMPARE(path.straight(discs[0]), 72.0);
    discs[0].y = 104;
    QCOMPARE(path.straight(discs[0]), 90.0); // 72 across and 54 down, a 3-4-5 triangle

    // A collision ends the path at its length and opens the next one at the disc's corner then.
    QCOMPARE(path.close(discs[0]), 100.0);
    QCOMPARE(path.travelled(), 0.0);
    QCOMPARE(path.straight(discs[0]), 0.0);
    path.advance(0.25e-9);
    QCOMPARE(path.travelled(), 25.0);
}

void TimeStepTest::denseRandomBoxesConserve_data()
{
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("massFirst");
    QTest::addColumn<int>("radiusFirst");
    QTest::addColumn<int>("massSecond");
    QTest::addColumn<int>("radiusSecond");
    QTest::addColumn<int>("count");

    QTest::newRow("hot, light and heavy, large discs") << 3000 << 1 << 10 << 99 << 10 << 500;
    QTest::newRow("cold, heavy and light, small discs") << 1 << 99 << 2 << 1 << 2 << 500;
    QTest::newRow("hot, mixed sizes") << 3000 << 99 << 2 << 1 << 10 << 100;
    QTest::newRow("defaults") << 1273 << 2 << 3 << 2 << 2 << 350;
}

void TimeStepTest::denseRandomBoxesConserve()
{
    QFETCH(int, temperature);
    QFETCH(int, massFirst);
    QFETCH(int, radiusFirst);
    QFETCH(int, massSecond);
    QFETCH(int, radiusSecond);
    QFETCH(int, count);

    const RunParameters parameters{temperature, massFirst,    radiusFirst, count,
                                   massSecond,  radiusSecond, count};
    // A small box, so that the discs crowd and collide in nearly every step.
    const Box box{300, 240};
    const int n = 2 * count;
    std::vector<Disc> discs(n);
    setUpDiscs(DiscSpan(discs.data(), n), parameters, box, 20261222);

    const auto kineticEnergy = [&] {
        double energy = 0;
        for (const Disc& p : discs)
            energy += p.mass * (p.vx * p.vx + p.vy * p.vy);
        return energy;
    };
    const double initialEnergy = kineticEnergy();

    // Every pair the plain scan makes collide keeps the energy; the walls keep it too.
    int collisions = 0;
    const DiscSpan span(discs.data(), n);
    for (int step = 0; step < 200; ++step) {
        for (int i = 0; i < n; ++i)
            collisions += findPartner(span, i) >= 0 ? 1 : 0;
        advanceDiscsByPairScan(span, box, frameTime, untracked);
        for (const Disc& p : discs)
            QVERIFY(finite(p));
    }
    QVERIFY2(collisions > 1000, qPrintable(QString::number(collisions)));
    QVERIFY(std::abs(kineticEnergy() - initialEnergy) <= 1e-9 * initialEnergy);

    // The step through the grid, over a second box set up alike, ends in exactly this state.
    std::vector<Disc> same(n);
    const DiscSpan sameSpan(same.data(), n);
    setUpDiscs(sameSpan, parameters, box, 20261222);
    PairGrid grid;
    grid.build(sameSpan, box);
    for (int step = 0; step < 200; ++step)
        advanceDiscs(grid, sameSpan, box, frameTime, untracked);
    for (int i = 0; i < n; ++i) {
        QVERIFY(same[i].x == discs[i].x && same[i].y == discs[i].y);
        QVERIFY(same[i].vx == discs[i].vx && same[i].vy == discs[i].vy);
    }
}

QTEST_APPLESS_MAIN(TimeStepTest)
#include "tst_timestep.moc"
