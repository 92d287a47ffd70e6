/*
 * Checks that drawNormal makes normals in pairs: one call advances the seed and returns the cosine
 * value, and the next returns the stored sine without touching the seed.
 */
#include "random/maxwell.h"
#include "replay.h"

#include <QtTest>

// The chain's process-wide spare starts empty: this must be the first normal draw of the process.
class FreshNormalTest : public QObject
{
    Q_OBJECT

private slots:
    void firstDrawsOfTheProcess();
};

void FreshNormalTest::firstDrawsOfTheProcess()
{
    // The count goes from -1 straight to 1; from then on an odd count means that a sine is
    // pending.
    QCOMPARE(normalDrawCount, -1);

    int seed = 987654321;
    Replay replay(seed);
    const Replay::Pair first = replay.pair();

    COMPARE_BITS(drawNormal(seed), first.cosine);
    QCOMPARE(seed, replay.currentState());
    QCOMPARE(normalDrawCount, 1);
    COMPARE_BITS(normalSpare, first.sine);

    const int seedAfterPair = seed;
    COMPARE_BITS(drawNormal(seed), first.sine);
    QCOMPARE(seed, seedAfterPair);
    QCOMPARE(normalDrawCount, 2);

    const Replay::Pair second = replay.pair();
    COMPARE_BITS(drawNormal(seed), second.cosine);
    QCOMPARE(seed, replay.currentState());
    QCOMPARE(normalDrawCount, 3);
}

QTEST_APPLESS_MAIN(FreshNormalTest)
#include "tst_freshnormal.moc"
