#pragma once

#include <deque>

// The model's time in a run, and how fast it goes against the clock: each tick brings the
// simulated time that the clock made due and the time the gas was stepped by, which falls
// short where the gas needs more sub-steps than a tick may take.
class ModelClock
{
public:
    // The span of due time over which the rate is measured.
    explicit ModelClock(double windowSeconds = 0) : window(windowSeconds) {}

    void advance(double dueSeconds, double steppedSeconds);
    // Simulated seconds stepped since the clock was made.
    double elapsed() const { return stepped; }
    // Stepped time against due time over the last window of due time; 1 before any is due.
    double rate() const;
    // Whether a whole window has come due, so that the rate does not depend on how the first
    // ticks' remainders fell.
    bool measured() const { return dueInWindow >= window; }

private:
    struct Tick
    {
        double due;
        double stepped;
    };

    double window;
    double stepped = 0;
    double dueInWindow = 0;
    double steppedInWindow = 0;
    std::deque<Tick> recent;
};
