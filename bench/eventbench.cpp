#include "gas/box.h"
#include "gas/eventdriven.h"
#include "gas/runsetup.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Simulated time per timed round, about a free flight at the defaults: long enough that bringing
// every disc up to date at its end is a small part of a round.
constexpr double roundSeconds = 1e-9;

// The engine on the set-up's state of one gas: collisions per second of one core, and the cost
// of one collision.
void collideFor(benchmark::State& state, const RunParameters& parameters, const Box& box)
{
    std::vector<Disc> discs(parameters.countFirst + parameters.countSecond);
    setUpDiscs(DiscSpan(discs.data(), int(discs.size())), parameters, box, 1273);
    EventDrivenGas gas(discs, box);
    // Past the start's burst of overlapping pairs.
    gas.advanceTo(2 * roundSeconds);

    const long long before = gas.collisions();
    double time = gas.time();
    for (auto _ : state) {
        time += roundSeconds;
        gas.advanceTo(time);
    }
    const double collisions = double(gas.collisions() - before);
    state.counters["collisions_per_s"] =
        benchmark::Counter(collisions, benchmark::Counter::kIsRate);
    // Inverted, the rate is the time of one collision, shown in seconds.
    state.counters["time_per_collision"] =
        benchmark::Counter(collisions, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

// The form's defaults: 350 + 350 discs of radius 3 and 2 in 1000 x 800.
static void eventsDefaultGas(benchmark::State& state)
{
    collideFor(state, {1273, 2, 3, 350, 2, 2, 350}, {1000, 800});
}
BENCHMARK(eventsDefaultGas)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// 500 + 500 discs of radius 10 in the same box, a packing of 0.39.
static void eventsDenseGas(benchmark::State& state)
{
    collideFor(state, {1273, 2, 10, 500, 2, 10, 500}, {1000, 800});
}
BENCHMARK(eventsDenseGas)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// N discs at the default gas's density: the box grows with N at its proportions.
static void eventsAtDefaultDensity(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const double scale = std::sqrt(count / 700.0);
    collideFor(state, {1273, 2, 3, count / 2, 2, 2, count - count / 2},
               {int(std::lround(1000 * scale)), int(std::lround(800 * scale))});
}
BENCHMARK(eventsAtDefaultDensity)
    ->Arg(200)
    ->Arg(700)
    ->Arg(2000)
    ->Arg(7000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
