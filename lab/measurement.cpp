/*
 * Simulates one point and measures both species. The discs come from the seed or from the caller;
 * the grid built over them and the tally that gathers paths and collisions are handed to each
 * step. After the last step or an interruption, tally and discs give the results, set beside the
 * point's forecasts.
 */
#include "lab/measurement.h"

#include "gas/pairgrid.h"

#include <limits>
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

    std::unique_ptr<bool[]> collided(new bool[count]());
    GasTally tally(parameters, span);

    Measurement m{point, control.stepSeconds, control.seed, 0, false, false, {}, {}};
    const double dt = control.stepSeconds;
    std::optional<DistributionRecorder> recorder;
    if (control.distributions) {
        recorder.emplace(parameters, control.steps, dt, *control.distributions);
        tally.setPathListener(
            [&recorder](GasTally::Species s, double path) { recorder->pathClosed(s, path); });
    }
    DistributionRecorder* const record = recorder ? &*recorder : nullptr;
    PairGrid grid;
    grid.build(span, point.box);
    for (; m.stepsDone < control.steps; ++m.stepsDone) {
        // The recorder sees the discs before the step, under the number of steps already done, and
        // finish gives it the state at the end. An interruption found at step 300 therefore calls
        // both with 300.
        if (record)
            record->stepDone(m.stepsDone, span);
        if (control.interrupted && control.interrupted->load())
            break;
        if (control.progress && m.stepsDone % stepsPerProgress == 0)
            control.progress(m.stepsDone);
        stepAndTally(grid, span, point.box, dt, stepEnd(m.stepsDone, dt), tracked, collided.get(),
                     tally);
    }
    // An interruption raised during the last step still leaves the run complete, as the flag is
    // read only before a step.
    m.complete = m.stepsDone == control.steps;
    if (record)
        record->finish(m.stepsDone, span);

    const Forecasts forecasts = computeForecasts(parameters, point.box);
    m.kineticTemperature = kineticTemperatureOf(span);
    // stepEnd takes a step's index counted from 0, so the last of 1000 steps is 999.
    const double time = stepEnd(m.stepsDone - 1, dt);
    m.first = speciesMeasurement(tally, GasTally::first, forecasts.first, span, time);
    m.second = speciesMeasurement(tally, GasTally::second, forecasts.second, span, time);
    return m;
}

SpeciesMeasurement speciesMeasurement(GasTally& tally, GasTally::Species s, double forecast,
                                      const DiscSpan& discs, double time)
{
    // A species without discs has no free path to forecast.
    const bool present = tally.tracked(s) >= 0;
    return {present ? forecast : std::numeric_limits<double>::quiet_NaN(), tally.travelled(s, time),
            tally.straight(s, discs), tally.collisions(s), tally.trackedMean(s, time)};
}
