#include "lab/measurement.h"

#include "gas/freepath.h"
#include "gas/pairgrid.h"
#include "gas/runningfreepath.h"
#include "gas/timestep.h"

#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr long long stepsPerProgress = 256;

// A disc's path since its last collision.
struct OpenPath
{
    FreePath path;
    bool sampling = false; // the path began at a collision
};

// The bookkeeping of one species: discs [offset, offset + count) of the array.
class SpeciesRecord
{
public:
    SpeciesRecord(int offset, int count, int tracked)
        : offset(offset), count(count), tracked(tracked), travelled(count), straight(count)
    {}

    bool holds(int i) const { return i >= offset && i < offset + count; }

    void closePath(int i, OpenPath& open, const Disc& disc)
    {
        if (open.sampling) {
            travelled.addCompleted(i - offset, open.path.travelled());
            straight.addCompleted(i - offset, open.path.straight(disc));
        }
        if (i == tracked)
            trackedPaths.registerCollision(open.path.travelled());
        open.path.close(disc);
        open.sampling = true;
        ++collisions;
    }

    // Closes the books at the end of the run.
    SpeciesMeasurement result(double forecast, const std::vector<Disc>& discs,
                              const std::vector<OpenPath>& paths)
    {
        for (int i = offset; i < offset + count; ++i) {
            if (paths[i].sampling) {
                travelled.addUnfinished(i - offset, paths[i].path.travelled());
                straight.addUnfinished(i - offset, paths[i].path.straight(discs[i]));
            }
        }
        double trackedMean = std::numeric_limits<double>::quiet_NaN();
        if (tracked >= 0) {
            trackedPaths.setCurrentPath(paths[tracked].path.travelled());
            trackedMean = trackedPaths.mean();
        }
        return {forecast, travelled.statistics(), straight.statistics(), collisions, trackedMean};
    }

private:
    int offset;
    int count;
    int tracked;
    FreePathTally travelled;
    FreePathTally straight;
    long long collisions = 0;
    // The tracked disc's paths as the demonstration's plot gathers them.
    RunningFreePath trackedPaths;
};

} // namespace

Measurement measure(const RunPoint& point, const RunControl& control)
{
    const RunParameters& parameters = point.parameters;
    std::vector<Disc> discs(parameters.countFirst + parameters.countSecond);
    setUpDiscs(DiscSpan(discs.data(), int(discs.size())), parameters, point.box, control.seed);
    return measureDiscs(point, std::move(discs), control);
}

Measurement measureDiscs(const RunPoint& point, std::vector<Disc> discs, const RunControl& control)
{
    const RunParameters& parameters = point.parameters;
    const int count = int(discs.size());
    const DiscSpan span(discs.data(), count);
    const TrackedIndices tracked = trackedIndices(parameters);

    std::vector<OpenPath> paths(count);
    for (int i = 0; i < count; ++i)
        paths[i].path = FreePath(discs[i]);
    std::unique_ptr<bool[]> collided(new bool[count]());
    SpeciesRecord first(0, parameters.countFirst, tracked.first);
    SpeciesRecord second(parameters.countFirst, parameters.countSecond, tracked.second);

    Measurement m{point, control.stepSeconds, control.seed, 0, false, {}, {}};
    const double dt = control.stepSeconds;
    PairGrid grid;
    for (; m.stepsDone < control.steps; ++m.stepsDone) {
        if (control.interrupted && control.interrupted->load())
            break;
        if (control.progress && m.stepsDone % stepsPerProgress == 0)
            control.progress(m.stepsDone);
        advanceDiscs(grid, span, point.box, dt, tracked, collided.get());
        for (int i = 0; i < count; ++i) {
            // A disc struck as an earlier disc's partner has in fact moved at its new speed in
            // this step; the speed it came in with is the one its path had.
            paths[i].path.advance(dt);
            if (!collided[i])
                continue;
            collided[i] = false;
            (first.holds(i) ? first : second).closePath(i, paths[i], discs[i]);
        }
    }
    m.complete = m.stepsDone == control.steps;

    const Forecasts forecasts = computeForecasts(parameters, point.box);
    m.first = first.result(forecasts.first, discs, paths);
    m.second = second.result(forecasts.second, discs, paths);
    return m;
}
