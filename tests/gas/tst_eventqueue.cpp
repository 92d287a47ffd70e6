#include "gas/eventqueue.h"

#include <QTest>

#include <limits>
#include <random>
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

    // Counts on either side of a power of two, so that the tree has unused leaves; few distinct
    // times, so that ties are common, or many, so that they are rare.
    QTest::newRow("1 disc") << 1 << 4;
    QTest::newRow("2 discs") << 2 << 4;
    QTest::newRow("5 discs, many ties") << 5 << 3;
    QTest::newRow("64 discs") << 64 << 1000000;
    QTest::newRow("65 discs, many ties") << 65 << 8;
    QTest::newRow("1000 discs") << 1000 << 1000000;
    QTest::newRow("1000 discs, many ties") << 1000 << 20;
}

void EventQueueTest::matchesAScanOverRandomChanges()
{
    QFETCH(int, count);
    QFETCH(int, distinctTimes);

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
        const double t = drawn >= distinctTimes ? never : drawn * 0.25;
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

QTEST_APPLESS_MAIN(EventQueueTest)
#include "tst_eventqueue.moc"
