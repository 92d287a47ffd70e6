/*
 * Moves the gas with the event-driven engine on its own copy of the discs, which copyTo writes
 * back. The engine's time is zero at origin, so advanceTo subtracts origin from the model time.
 * Collisions go through the observer to the tally and, for tracked discs, on to the callback.
 */
#include "demonstration/exactrun.h"

#include <vector>

namespace {

std::vector<Disc> copyOf(const DiscSpan& discs)
{
    std::vector<Disc> copy(discs.size());
    for (int i = 0; i < discs.size(); ++i)
        copy[i] = discs[i];
    return copy;
}

} // namespace

ExactRun::ExactRun(const DiscSpan& discs, const Box& box, double startSeconds, GasTally& tally,
                   const TrackedIndices& tracked, TrackedCollision trackedCollided)
    : origin(startSeconds), gas(copyOf(discs), box), tracked(tracked),
      trackedCollided(std::move(trackedCollided)), observer(*this, tally)
{}

EventDrivenGas::Advance ExactRun::advanceTo(double modelSeconds)
{
    return gas.advanceTo(modelSeconds - origin, &observer, eventsPerTick);
}

void ExactRun::copyTo(const DiscSpan& discs) const
{
    for (int i = 0; i < discs.size(); ++i) {
        const Disc now = gas.disc(i);
        Disc& d = discs[i];
        d.x = now.x;
        d.y = now.y;
        d.vx = now.vx;
        d.vy = now.vy;
    }
}

// The class declares origin and gas before observer, so both are built when this constructor reads
// them.
ExactRun::Observer::Observer(const ExactRun& run, GasTally& tally)
    : TallyObserver(run.gas, tally, run.origin), run(run)
{}

void ExactRun::Observer::collided(int p, int q, double time)
{
    // The tally hears first, so the callback finds it already told of the collision.
    TallyObserver::collided(p, q, time);
    tell(p);
    tell(q);
}

void ExactRun::Observer::tell(int disc) const
{
    if (disc == run.tracked.first || disc == run.tracked.second)
        run.trackedCollided(disc, gas.disc(disc));
}
