#include "lab/measurement.h"

#include "gas/pairgrid.h"
#include "gas/runningfreepath.h"
#include "gas/timestep.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr long long stepsPerProgress = 256;

// A disc's path since its last collision.
struct OpenPath
{
    Corner lastCollision;  // its corner then
    double travelled = 0;  // nm moved since
    double speed = 0;      // nm/s, changed only by collisions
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

    void closePath(int i, OpenPath& path, const Disc& disc)
    {
        const double line = distanceFrom(path.lastCollision, disc);
        if (path.sampling) {
            travelled.addCompleted(i - offset, path.travelled);
            straight.addCompleted(i - offset, line);
        }
        if (i == tracked)
            trackedPaths.registerCollision(line);
        ++collisions;
    }

    // Closes the books at the end of the run.
    SpeciesMeasurement result(double forecast, const std::vector<Disc>& discs,
                              const std::vector<OpenPath>& paths)
    {
        for (int i = offset; i < offset + count; ++i) {
            if (paths[i].sampling) {
                travelled.addUnfinished(i - offset, paths[i].travelled);
                straight.addUnfinished(i - offset, distanceFrom(paths[i].lastCollision, discs[i]));
            }
        }
        double trackedMean = std::numeric_limits<double>::quiet_NaN();
        if (tracked >= 0) {
            trackedPaths.setCurrentPath(distanceFrom(paths[tracked].lastCollision, discs[tracked]));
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
    setUpDiscsFromSeedAlone(DiscSpan(discs.data(), int(discs.size())), parameters, point.box,
                            control.seed);
    return measureDiscs(point, std::move(discs), control);
}

Measurement measureDiscs(const RunPoint& point, std::vector<Disc> discs, const RunControl& control)
{
    const RunParameters& parameters = point.parameters;
    const int count = int(discs.size());
    const DiscSpan span(discs.data(), count);
    const TrackedIndices tracked = trackedIndices(parameters);

    std::vector<OpenPath> paths(count);
    for (int i = 0; i < count; ++i) {
        paths[i].lastCollision = cornerOf(discs[i]);
        paths[i].speed = std::hypot(discs[i].vx, discs[i].vy);
    }
    std::unique_ptr<bool[]> collided(new bool[count]());
    SpeciesRecord first(0, parameters.countFirst, tracked.first);
    SpeciesRecord second(parameters.countFirst, parameters.countSecond, tracked.second);

    Measurement m{point, control.stepSeconds, control.seed, 0, false, 1, {}, {}};
    const double dt = control.stepSeconds;
    std::optional<DistributionRecorder> recorder;
    if (control.distributions)
        recorder.emplace(parameters, control.steps, dt, *control.distributions);
    DistributionRecorder* const record = recorder ? &*recorder : nullptr;
    PairGrid grid;
    for (; m.stepsDone < control.steps; ++m.stepsDone) {
        if (record)
            record->stepDone(m.stepsDone, span);
        if (control.interrupted && control.interrupted->load())
            break;
        if (control.progress && m.stepsDone % stepsPerProgress == 0)
            control.progress(m.stepsDone);
        advanceDiscs(grid, span, point.box, dt, tracked, collided.get());
        for (int i = 0; i < count; ++i) {
            OpenPath& path = paths[i];
            // A disc struck as an earlier disc's partner has in fact moved at its new speed in
            // this step; the speed it came in with is the one its path had.
            path.travelled += path.speed * dt;
            if (!collided[i])
                continue;
            collided[i] = false;
            const Disc& disc = discs[i];
            SpeciesRecord& species = first.holds(i) ? first : second;
            if (record && path.sampling)
                record->pathClosed(&species == &first, path.travelled);
            species.closePath(i, path, disc);
            path = OpenPath{cornerOf(disc), 0, std::hypot(disc.vx, disc.vy), true};
        }
    }
    m.complete = m.stepsDone == control.steps;
    if (record)
        record->finish(m.stepsDone, span);

    // A species without discs has no free path to forecast.
    const Forecasts forecasts = computeForecasts(parameters, point.box);
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    m.first = first.result(parameters.countFirst > 0 ? forecasts.first : none, discs, paths);
    m.second = second.result(parameters.countSecond > 0 ? forecasts.second : none, discs, paths);
    return m;
}
