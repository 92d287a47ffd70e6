/*
 * Checks drawUniform, which advances the caller's seed in place and returns the new state scaled
 * into (0, 1). Single steps are compared with known states, and long runs with std::minstd_rand0,
 * which follows the same recurrence. The last test feeds seeds congruent to 0 through the whole
 * chain up to a Maxwell speed.
 */
#include "random/maxwell.h"
#include "replay.h"

#include <QtTest>

#include <cmath>
#include <random>

class UniformTest : public QObject
{
    Q_OBJECT

private slots:
    void nextState_data();
    void nextState();
    void firstValueOfSeedOne();
    void tenThousandDrawsFromSeedOne();
    void matchesStandardEngine_data();
    void matchesStandardEngine();
    void degenerateSeedsStillGiveSpeeds_data();
    void degenerateSeedsStillGiveSpeeds();
};

void UniformTest::nextState_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("next");

    QTest::newRow("seed 1") << 1 << 16807;
    // 16807 * 0 - 2836 * 1 is negative and wraps by the modulus.
    QTest::newRow("negative intermediate") << 127773 << 2147480811;
    // 16807 * (m - 1) is -16807 modulo m.
    QTest::newRow("largest state") << 2147483646 << 2147483647 - 16807;
    // Seeds congruent to 0 start from state 1.
    QTest::newRow("zero") << 0 << 16807;
    // This seed is the modulus itself, so it reduces to 0 like the row above.
    QTest::newRow("RAND_MAX") << 2147483647 << 16807;
}

void UniformTest::nextState()
{
    QFETCH(int, seed);
    QFETCH(int, next);

    const double value = drawUniform(seed);
    QCOMPARE(seed, next);
    // The factor is slightly below 1/2147483647, so even the largest state, 2147483646, stays
    // below 1.
    COMPARE_BITS(value, next * 4.656612875e-10);
    QVERIFY(value > 0.0 && value < 1.0);
}

void UniformTest::firstValueOfSeedOne()
{
    int seed = 1;
    // The expected value is rounded to ten digits, hence a tolerance instead of a comparison of
    // bits.
    QVERIFY(std::abs(drawUniform(seed) - 7.826369259e-06) < 1e-15);
}

void UniformTest::tenThousandDrawsFromSeedOne()
{
    int seed = 1;
    for (int i = 0; i < 10000; ++i) {
        drawUniform(seed);
    }
    // The C++ standard names this same value for the 10000th call of a default-seeded
    // minstd_rand0.
    QCOMPARE(seed, 1043618065);
}

void UniformTest::matchesStandardEngine_data()
{
    QTest::addColumn<int>("seed");

    QTest::newRow("1") << 1;
    QTest::newRow("zero") << 0;
    QTest::newRow("RAND_MAX") << 2147483647;
    QTest::newRow("largest state") << 2147483646;
    QTest::newRow("quotient") << 127773;
    QTest::newRow("arbitrary") << 1804289383;
}

void UniformTest::matchesStandardEngine()
{
    QFETCH(int, seed);

    // The standard engine also replaces a seed congruent to 0 by 1, so the zero and RAND_MAX rows
    // need no special case.
    std::minstd_rand0 engine(static_cast<unsigned long>(seed));
    for (int i = 0; i < 100000; ++i) {
        drawUniform(seed);
        const auto expected = static_cast<int>(engine());
        if (seed != expected) {
            QFAIL(qPrintable(
                QString("draw %1: state %2, expected %3").arg(i).arg(seed).arg(expected)));
        }
    }
}

void UniformTest::degenerateSeedsStillGiveSpeeds_data()
{
    QTest::addColumn<int>("seed");

    QTest::newRow("zero") << 0;
    QTest::newRow("RAND_MAX") << 2147483647;
}

// A speed takes three normals, so the first row can leave a sine pending for the second. The
// replay takes over that state, and must do so before drawMaxwellSpeed changes it; a count of -1
// gives -1 % 2 == -1, which means nothing is pending.
void UniformTest::degenerateSeedsStillGiveSpeeds()
{
    QFETCH(int, seed);

    // The chain runs on from state 1, so the speed is the one the replay gives.
    Replay replay(seed, normalDrawCount % 2 == 1, normalSpare);
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double z = replay.normal();
        sum += z * z;
    }
    const double speed = drawMaxwellSpeed(2.0, seed);
    COMPARE_BITS(speed, 2.0 * std::sqrt(sum));
    QCOMPARE(seed, replay.currentState());
    // State 0 would multiply to 0 for ever.
    QVERIFY(seed != 0);
}

QTEST_APPLESS_MAIN(UniformTest)
#include "tst_uniform.moc"
