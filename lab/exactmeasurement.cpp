#include "lab/exactmeasurement.h"

#include "gas/eventdriven.h"

#include <optional>
#include <vector>

namespace {

constexpr long long stepsPerProgress = 256;
// Events resolved between two looks at the interrupt: a few milliseconds of work.
constexpr long long eventsPerLook = 20000;

} // namespace

Measurement measureExactly(const RunPoint& point, const RunControl& control)
{
    const RunParameters& parameters = point.parameters;
    std::vector<Disc> discs = discsFromSeedAlone(point, control.seed);
    EventDrivenGas gas(discs, point.box);
    std::optional<DistributionRecorder> distributions;
    if (control.distributions)
        distributions.emplace(parameters, control.steps, control.stepSeconds,
                              *control.distributions);
    DistributionRecorder* const record = distributions ? &*distributions : nullptr;
    // The gas's discs at its time now, for the distributions' samples.
    const auto discsNow = [&] {
        for (int i = 0; i < gas.size(); ++i)
            discs[i] = gas.disc(i);
        return DiscSpan(discs.data(), int(discs.size()));
    };
    // The paths open where the engine has put the discs, mirrored into the box.
    GasTally tally(parameters, discsNow());
    if (record)
        tally.setPathListener(
            [record](GasTally::Species s, double path) { record->pathClosed(s, path); });
    TallyObserver observer(gas, tally);

    Measurement m{point, control.stepSeconds, control.seed, 0, false, false, {}, {}, Method::exact};
    const auto interrupted = [&] { return control.interrupted && control.interrupted->load(); };
    for (; m.stepsDone < control.steps; ++m.stepsDone) {
        if (record && record->samples(m.stepsDone))
            record->stepDone(m.stepsDone, discsNow());
        if (interrupted())
            break;
        if (control.progress && m.stepsDone % stepsPerProgress == 0)
            control.progress(m.stepsDone);
        // The step's own times, so that the run ends exactly where the step's would; within
        // the step, in budgets of events, so that an interrupt is seen even in a busy one.
        const double end = stepEnd(m.stepsDone, control.stepSeconds);
        EventDrivenGas::Advance advance = EventDrivenGas::Advance::budgetSpent;
        while (advance == EventDrivenGas::Advance::budgetSpent && !interrupted())
            advance = gas.advanceTo(end, &observer, eventsPerLook);
        m.stalled = advance == EventDrivenGas::Advance::stalled;
        if (advance != EventDrivenGas::Advance::reached)
            break;
    }
    m.complete = m.stepsDone == control.steps;
    const DiscSpan now = discsNow();
    if (record)
        record->finish(m.stepsDone, now);
    m.kineticTemperature = kineticTemperatureOf(now);
    const Forecasts forecasts = computeForecasts(parameters, point.box);
    m.first = speciesMeasurement(tally, GasTally::first, forecasts.first, now, gas.time());
    m.second = speciesMeasurement(tally, GasTally::second, forecasts.second, now, gas.time());
    return m;
}

Measurement measureBy(Method method, const RunPoint& point, const RunControl& control)
{
    return method == Method::exact ? measureExactly(point, control) : measure(point, control);
}
