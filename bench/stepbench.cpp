#include "gas/box.h"
#include "gas/constants.h"
#include "gas/pairgrid.h"
#include "gas/runsetup.h"
#include "gas/timestep.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One time step of the model alone, at the form's defaults with the count split evenly.
template <typename Step> void timeStepWith(benchmark::State& state, Step step)
{
    const int count = static_cast<int>(state.range(0));
    const RunParameters parameters{1273, 2, 3, count / 2, 2, 2, count - count / 2};
    const Box box{1000, 800};
    std::vector<Disc> discs(count);
    const DiscSpan span(discs.data(), count);
    setUpDiscs(span, parameters, box, 1273);
    const TrackedIndices tracked = trackedIndices(parameters);

    for (auto _ : state) {
        const StepCollisions collided = step(span, box, frameTime, tracked);
        benchmark::DoNotOptimize(collided);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

// The step as the program runs it.
static void timeStep(benchmark::State& state)
{
    PairGrid grid;
    timeStepWith(state, [&grid](const DiscSpan& discs, const Box& box, double dt,
                                const TrackedIndices& tracked) {
        return advanceDiscs(grid, discs, box, dt, tracked);
    });
}
BENCHMARK(timeStep)->Arg(200)->Arg(700)->Arg(1000)->Unit(benchmark::kMicrosecond);

static void timeStepIndexOrderScan(benchmark::State& state)
{
    timeStepWith(state, advanceDiscsByPairScan);
}
BENCHMARK(timeStepIndexOrderScan)->Arg(200)->Arg(700)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
