#include "discs.h"
#include "gas/eventdriven.h"
#include "gas/runsetup.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// One resolved event: a collision of p and q, or a bounce of p (q is -1), and the velocities
// just after it.
struct Event
{
    int p;
    int q;
    double time;
    double pvx;
    double pvy;
    double qvx = 0;
    double qvy = 0;
};

using Events = std::vector<Event>;

} // namespace

Q_DECLARE_METATYPE(Events)
Q_DECLARE_METATYPE(std::vector<Disc>)

namespace {

// Keeps every event with the velocities it left behind.
class Recorder : public EventObserver
{
public:
    explicit Recorder(const EventDrivenGas& gas) : gas(gas) {}

    // The lower index first, whichever disc's prediction the collision came from.
    void collided(int p, int q, double time) override
    {
        const Disc a = gas.disc(std::min(p, q));
        const Disc b = gas.disc(std::max(p, q));
        events.push_back({std::min(p, q), std::max(p, q), time, a.vx, a.vy, b.vx, b.vy});
    }
    void bounced(int p, double time) override
    {
        const Disc a = gas.disc(p);
        events.push_back({p, -1, time, a.vx, a.vy});
    }

    const EventDrivenGas& gas;
    Events events;
};

Disc discAt(double centreX, double centreY, double radius, double vx, double vy, double mass = 1)
{
    Disc d;
    placeDisc(d, centreX, centreY, radius, vx, vy, mass);
    return d;
}

// The discs of a run as the set-up places them for the seed.
std::vector<Disc> setUpGas(const RunParameters& parameters, const Box& box, unsigned seed)
{
    std::vector<Disc> discs(parameters.countFirst + parameters.countSecond);
    setUpDiscs(DiscSpan(discs.data(), int(discs.size())), parameters, box, seed);
    return discs;
}

bool near(double actual, double expected)
{
    return std::abs(actual - expected) <= 1e-12 * std::max(1.0, std::abs(expected));
}

double kineticEnergy(const EventDrivenGas& gas)
{
    double sum = 0;
    for (int i = 0; i < gas.size(); ++i) {
        const Disc d = gas.disc(i);
        sum += d.mass * (d.vx * d.vx + d.vy * d.vy) / 2;
    }
    return sum;
}

// The discs' centres at least a contact apart, within round-off, and every corner in the box.
QString invalidity(const EventDrivenGas& gas, const Box& box, int i)
{
    const Disc p = gas.disc(i);
    if (p.x < 0 || p.y < 0 || p.x > box.width - p.width || p.y > box.height - p.height)
        return QStringLiteral("disc %1 at (%2, %3) is outside the box").arg(i).arg(p.x).arg(p.y);
    for (int k = 0; k < gas.size(); ++k) {
        const Disc q = gas.disc(k);
        const double reach = p.radius + q.radius;
        const double dx = q.x + q.radius - p.x - p.radius;
        const double dy = q.y + q.radius - p.y - p.radius;
        const double squared = dx * dx + dy * dy;
        if (k != i && squared < reach * reach * (1 - 1e-9))
            return QStringLiteral("discs %1 and %2 overlap by %3 at %4")
                .arg(i)
                .arg(k)
                .arg(reach - std::sqrt(squared))
                .arg(gas.time());
    }
    return {};
}

// After each event, the discs it changed are checked against every other disc.
class Checker : public EventObserver
{
public:
    Checker(const EventDrivenGas& gas, const Box& box) : gas(gas), box(box) {}

    void collided(int p, int q, double) override
    {
        check(p);
        check(q);
    }
    void bounced(int p, double) override { check(p); }

    QString firstProblem;

private:
    void check(int i)
    {
        if (firstProblem.isEmpty())
            firstProblem = invalidity(gas, box, i);
    }

    const EventDrivenGas& gas;
    const Box& box;
};

// Discs of one radius on a square lattice filling the box at the given packing, with random
// directions and speeds around 1, no two touching.
std::vector<Disc> latticeGas(const Box& box, double radius, double packing, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const double pi = 3.141592653589793;
    const double spacing = std::sqrt(pi * radius * radius / packing);
    std::vector<Disc> discs;
    for (double y = radius; y + radius <= box.height; y += spacing) {
        for (double x = radius; x + radius <= box.width; x += spacing) {
            const double angle = 2 * pi * unit(random);
            const double speed = 0.5 + unit(random);
            discs.push_back(discAt(x, y, radius, speed * std::cos(angle), speed * std::sin(angle),
                                   discs.size() % 2 ? 1 : 3));
        }
    }
    return discs;
}

// After each event, the discs the observer names are checked to be where the event puts them:
// a colliding pair in contact, a bouncing disc against a wall.
class ContactChecker : public EventObserver
{
public:
    ContactChecker(const EventDrivenGas& gas, const Box& box) : gas(gas), box(box) {}

    void collided(int p, int q, double time) override
    {
        const Disc a = gas.disc(p);
        const Disc b = gas.disc(q);
        const double gap =
            std::hypot(b.x + b.radius - a.x - a.radius, b.y + b.radius - a.y - a.radius) -
            a.radius - b.radius;
        ++events;
        if (firstProblem.isEmpty() && std::abs(gap) > 1e-9 * (a.radius + b.radius))
            firstProblem = QStringLiteral("discs %1 and %2 collide %3 apart at %4")
                               .arg(p)
                               .arg(q)
                               .arg(gap)
                               .arg(time);
    }
    void bounced(int p, double time) override
    {
        const Disc a = gas.disc(p);
        const double wall =
            std::min({a.x, a.y, box.width - a.x - a.width, box.height - a.y - a.height});
        ++events;
        if (firstProblem.isEmpty() && std::abs(wall) > 1e-9 * a.radius)
            firstProblem =
                QStringLiteral("disc %1 bounces %2 off a wall at %3").arg(p).arg(wall).arg(time);
    }

    QString firstProblem;
    long long events = 0;

private:
    const EventDrivenGas& gas;
    const Box& box;
};

} // namespace

class EventDrivenTest : public QObject
{
    Q_OBJECT

private slots:
    void twoDiscs_data();
    void twoDiscs();
    void start_data();
    void start();
    void advancingStandsEveryDiscAtTheTime();
    void energyConservedOverManyCollisions();
    void momentumConservedAwayFromWalls();
    void noOverlapNoEscapeInDenseRuns_data();
    void noOverlapNoEscapeInDenseRuns();
    void setUpOverlapsClear();
    void advancingInBudgetsEqualsOneAdvance();
    void discsPressedBetweenWallsStall();
    void observerNamesTheCallersDiscs();
};

// Box 100 x 100; discs of radius 5, so centres stay in [5, 95] on both axes.
void EventDrivenTest::twoDiscs_data()
{
    QTest::addColumn<std::vector<Disc>>("discs");
    QTest::addColumn<double>("until");
    QTest::addColumn<Events>("expected");

    // The gap of 50 closes at 20 in 2.5; equal masses exchange their velocities. Each centre
    // then runs 40 to its wall (at 6.5) and the pair meets again in the middle 4 later.
    QTest::newRow("head on, equal masses")
        << std::vector<Disc>{discAt(20, 50, 5, 10, 0), discAt(80, 50, 5, -10, 0)} << 11.0
        << Events{{0, 1, 2.5, -10, 0, 10, 0},
                  {0, -1, 6.5, 10, 0},
                  {1, -1, 6.5, -10, 0},
                  {0, 1, 10.5, -10, 0, 10, 0}};
    // Twice the mass at 3 onto one at rest: 1 and 4 after. The gap of 30 closes in 10; the
    // light disc (centre at 75 then) reaches its wall 20 / 4 = 5 later, when the heavy one is
    // at 70, and the gap of 15 between them closes at 5 in 3 more.
    QTest::newRow("head on, mass ratio 2")
        << std::vector<Disc>{discAt(35, 50, 5, 3, 0, 2), discAt(75, 50, 5, 0, 0, 1)} << 19.5
        << Events{{0, 1, 10, 1, 0, 4, 0},
                  {1, -1, 15, -4, 0},
                  // Normal speeds 1 and -4: (2 - 1) / 3 * 1 + 2 / 3 * -4 = -7/3 and
                  // (1 - 2) / 3 * -4 + 4 / 3 * 1 = 8/3.
                  {0, 1, 18, -7.0 / 3, 0, 8.0 / 3, 0}};
    // Offset 6 across: contact when the gap along the motion is 8, at 3.2, with the normal
    // (0.8, 0.6); the moving disc hands its normal part 8 to the one at rest. That one, at
    // (60, 56) then, reaches the right wall after 35 / 6.4 and the bottom one 12.75 / 4.8
    // later.
    QTest::newRow("off centre") << std::vector<Disc>{discAt(20, 50, 5, 10, 0),
                                                     discAt(60, 56, 5, 0, 0)}
                                << 12.0
                                << Events{{0, 1, 3.2, 3.6, -4.8, 6.4, 4.8},
                                          {1, -1, 3.2 + 35 / 6.4, -6.4, 4.8},
                                          {1, -1, 3.2 + 35 / 6.4 + 12.75 / 4.8, -6.4, -4.8}};
}

void EventDrivenTest::twoDiscs()
{
    QFETCH(std::vector<Disc>, discs);
    QFETCH(double, until);
    QFETCH(Events, expected);

    EventDrivenGas gas(discs, Box{100, 100});
    Recorder recorder(gas);
    gas.advanceTo(until, &recorder);
    QCOMPARE(recorder.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Event& e = expected[i];
        const Event& a = recorder.events[i];
        const QString what = QStringLiteral("event %1: (%2, %3) at %4, velocities %5 %6 %7 %8")
                                 .arg(i)
                                 .arg(a.p)
                                 .arg(a.q)
                                 .arg(a.time, 0, 'g', 17)
                                 .arg(a.pvx)
                                 .arg(a.pvy)
                                 .arg(a.qvx)
                                 .arg(a.qvy);
        QVERIFY2(a.p == e.p && a.q == e.q, qPrintable(what));
        QVERIFY2(near(a.time, e.time), qPrintable(what));
        QVERIFY2(near(a.pvx, e.pvx) && near(a.pvy, e.pvy), qPrintable(what));
        QVERIFY2(near(a.qvx, e.qvx) && near(a.qvy, e.qvy), qPrintable(what));
    }
}

// Box 100 x 100. What the first moment of a run does with the states the set-up can give.
void EventDrivenTest::start_data()
{
    QTest::addColumn<std::vector<Disc>>("discs");
    QTest::addColumn<Events>("expected");
    QTest::addColumn<double>("firstX");
    QTest::addColumn<double>("firstVx");

    // Corner 95 past the limit of 90, moving on outwards: mirrored to 85, moving in.
    QTest::newRow("reaching past the right wall")
        << std::vector<Disc>{discAt(100, 50, 5, 2, 0)} << Events{} << 85.0 << -2.0;
    // Moving in already: mirrored all the same, as the step's wall rule does, so it moves out
    // and bounces when it comes back to the limit 90 after 5 / 2.
    QTest::newRow("reaching past the wall, moving in")
        << std::vector<Disc>{discAt(100, 50, 5, -2, 0)} << Events{{0, -1, 2.5, -2, 0}} << 85.0
        << 2.0;
    QTest::newRow("overlapping and approaching: collide at once")
        << std::vector<Disc>{discAt(40, 50, 5, 1, 0), discAt(46, 50, 5, -1, 0)}
        << Events{{0, 1, 0, -1, 0, 1, 0}} << 35.0 << 1.0;
    QTest::newRow("touching and approaching: collide at once")
        << std::vector<Disc>{discAt(40, 50, 5, 1, 0), discAt(50, 50, 5, 0, 0)}
        << Events{{0, 1, 0, 0, 0, 1, 0}} << 35.0 << 1.0;
    QTest::newRow("overlapping and receding: left to separate")
        << std::vector<Disc>{discAt(40, 50, 5, -1, 0), discAt(46, 50, 5, 1, 0)} << Events{} << 35.0
        << -1.0;
    QTest::newRow("one centre: no line of centres, nothing happens")
        << std::vector<Disc>{discAt(40, 50, 5, 1, 0), discAt(40, 50, 5, 1, 0)} << Events{} << 35.0
        << 1.0;
}

void EventDrivenTest::start()
{
    QFETCH(std::vector<Disc>, discs);
    QFETCH(Events, expected);
    QFETCH(double, firstX);
    QFETCH(double, firstVx);

    EventDrivenGas gas(discs, Box{100, 100});
    QCOMPARE(gas.disc(0).x, firstX);
    QCOMPARE(gas.disc(0).vx, firstVx);
    Recorder recorder(gas);
    gas.advanceTo(3, &recorder);
    QCOMPARE(recorder.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Event& e = expected[i];
        const Event& a = recorder.events[i];
        QCOMPARE(a.p, e.p);
        QCOMPARE(a.q, e.q);
        QVERIFY2(near(a.time, e.time), qPrintable(QString::number(a.time)));
        QVERIFY(near(a.pvx, e.pvx) && near(a.qvx, e.qvx));
    }
}

void EventDrivenTest::advancingStandsEveryDiscAtTheTime()
{
    // No event before 2: both discs are simply carried along.
    EventDrivenGas gas({discAt(20, 20, 2, 3, 1), discAt(60, 60, 2, -1, 2)}, Box{100, 100});
    gas.advanceTo(2);
    QCOMPARE(gas.time(), 2.0);
    QCOMPARE(gas.disc(0).x, 24.0);
    QCOMPARE(gas.disc(0).y, 20.0);
    QCOMPARE(gas.disc(1).x, 56.0);
    QCOMPARE(gas.disc(1).y, 62.0);
    gas.advanceTo(1);
    QCOMPARE(gas.time(), 2.0);
}

// A small dense mixture of masses 2 and 7 from the set-up's draws, overlaps and all.
void EventDrivenTest::energyConservedOverManyCollisions()
{
    const Box box{150, 150};
    EventDrivenGas gas(setUpGas({1273, 2, 3, 100, 7, 2, 100}, box, 3), box);
    const double start = kineticEnergy(gas);
    double time = 0;
    while (gas.collisions() < 1000000) {
        time += 1e-10;
        gas.advanceTo(time);
    }
    const double drift = std::abs(kineticEnergy(gas) / start - 1);
    QVERIFY2(drift < 1e-12, qPrintable(QString::number(drift)));
}

// A crowded patch in the middle of a box so wide that no disc reaches a wall.
void EventDrivenTest::momentumConservedAwayFromWalls()
{
    const Box patch{60, 60};
    std::vector<Disc> discs = latticeGas(patch, 1, 0.5, 11);
    for (Disc& d : discs) {
        d.x += 5000;
        d.y += 5000;
    }
    EventDrivenGas gas(discs, Box{10000, 10000});
    const auto momentum = [&] {
        double px = 0;
        double py = 0;
        double scale = 0;
        for (int i = 0; i < gas.size(); ++i) {
            const Disc d = gas.disc(i);
            px += d.mass * d.vx;
            py += d.mass * d.vy;
            scale += d.mass * std::hypot(d.vx, d.vy);
        }
        return std::vector<double>{px, py, scale};
    };
    const std::vector<double> before = momentum();
    gas.advanceTo(1000);
    QCOMPARE(gas.bounces(), 0LL);
    QVERIFY2(gas.collisions() > 2000, qPrintable(QString::number(gas.collisions())));
    const std::vector<double> after = momentum();
    QVERIFY(std::abs(after[0] - before[0]) < 1e-12 * before[2]);
    QVERIFY(std::abs(after[1] - before[1]) < 1e-12 * before[2]);
}

void EventDrivenTest::noOverlapNoEscapeInDenseRuns_data()
{
    QTest::addColumn<double>("packing");
    QTest::addColumn<unsigned>("seed");

    QTest::newRow("0.32") << 0.32 << 1u;
    QTest::newRow("0.5") << 0.5 << 2u;
    QTest::newRow("0.7") << 0.7 << 3u;
}

void EventDrivenTest::noOverlapNoEscapeInDenseRuns()
{
    QFETCH(double, packing);
    QFETCH(unsigned, seed);

    const Box box{80, 70};
    const std::vector<Disc> discs = latticeGas(box, 2, packing, seed);
    QVERIFY(discs.size() * 3.14159 * 4 / (80 * 70) >= 0.3);
    EventDrivenGas gas(discs, box);
    Checker checker(gas, box);
    for (int round = 1; gas.collisions() < 200000 && checker.firstProblem.isEmpty(); ++round) {
        gas.advanceTo(round * 10.0, &checker);
        for (int i = 0; i < gas.size() && checker.firstProblem.isEmpty(); ++i)
            checker.firstProblem = invalidity(gas, box, i);
    }
    QVERIFY2(checker.firstProblem.isEmpty(), qPrintable(checker.firstProblem));
}

// The set-up places 1000 discs of radius 10 at random in 1000 x 800 nm, a packing of 0.39, with
// hundreds of pairs overlapping: approaching ones collide at once, receding ones separate, and
// within a nanosecond none is left; from then on none appears.
void EventDrivenTest::setUpOverlapsClear()
{
    const Box box{1000, 800};
    EventDrivenGas gas(setUpGas({1273, 2, 10, 500, 2, 10, 500}, box, 1), box);
    const auto overlaps = [&] {
        int count = 0;
        for (int i = 0; i < gas.size(); ++i)
            count += invalidity(gas, box, i).isEmpty() ? 0 : 1;
        return count;
    };
    QVERIFY(overlaps() > 500);
    gas.advanceTo(1e-9);
    QCOMPARE(overlaps(), 0);
    Checker checker(gas, box);
    gas.advanceTo(2e-9, &checker);
    QVERIFY2(checker.firstProblem.isEmpty(), qPrintable(checker.firstProblem));
}

// However the events are portioned out, the gas goes through the same ones.
void EventDrivenTest::advancingInBudgetsEqualsOneAdvance()
{
    const Box box{300, 240};
    const std::vector<Disc> discs = setUpGas({1273, 2, 5, 150, 7, 3, 150}, box, 4);
    EventDrivenGas whole(discs, box);
    EventDrivenGas portioned(discs, box);
    const double until = 2e-9;
    QCOMPARE(whole.advanceTo(until), EventDrivenGas::Advance::reached);
    int portions = 1;
    while (portioned.advanceTo(until, nullptr, 37) == EventDrivenGas::Advance::budgetSpent) {
        QVERIFY(portioned.time() < until);
        ++portions;
    }
    QVERIFY2(portions > 100, qPrintable(QString::number(portions)));
    QCOMPARE(portioned.time(), until);
    QCOMPARE(portioned.collisions(), whole.collisions());
    QCOMPARE(portioned.bounces(), whole.bounces());
    for (int i = 0; i < whole.size(); ++i) {
        QCOMPARE(portioned.disc(i).x, whole.disc(i).x);
        QCOMPARE(portioned.disc(i).vy, whole.disc(i).vy);
    }
}

// Two discs of diameter 10 overlapping in a box 12 high, each against the wall the other
// faces: they part into the walls, are turned back at once and meet again, all at time 0.
void EventDrivenTest::discsPressedBetweenWallsStall()
{
    const Box thin{100, 12};
    EventDrivenGas gas({discAt(50, 5, 5, 0, 1), discAt(50, 7, 5, 0, -1)}, thin);
    QCOMPARE(gas.advanceTo(1), EventDrivenGas::Advance::stalled);
    QCOMPARE(gas.time(), 0.0);
    QVERIFY(gas.collisions() > 100);
    QCOMPARE(gas.advanceTo(1), EventDrivenGas::Advance::stalled);

    // The same pair with room to part goes on.
    EventDrivenGas roomy({discAt(50, 5, 5, 0, 1), discAt(50, 7, 5, 0, -1)}, Box{100, 40});
    QCOMPARE(roomy.advanceTo(1), EventDrivenGas::Advance::reached);
}

// The discs are given in the reverse of the order of their places, with radii that differ from
// one disc to the next, and followed for many events a disc, however the engine stores them.
void EventDrivenTest::observerNamesTheCallersDiscs()
{
    const Box box{200, 160};
    std::vector<Disc> discs = latticeGas(box, 2, 0.2, 5);
    std::reverse(discs.begin(), discs.end());
    for (std::size_t i = 0; i < discs.size(); i += 2)
        placeDisc(discs[i], discs[i].x + 2, discs[i].y + 2, 1, discs[i].vx, discs[i].vy, 1);
    EventDrivenGas gas(discs, box);
    ContactChecker checker(gas, box);
    gas.advanceTo(4000, &checker);
    QVERIFY2(checker.events > 100 * gas.size(), qPrintable(QString::number(checker.events)));
    QVERIFY2(checker.firstProblem.isEmpty(), qPrintable(checker.firstProblem));
}

QTEST_APPLESS_MAIN(EventDrivenTest)
#include "tst_eventdriven.moc"
