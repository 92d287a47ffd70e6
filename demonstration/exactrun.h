#pragma once

#include "gas/eventdriven.h"
#include "gas/gastally.h"

#include <functional>
#include <memory>

// The gas of a run moved by the event-driven engine from the dialog's discs at some model time
// on: every collision at its instant, reported to the run's tally, and each collision of a
// tracked disc told to the dialog with the disc at the collision. A tick resolves at most
// eventsPerTick events, so that a frame's work is bounded whatever the gas does.
class ExactRun
{
public:
    static constexpr long long eventsPerTick = 20000;

    using TrackedCollision = std::function<void(int disc, const Disc& state)>;
    ExactRun(const DiscSpan& discs, const Box& box, double startSeconds, GasTally& tally,
             const TrackedIndices& tracked, TrackedCollision trackedCollided);

    // Resolves the events up to the model time (s), within the tick's budget.
    EventDrivenGas::Advance advanceTo(double modelSeconds);
    // The model time the gas has reached.
    double time() const { return origin + gas.time(); }
    // Puts every disc's state at the gas's time into the dialog's discs.
    void copyTo(const DiscSpan& discs) const;

private:
    // The tally's reports, and the tracked discs' collisions told on.
    class Observer : public TallyObserver
    {
    public:
        Observer(const ExactRun& run, GasTally& tally);
        void collided(int p, int q, double time) override;

    private:
        void tell(int disc) const;

        const ExactRun& run;
    };

    double origin;
    EventDrivenGas gas;
    TrackedIndices tracked;
    TrackedCollision trackedCollided;
    Observer observer;
};
