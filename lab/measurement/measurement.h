#pragma once

#include "gas/disc.h"
#include "gas/freepathtally.h"
#include "gas/runsetup.h"
#include "lab/measurement/method.h"
#include "lab/measurement/runsetting.h"

#include <atomic>
#include <functional>
#include <vector>

struct Distributions;

// How long and how finely a point is simulated, and from which seed.
struct RunControl
{
    long long steps;
    double stepSeconds; // simulated time of one step
    unsigned int seed;
    // Checked before every step; the run stops when it is set.
    const std::atomic<bool>* interrupted = nullptr;
    // Told the number of steps done, every so many steps.
    std::function<void(long long)> progress = nullptr;
    // Filled with the run's distributions when given.
    Distributions* distributions = nullptr;
    // Only recorded, in the measurement.
    RunSetting setting = {};
};

// What one species showed in a run.
struct SpeciesMeasurement
{
    double forecast; // nm
    // The free paths of every disc of the species from its first collision on: a path runs from
    // one step with a collision of the disc to its next one. The first path from Start, which
    // does not begin at a collision, is left out; the unfinished last one counts with its length
    // so far (see FreePathTally).
    PathStatistics travelled; // the distance moved, sum of |v| dt over the steps between
    PathStatistics straight;  // corner at one collision to corner at the next, the chord
    long long collisions = 0; // steps in which a disc of the species collided, summed over discs
    // The tracked disc's mean distance travelled as the demonstration's plot accumulates it,
    // (sum + current) / (count + 1), the first path from Start included; NaN when the species
    // has no disc.
    double trackedMean;
};

struct Measurement
{
    RunPoint point;
    double stepSeconds;
    unsigned int seed;
    long long stepsDone = 0;
    bool complete = false;
    // The exact engine's discs kept meeting at one instant, so that its time could not advance.
    bool stalled = false;
    SpeciesMeasurement first;
    SpeciesMeasurement second;
    Method method = Method::step;
    int seeds = 1; // runs from successive seeds averaged into this one
    // K, of the whole gas at the end of the run from its mean kinetic energy, kT per disc in
    // two dimensions; the set temperature only where the speeds are drawn physically.
    double kineticTemperature = 0;
    RunSetting setting; // the control's
};

// Sets the point up as Start does from the control's seed alone (the normal sampler's spare
// dropped, so that the result does not depend on the runs before) and runs the demonstration's time
// step on it for the control's number of steps or until it is interrupted.
Measurement measure(const RunPoint& point, const RunControl& control);

// The same from discs already set up: the point's discs, red first. The control's seed is only
// recorded.
Measurement measureDiscs(const RunPoint& point, std::vector<Disc> discs, const RunControl& control);
