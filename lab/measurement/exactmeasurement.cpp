#include "lab/measurement/exactmeasurement.h"

#include "gas/eventdriven.h"
#include "lab/measurement/runloop.h"

#include <vector>

namespace {

// Events resolved between two looks at the interrupt: a few milliseconds of work.
constexpr long long eventsPerLook = 20000;

} // namespace

Measurement measureExactly(const RunPoint& point, const RunControl& control)
{
    std::vector<Disc> discs = discsFromSeedAlone(point, control.seed);
    EventDrivenGas gas(discs, point.box);
    // The gas's discs at its time now.
    const auto discsNow = [&] {
        for (int i = 0; i < gas.size(); ++i)
            discs[i] = gas.disc(i);
        return DiscSpan(discs.data(), int(discs.size()));
    };
    // The paths open where the engine has put the discs, mirrored into the box.
    GasTally tally(point.parameters, discsNow());
    TallyObserver observer(gas, tally);
    bool stalled = false;
    // The step's own times, so that the run ends exactly where the step's would; within the
    // step, in budgets of events, so that an interrupt is seen even in a busy one.
    const auto step = [&](long long k) {
        const double end = stepEnd(k, control.stepSeconds);
        EventDrivenGas::Advance advance = EventDrivenGas::Advance::budgetSpent;
        while (advance == EventDrivenGas::Advance::budgetSpent &&
               !(control.interrupted && control.interrupted->load()))
            advance = gas.advanceTo(end, &observer, eventsPerLook);
        stalled = advance == EventDrivenGas::Advance::stalled;
        return advance == EventDrivenGas::Advance::reached;
    };
    Measurement m = runSteps(point, control, Method::exact, tally,
                             {discsNow, step, [&gas](long long) { return gas.time(); }});
    m.stalled = stalled;
    return m;
}
