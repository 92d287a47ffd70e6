#include "gas/pairgrid.h"
#include "gas/timestep.h"
#include "lab/options/gaschecks.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The slowest gases the lab tool still runs: each at one of its bounds.
const RunPoint slowestGases[] = {
    // 200,000 discs of radius 1 at a packing of 0.97: 5.0e6 pair tests a step, just under the
    // most run.
    {{1273, 2, 1, 100000, 2, 1, 100000}, {806, 806}},
    // 96,000 discs of radius 1 at a packing of 1.98, near the highest run: 4.9e6 tests.
    {{1273, 2, 1, 48000, 2, 1, 48000}, {390, 390}},
    // One disc of radius 1000 beside 2,200 of radius 1 in a box within its reach: 4.8e6 tests.
    {{1273, 2, 1000, 1, 2, 1, 2200}, {2001, 2001}},
    // The same large disc beside 37,000 small ones in the largest box: 4.9e6 tests, spread over
    // the grid's cells.
    {{1273, 2, 1000, 1, 2, 1, 37000}, {100000, 100000}},
    // 200,000 discs of radius 1 in the largest box, for comparison: a sparse gas.
    {{1273, 2, 1, 100000, 2, 1, 100000}, {100000, 100000}},
};

} // namespace

// One step of the lab tool at its default step, on a gas at the edge of what it runs; its time
// bounds how long an interrupt waits for the step to end.
static void slowestLabStep(benchmark::State& state)
{
    const RunPoint& point = slowestGases[state.range(0)];
    const RunParameters& parameters = point.parameters;
    const int count = parameters.countFirst + parameters.countSecond;
    std::vector<Disc> discs(count);
    const DiscSpan span(discs.data(), count);
    setUpDiscs(span, parameters, point.box, 1);
    const TrackedIndices tracked = trackedIndices(parameters);
    PairGrid grid;
    grid.build(span, point.box);
    for (auto _ : state) {
        const StepCollisions collided = advanceDiscs(grid, span, point.box, 0.068e-9, tracked);
        benchmark::DoNotOptimize(collided);
    }
    state.counters["packing"] = packingFraction(point);
    state.counters["pair_tests"] = pairTestsPerStep(point);
}
BENCHMARK(slowestLabStep)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
