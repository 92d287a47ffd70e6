/*
 * Measures the model's rate over a sliding window of ticks, with running sums that spare rate() a
 * pass over the deque.
 */
#include "demonstration/modelclock.h"

void ModelClock::advance(double dueSeconds, double steppedSeconds)
{
    stepped += steppedSeconds;
    recent.push_back({dueSeconds, steppedSeconds});
    dueInWindow += dueSeconds;
    steppedInWindow += steppedSeconds;
    // The oldest ticks leave while the rest still cover the window.
    while (recent.size() > 1 && dueInWindow - recent.front().due >= window) {
        // With a window of 1 and ticks of 0.4, the fourth makes 1.6 and the first leaves, since
        // 1.2 remain.
        dueInWindow -= recent.front().due;
        steppedInWindow -= recent.front().stepped;
        recent.pop_front();
    }
}

double ModelClock::rate() const
{
    return dueInWindow > 0 ? steppedInWindow / dueInWindow : 1.0;
}
