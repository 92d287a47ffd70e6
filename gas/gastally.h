#pragma once

#include "gas/discspan.h"
#include "gas/eventdriven.h"
#include "gas/freepath.h"
#include "gas/freepathtally.h"
#include "gas/runningfreepath.h"
#include "gas/runsetup.h"
#include "gas/species.h"
#include "gas/timestep.h"

#include <functional>
#include <vector>

class PairGrid;

// The free paths of every disc of a run, per species, however the gas is moved: the step and
// the event-driven engine both report each disc's collisions here (closePath), and the dialog
// and the lab tool read the same books. A path runs from one collision of a disc to its next;
// the first path from the start, which does not begin at a collision, is left out of the
// species' statistics, and a disc's open path counts with its length so far (see
// FreePathTally). Only collisions change a disc's speed, so the length of a path is the speed
// it opened with times the time since it opened, wall bounces included.
class GasTally
{
public:
    using Species = ::Species;
    static constexpr Species first = Species::first;
    static constexpr Species second = Species::second;

    // Opens every disc's first path at time 0 where the disc is.
    GasTally(const RunParameters& parameters, const DiscSpan& discs);

    // Disc i collided at the time (s); disc is its state just after. Closes its path there and
    // opens the next one at its new speed. Returns the length travelled of the closed path.
    double closePath(int i, const Disc& disc, double time);
    // Told the length of every closed path that began at a collision, and its species.
    void setPathListener(std::function<void(Species, double)> listener)
    {
        pathClosed = std::move(listener);
    }

    // The length the disc's open path has travelled by the time.
    double openPath(int i, double time) const;
    // The length of the path the disc's last collision closed; 0 before it has collided.
    double lastClosedPath(int i) const { return paths[i].lastClosed; }
    // Every disc of the species from its first collision on, open paths counted up to the time.
    PathStatistics travelled(Species s, double time);
    // The straight lines from each disc's corner at one collision to its corner at the next;
    // the open ones end at the discs as given.
    PathStatistics straight(Species s, const DiscSpan& discs);
    // Collisions of the species' discs, each disc's collision counted.
    long long collisions(Species s) const { return books[indexOf(s)].collisions; }
    // The tracked disc's mean as the graph gathers it, (sum + open) / (count + 1), its first
    // path from the start included; NaN where the species has no disc.
    double trackedMean(Species s, double time) const;
    int tracked(Species s) const { return books[indexOf(s)].tracked; }

private:
    struct OpenPath
    {
        FreePath path;
        double openedAt = 0;   // s
        double lastClosed = 0; // nm
        bool sampling = false; // the path began at a collision
    };
    struct Book
    {
        Book(int offset, int count, int tracked)
            : offset(offset), count(count), tracked(tracked), travelled(count), straight(count)
        {}

        int offset;
        int count;
        int tracked;
        FreePathTally travelled;
        FreePathTally straight;
        long long collisions = 0;
        RunningFreePath trackedPaths;
    };
    Species speciesOf(int i) const { return i < books[indexOf(second)].offset ? first : second; }

    std::vector<OpenPath> paths;
    Book books[2];
    std::function<void(Species, double)> pathClosed;
};

// The end of a step counted from 0, in simulated seconds: the time of the collisions it finds.
inline double stepEnd(long long step, double stepSeconds)
{
    return double(step + 1) * stepSeconds;
}

// One step of the gas (advanceDiscs) that ends at the time (s), with every disc that collided in
// it reported to the tally at that time, in its state at the end of the step: a disc struck as
// an earlier disc's partner has moved on at its new speed in the step. collidedScratch holds a
// flag per disc, all false between steps.
StepCollisions stepAndTally(PairGrid& grid, const DiscSpan& discs, const Box& box, double dt,
                            double timeAfter, const TrackedIndices& tracked, bool* collidedScratch,
                            GasTally& tally);

// Reports the engine's collisions to the tally, each disc at its state at the collision; the
// engine's time 0 is the tally's time origin (s).
class TallyObserver : public EventObserver
{
public:
    TallyObserver(const EventDrivenGas& gas, GasTally& tally, double origin = 0)
        : gas(gas), tally(tally), origin(origin)
    {}

    void collided(int p, int q, double time) override;
    void bounced(int, double) override {}

protected:
    const EventDrivenGas& gas;
    GasTally& tally;
    double origin;
};
