/*
 * Runs the same discs through two ways of advancing them, a pair scan and a grid, and requires
 * identical results after every step. Both copies start from one set-up and get the same box, time
 * step and tracked indices. The grid is built once before the first step and then handed to each
 * grid step together with the same disc array, so an error in its upkeep can show up in later
 * steps.
 */
#include "gas/constants.h"
#include "gas/pairgrid.h"
#include "gas/runsetup.h"
#include "gas/timestep.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Compares stricter than == on doubles: 0.0 and -0.0 differ here, while two NaNs of the same
// pattern agree. The copy through memcpy avoids reading a double through a pointer to another
// type, which is undefined.
std::uint64_t bits(double value)
{
    std::uint64_t word;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

// Only position and velocity are compared; a difference in any other field of a disc goes
// unnoticed.
bool sameBits(const Disc& a, const Disc& b)
{
    return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.vx) == bits(b.vx) &&
           bits(a.vy) == bits(b.vy);
}

} // namespace

class PairGridTest : public QObject
{
    Q_OBJECT

private slots:
    void matchesIndexOrderScan_data();
    void matchesIndexOrderScan();
};

void PairGridTest::matchesIndexOrderScan_data()
{
    // The values of a row are streamed in the order of these columns, and most are plain ints, so
    // two swapped ones would still compile and run.
    QTest::addColumn<int>("massFirst");
    QTest::addColumn<int>("radiusFirst");
    QTest::addColumn<int>("countFirst");
    QTest::addColumn<int>("massSecond");
    QTest::addColumn<int>("radiusSecond");
    QTest::addColumn<int>("countSecond");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Frames per step: a late tick throws the discs further.
    QTest::addColumn<double>("frames");
    // Start places the discs in a box this much larger, past the right and bottom walls.
    QTest::addColumn<int>("overhang");
    QTest::addColumn<int>("steps");

    QTest::newRow("1000 large discs crowding 50 x 50")
        << 1 << 10 << 500 << 99 << 10 << 500 << 50 << 50 << 1.0 << 0 << 60;
    QTest::newRow("mixed radii and masses, 300 x 240")
        << 99 << 2 << 500 << 1 << 10 << 500 << 300 << 240 << 1.0 << 0 << 150;
    QTest::newRow("small discs, defaults' box")
        << 2 << 2 << 500 << 2 << 2 << 500 << 1000 << 800 << 1.0 << 0 << 150;
    QTest::newRow("discs far past the walls")
        << 1 << 3 << 500 << 99 << 7 << 500 << 200 << 150 << 1.0 << 400 << 100;
    QTest::newRow("late ticks of two seconds")
        << 2 << 3 << 500 << 5 << 9 << 500 << 400 << 300 << 120.0 << 0 << 40;
    QTest::newRow("a box of 1 x 1") << 1 << 10 << 100 << 99 << 2 << 100 << 1 << 1 << 1.0 << 5 << 40;
    QTest::newRow("a thin box") << 50 << 4 << 300 << 1 << 6 << 300 << 2000 << 12 << 5.0 << 0 << 80;
}

void PairGridTest::matchesIndexOrderScan()
{
    QFETCH(int, massFirst);
    QFETCH(int, radiusFirst);
    QFETCH(int, countFirst);
    QFETCH(int, massSecond);
    QFETCH(int, radiusSecond);
    QFETCH(int, countSecond);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, frames);
    QFETCH(int, overhang);
    QFETCH(int, steps);

    const RunParameters parameters{3000,       massFirst,    radiusFirst, countFirst,
                                   massSecond, radiusSecond, countSecond};
    const Box box{width, height};
    const int count = countFirst + countSecond;
    std::vector<Disc> reference(count);
    // With an overhang of 400 a 200 x 150 box is filled as if it were 600 x 550, while the steps
    // below keep to 200 x 150. The fixed seed makes each row start the same on every run.
    setUpDiscs(DiscSpan(reference.data(), count), parameters,
               Box{width + overhang, height + overhang}, 20261222);
    // Copied after the set-up, so that both runs start from the same bits.
    std::vector<Disc> fast = reference;
    const TrackedIndices tracked = trackedIndices(parameters);

    int collisions = 0;
    // One grid for the whole run, kept current by the steps as the discs move.
    PairGrid grid;
    grid.build(DiscSpan(fast.data(), count), box);
    for (int step = 0; step < steps; ++step) {
        const StepCollisions expected = advanceDiscsByPairScan(DiscSpan(reference.data(), count),
                                                               box, frames * frameTime, tracked);
        // The trailing parentheses set every flag to false. A new array for each step keeps marks
        // of earlier steps out of the count below.
        const std::unique_ptr<bool[]> collidedDiscs(new bool[count]());
        const StepCollisions collided =
            advanceDiscs(grid, DiscSpan(fast.data(), count), box, frames * frameTime, tracked,
                         collidedDiscs.get());
        // Counts marked discs, not pairs. A row of 60 steps needs more than 600 marks in all to
        // pass the check at the end.
        collisions += int(std::count(collidedDiscs.get(), collidedDiscs.get() + count, true));
        QCOMPARE(collided.first, expected.first);
        QCOMPARE(collided.second, expected.second);
        // Checked within the step loop, so a failure names the first step at which the runs part
        // and the lowest disc that differs there; QVERIFY2 returns from the test at once.
        for (int i = 0; i < count; ++i)
            QVERIFY2(sameBits(fast[i], reference[i]),
                     qPrintable(QString("step %1, disc %2").arg(step).arg(i)));
    }
    // Enough discs met for the choice of partner to have been put to the test.
    QVERIFY2(collisions > 10 * steps, qPrintable(QString::number(collisions)));
}

QTEST_APPLESS_MAIN(PairGridTest)
#include "tst_pairgrid.moc"
