#include "lab/measurement.h"

#include "gas/freepath.h"
#include "gas/pairgrid.h"
#include "gas/timestep.h"
#include "lab/speciesrecord.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr long long stepsPerProgress = 256;

} // namespace

Measurement measure(const RunPoint& point, const RunControl& control)
{
    return measureDiscs(point, discsFromSeedAlone(point, control.seed), control);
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

    Measurement m{point, control.stepSeconds, control.seed, 0, false, false, {}, {}};
    const double dt = control.stepSeconds;
    std::optional<DistributionRecorder> recorder;
    if (control.distributions)
        recorder.emplace(parameters, control.steps, dt, *control.distributions);
    DistributionRecorder* const record = recorder ? &*recorder : nullptr;
    PairGrid grid;
    grid.build(span, point.box);
    for (; m.stepsDone < control.steps; ++m.stepsDone) {
        if (record)
            record->stepDone(m.stepsDone, span);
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
            SpeciesRecord& species = first.holds(i) ? first : second;
            if (record && paths[i].sampling)
                record->pathClosed(&species == &first, paths[i].path.travelled());
            species.closePath(i, paths[i], discs[i]);
        }
    }
    m.complete = m.stepsDone == control.steps;
    if (record)
        record->finish(m.stepsDone, span);

    const Forecasts forecasts = computeForecasts(parameters, point.box);
    m.kineticTemperature = kineticTemperatureOf(span);
    m.first = first.result(forecasts.first, discs, paths);
    m.second = second.result(forecasts.second, discs, paths);
    return m;
}
