#pragma once

#include <QString>
#include <QtTest>

#include <cmath>
#include <random>

// An independent replay of the sampler chain: std::minstd_rand0 gives the states of the
// minimal standard generator, and the Box-Muller pairs are rebuilt from its outputs.
class Replay
{
public:
    struct Pair
    {
        double cosine;
        double sine;
    };

    // A spare left by earlier draws of the process is delivered first, as the chain does.
    Replay(int seed, bool sparePending = false, double spare = 0.0)
        : engine(static_cast<unsigned long>(seed)), state(seed), pending(sparePending),
          pendingValue(spare)
    {}

    double uniform()
    {
        state = static_cast<int>(engine());
        return state * 4.656612875e-10;
    }

    Pair pair()
    {
        const double u1 = uniform();
        const double u2 = uniform();
        const double r = std::sqrt(-2.0 * std::log(u1));
        const double theta = 6.283185307179586 * u2;
        return {r * std::cos(theta), r * std::sin(theta)};
    }

    double normal()
    {
        if (pending) {
            pending = false;
            return pendingValue;
        }
        const Pair fresh = pair();
        pending = true;
        pendingValue = fresh.sine;
        return fresh.cosine;
    }

    // The generator state after the last uniform draw.
    int currentState() const { return state; }

private:
    std::minstd_rand0 engine;
    int state;
    bool pending;
    double pendingValue;
};

// Bit-for-bit comparison of two doubles, both shown in full on failure.
#define COMPARE_BITS(actual, expected)                                                             \
    do {                                                                                           \
        const double actualValue = (actual);                                                       \
        const double expectedValue = (expected);                                                   \
        QVERIFY2(actualValue == expectedValue, qPrintable(QString("%1 differs from %2")            \
                                                              .arg(actualValue, 0, 'g', 17)        \
                                                              .arg(expectedValue, 0, 'g', 17)));   \
    } while (false)
