#include "gas/eventqueue.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

// The queue's answer by a scan of every disc's time: the earliest, the lowest index on a tie.
struct ScannedQueue
{
    explicit ScannedQueue(int count) : times(count, never) {}

    int earliest() const
    {
        int best = times.empty() ? -1 : 0;
        for (int i = 1; i < int(times.size()); ++i)
            if (times[i] < times[best])
                best = i;
        return best;
    }

    std::vector<double> times;
};

} // namespace

class EventQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void empty();
    void matchesAScanOverRandomChanges_data();
    void matchesAScanOverRandomChanges();
    void givesTheDiscsInTheOrderOfTheirTimes_data();
    void givesTheDiscsInTheOrderOfTheirTimes();
    void namesADiscOfTheGasWhateverTheTimes();
};

void EventQueueTest::empty()
{
    const EventQueue queue;
    QCOMPARE(queue.earliest(), -1);
    QCOMPARE(queue.earliestTime(), never);
}

void EventQueueTest::matchesAScanOverRandomChanges_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("distinctTimes");
    QTest::addColumn<bool>("negative");

    // Counts on either side of a power of two and of a block of eight, so that the tree has
    // unused leaves and the last block unused places; few distinct times, so that ties are
    // common, within a block and across blocks, or many, so that they are rare. Times below
    // zero as well, with minus zero as often as plus zero, which ties with it.
    QTest::newRow("1 disc") << 1 << 4 << false;
    QTest::newRow("2 discs") << 2 << 4 << false;
    QTest::newRow("5 discs, many ties") << 5 << 3 << false;
    QTest::newRow("8 discs, many ties") << 8 << 3 << false;
    QTest::newRow("9 discs, many ties") << 9 << 3 << false;
    QTest::newRow("17 discs, many ties, negative") << 17 << 5 << true;
    QTest::newRow("64 discs") << 64 << 1000000 << false;
    QTest::newRow("65 discs, many ties") << 65 << 8 << false;
    QTest::newRow("700 discs, many ties, negative") << 700 << 20 << true;
    QTest::newRow("1000 discs") << 1000 << 1000000 << false;
    QTest::newRow("1000 discs, many ties") << 1000 << 20 << false;
    QTest::newRow("1000 discs, negative") << 1000 << 1000000 << true;
}

void EventQueueTest::matchesAScanOverRandomChanges()
{
    QFETCH(int, count);
    QFETCH(int, distinctTimes);
    QFETCH(bool, negative);

    EventQueue queue(count);
    ScannedQueue reference(count);
    QCOMPARE(queue.earliest(), 0);
    QCOMPARE(queue.earliestTime(), never);

    std::mt19937 random(unsigned(count * 31 + distinctTimes));
    std::uniform_int_distribution<int> disc(0, count - 1);
    // One time in ten is never, as for a disc with nothing ahead of it.
    std::uniform_int_distribution<int> time(0, distinctTimes * 10 / 9);
    for (int change = 0; change < 20000; ++change) {
        const int i = disc(random);
        const int drawn = time(random);
        const double shifted = negative ? drawn - distinctTimes / 2 : drawn;
        const bool minusZero = negative && shifted == 0 && change % 2 == 1;
        const double t = drawn >= distinctTimes ? never : minusZero ? -0.0 : shifted * 0.25;
        queue.set(i, t);
        reference.times[i] = t;
        const int expected = reference.earliest();
        QVERIFY2(queue.earliest() == expected,
                 qPrintable(QStringLiteral("change %1: disc %2 for %3 at %4")
                                .arg(change)
                                .arg(queue.earliest())
                                .arg(expected)
                                .arg(reference.times[expected])));
        QCOMPARE(queue.earliestTime(), reference.times[expected]);
    }
}

void EventQueueTest::givesTheDiscsInTheOrderOfTheirTimes_data()
{
    QTest::addColumn<int>("count");

    QTest::newRow("1 disc") << 1;
    QTest::newRow("8 discs") << 8;
    QTest::newRow("9 discs") << 9;
    QTest::newRow("700 discs") << 700;
}

// As the engine takes its events: the earliest disc is handed no further event, so that the
// next comes up, until every disc is left with none.
void EventQueueTest::givesTheDiscsInTheOrderOfTheirTimes()
{
    QFETCH(int, count);

    EventQueue queue(count);
    // Times falling with the index, every third disc sharing its time with the one before.
    std::vector<std::pair<double, int>> order;
    for (int i = 0; i < count; ++i) {
        const double t = count - i + (i % 3 == 1 ? 1 : 0);
        queue.set(i, t);
        order.emplace_back(t, i);
    }
    std::sort(order.begin(), order.end());
    for (const auto& [t, i] : order) {
        QCOMPARE(queue.earliest(), i);
        QCOMPARE(queue.earliestTime(), t);
        queue.set(i, never);
    }
    QCOMPARE(queue.earliest(), 0);
    QCOMPARE(queue.earliestTime(), never);
}

void EventQueueTest::namesADiscOfTheGasWhateverTheTimes()
{
    // A NaN compares with nothing; whatever the queue then names, it must be a disc that exists,
    // in a full block, in a last block of one disc, and with a NaN beside real times.
    for (const int count : {1, 8, 9, 700}) {
        EventQueue queue(count);
        for (int i = 0; i < count; ++i)
            queue.set(i, std::numeric_limits<double>::quiet_NaN());
        QVERIFY2(queue.earliest() >= 0 && queue.earliest() < count,
                 qPrintable(QString("%1 of %2 discs").arg(queue.earliest()).arg(count)));
        queue.set(0, 1.0);
        QVERIFY(queue.earliest() >= 0 && queue.earliest() < count);
    }
}

QTEST_APPLESS_MAIN(EventQueueTest)
#include "tst_eventqueue.moc"
