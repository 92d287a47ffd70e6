/*
 * Runs a gas step by step and turns the tally of its collisions into a Measurement. measure draws
 * the discs, measureDiscs wraps the time step in a RunMotion, and runSteps drives any such motion,
 * knowing the gas only through its three callbacks. Those callbacks refer to the discs, grid and
 * tally on the stack of measureDiscs, so they are good only during its call.
 */
#include "lab/measurement/measurement.h"

#include "gas/pairgrid.h"
#include "lab/measurement/distributions.h"
#include "lab/measurement/runloop.h"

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

// The discs are taken by value because the steps move them in place; span points into the vector,
// which must therefore not be resized during the run.
Measurement measureDiscs(const RunPoint& point, std::vector<Disc> discs, const RunControl& control)
{
    const int count = int(discs.size());
    const DiscSpan span(discs.data(), count);
    const TrackedIndices tracked = trackedIndices(point.parameters);
    // The trailing parentheses start each flag as false.
    std::unique_ptr<bool[]> collided(new bool[count]());
    GasTally tally(point.parameters, span);
    PairGrid grid;
    grid.build(span, point.box);
    const double dt = control.stepSeconds;
    const auto step = [&](long long k) {
        stepAndTally(grid, span, point.box, dt, stepEnd(k, dt), tracked, collided.get(), tally);
        return true;
    };
    // stepEnd takes a step's number, counted from 0, so the time after n steps is the end of step
    // n - 1.
    return runSteps(point, control, Method::step, tally,
                    {[span] { return span; }, step,
                     [dt](long long stepsDone) { return stepEnd(stepsDone - 1, dt); }});
}

Measurement runSteps(const RunPoint& point, const RunControl& control, Method method,
                     GasTally& tally, const RunMotion& motion)
{
    const RunParameters& parameters = point.parameters;
    std::optional<DistributionRecorder> recorder;
    if (control.distributions) {
        recorder.emplace(parameters, control.steps, control.stepSeconds, *control.distributions);
        tally.setPathListener(
            [&recorder](GasTally::Species s, double path) { recorder->pathClosed(s, path); });
    }
    Measurement m{};
    m.point = point;
    m.stepSeconds = control.stepSeconds;
    m.seed = control.seed;
    m.method = method;
    m.setting = control.setting;
    // stepsDone is both the count done and the number of the next step. Each break leaves before
    // the increment, so a step that returned false is not counted and the run is not complete.
    for (; m.stepsDone < control.steps; ++m.stepsDone) {
        // The discs are gathered only for a sample, which the exact engine has to copy out.
        if (recorder && recorder->samples(m.stepsDone))
            recorder->stepDone(m.stepsDone, motion.discs());
        if (control.interrupted && control.interrupted->load())
            break;
        if (control.progress && m.stepsDone % stepsPerProgress == 0)
            control.progress(m.stepsDone);
        if (!motion.step(m.stepsDone))
            break;
    }
    // No path closes after the loop, and the recorder lives no longer than this call.
    tally.setPathListener(nullptr);
    m.complete = m.stepsDone == control.steps;
    const DiscSpan now = motion.discs();
    if (recorder)
        recorder->finish(m.stepsDone, now);
    m.kineticTemperature = kineticTemperatureOf(now);
    const Forecasts forecasts = computeForecasts(parameters, point.box);
    const double time = motion.timeAfter(m.stepsDone);
    m.first = speciesMeasurement(tally, GasTally::first, forecasts.first, now, time);
    m.second = speciesMeasurement(tally, GasTally::second, forecasts.second, now, time);
    return m;
}

SpeciesMeasurement speciesMeasurement(GasTally& tally, GasTally::Species s, double forecast,
                                      const DiscSpan& discs, double time)
{
    // A species without discs has no free path to forecast.
    const bool present = tally.tracked(s) >= 0;
    // A negative tracked index marks a species without discs; NaN then keeps its forecast out of
    // later means.
    return {present ? forecast : std::numeric_limits<double>::quiet_NaN(), tally.travelled(s, time),
            tally.straight(s, discs), tally.collisions(s), tally.trackedMean(s, time)};
}
