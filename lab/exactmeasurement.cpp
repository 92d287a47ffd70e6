#include "lab/exactmeasurement.h"

#include "gas/eventdriven.h"
#include "lab/speciesrecord.h"

#include <optional>
#include <vector>

namespace {

constexpr long long stepsPerProgress = 256;
// Events resolved between two looks at the interrupt: a few milliseconds of work.
constexpr long long eventsPerLook = 20000;

// Closes the paths of the discs in each collision. A disc's speed changes only in collisions,
// so the distance it travelled is its speed times the time since its last one.
class PathRecorder : public EventObserver
{
public:
    PathRecorder(const EventDrivenGas& gas, const RunParameters& parameters,
                 DistributionRecorder* distributions)
        : gas(gas), distributions(distributions),
          first(0, parameters.countFirst, trackedIndices(parameters).first),
          second(parameters.countFirst, parameters.countSecond, trackedIndices(parameters).second),
          paths(gas.size()), openedAt(gas.size(), 0.0)
    {
        for (int i = 0; i < gas.size(); ++i)
            paths[i].path = FreePath(gas.disc(i));
    }

    void collided(int p, int q, double time) override
    {
        closePath(p, time);
        closePath(q, time);
    }
    void bounced(int, double) override {}

    // The species' books with every disc at the gas's time now, as discs holds them.
    void finish(Measurement& m, const Forecasts& forecasts, const std::vector<Disc>& discs)
    {
        for (int i = 0; i < gas.size(); ++i)
            paths[i].path.advance(gas.time() - openedAt[i]);
        m.first = first.result(forecasts.first, discs, paths);
        m.second = second.result(forecasts.second, discs, paths);
    }

private:
    void closePath(int i, double time)
    {
        paths[i].path.advance(time - openedAt[i]);
        SpeciesRecord& species = first.holds(i) ? first : second;
        if (distributions && paths[i].sampling)
            distributions->pathClosed(&species == &first, paths[i].path.travelled());
        species.closePath(i, paths[i], gas.disc(i));
        openedAt[i] = time;
    }

    const EventDrivenGas& gas;
    DistributionRecorder* distributions;
    SpeciesRecord first;
    SpeciesRecord second;
    std::vector<OpenPath> paths;
    std::vector<double> openedAt; // s, the time each path began
};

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
    PathRecorder recorder(gas, parameters, record);
    // The gas's discs at its time now, for the distributions' samples.
    const auto discsNow = [&] {
        for (int i = 0; i < gas.size(); ++i)
            discs[i] = gas.disc(i);
        return DiscSpan(discs.data(), int(discs.size()));
    };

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
        const double end = double(m.stepsDone + 1) * control.stepSeconds;
        EventDrivenGas::Advance advance = EventDrivenGas::Advance::budgetSpent;
        while (advance == EventDrivenGas::Advance::budgetSpent && !interrupted())
            advance = gas.advanceTo(end, &recorder, eventsPerLook);
        m.stalled = advance == EventDrivenGas::Advance::stalled;
        if (advance != EventDrivenGas::Advance::reached)
            break;
    }
    m.complete = m.stepsDone == control.steps;
    const DiscSpan atEnd = discsNow();
    if (record)
        record->finish(m.stepsDone, atEnd);
    m.kineticTemperature = kineticTemperatureOf(atEnd);
    recorder.finish(m, computeForecasts(parameters, point.box), discs);
    return m;
}

Measurement measureBy(Method method, const RunPoint& point, const RunControl& control)
{
    return method == Method::exact ? measureExactly(point, control) : measure(point, control);
}
