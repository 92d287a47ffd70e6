/*
 * Times one frame-long step of the gas model, through a pair grid and through a pair scan. Both
 * benchmarks hand their step to timeStepWith with a gas set up from the same arguments. The discs
 * are not reset between iterations, so each step continues from where the last left them.
 */
#include "gas/box.h"
#include "gas/constants.h"
#include "gas/pairgrid.h"
#include "gas/runsetup.h"
#include "gas/timestep.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The form's defaults with the count split evenly.
struct DefaultGas
{
    // An odd count gives its extra disc to the second species: 7 splits into 3 and 4.
    explicit DefaultGas(int count)
        : parameters{1273, 2, 3, count / 2, 2, 2, count - count / 2}, discs(count),
          span(discs.data(), count), tracked(trackedIndices(parameters))
    {
        setUpDiscs(span, parameters, box, 1273);
    }

    // Members initialise in this order: span points into discs, which must therefore come first
    // and never be resized.
    RunParameters parameters;
    Box box{1000, 800};
    std::vector<Disc> discs;
    DiscSpan span;
    TrackedIndices tracked;
};

// One time step of the model alone.
template <typename Step>
void timeStepWith(benchmark::State& state, const DefaultGas& gas, Step step)
{
    for (auto _ : state) {
        const StepCollisions collided = step(gas.span, gas.box, frameTime, gas.tracked);
        benchmark::DoNotOptimize(collided);
        benchmark::ClobberMemory();
    }
    // The reported rate is discs stepped per second, comparable across gas sizes.
    state.SetItemsProcessed(state.iterations() * gas.span.size());
}

} // namespace

// The step as the program runs it, its grid built once for the run.
static void timeStep(benchmark::State& state)
{
    const DefaultGas gas(static_cast<int>(state.range(0)));
    PairGrid grid;
    grid.build(gas.span, gas.box);
    timeStepWith(
        state, gas,
        [&grid](const DiscSpan& discs, const Box& box, double dt, const TrackedIndices& tracked) {
            return advanceDiscs(grid, discs, box, dt, tracked);
        });
}
BENCHMARK(timeStep)->Arg(200)->Arg(700)->Arg(1000)->Unit(benchmark::kMicrosecond);

static void timeStepIndexOrderScan(benchmark::State& state)
{
    // The temporary gas lives until timeStepWith returns.
    timeStepWith(state, DefaultGas(static_cast<int>(state.range(0))), advanceDiscsByPairScan);
}
BENCHMARK(timeStepIndexOrderScan)->Arg(200)->Arg(700)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
