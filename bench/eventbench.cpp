#include "gas/box.h"
#include "gas/eventdriven.h"
#include "gas/eventqueue.h"
#include "gas/runsetup.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <malloc.h>
#include <random>
#include <vector>

namespace {

// The bytes the process has allocated and not freed, from the allocator's own count (resident
// memory would hide what it reuses from earlier benchmarks).
double allocatedBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// Simulated time per timed round, about a free flight at the defaults: long enough that bringing
// every disc up to date at its end is a small part of a round.
constexpr double roundSeconds = 1e-9;

// Collisions per second of one core, and the cost of one collision.
void countCollisions(benchmark::State& state, double collisions)
{
    state.counters["collisions_per_s"] =
        benchmark::Counter(collisions, benchmark::Counter::kIsRate);
    // Inverted, the rate is the time of one collision, shown in seconds.
    state.counters["time_per_collision"] =
        benchmark::Counter(collisions, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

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
    countCollisions(state, double(gas.collisions() - before));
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

// N discs at the packing of the defaults (gas 0: radii 3 and 2, half and half, 0.018) or of the
// dense gas (1: radius 10, 0.39), the box grown with N at its proportions: how the cost of a
// collision grows with N. Counter bytes_per_disc is the memory the engine holds over N.
static void eventsAtPacking(benchmark::State& state)
{
    const bool dense = state.range(0) == 1;
    const int count = static_cast<int>(state.range(1));
    const double scale = std::sqrt(count / (dense ? 1000.0 : 700.0));
    const Box box{int(std::lround(1000 * scale)), int(std::lround(800 * scale))};
    const RunParameters parameters{
        1273, 2, dense ? 10 : 3, count / 2, 2, dense ? 10 : 2, count - count / 2};
    std::vector<Disc> discs(count);
    setUpDiscs(DiscSpan(discs.data(), count), parameters, box, 1273);
    const double allocatedBefore = allocatedBytes();
    EventDrivenGas gas(discs, box);
    state.counters["bytes_per_disc"] = (allocatedBytes() - allocatedBefore) / count;

    // Past the start's burst of overlapping pairs, two collisions a disc; each timed round
    // then holds about as many collisions whatever N.
    const double round = roundSeconds * 1000 / count;
    double time = 0;
    while (gas.collisions() < count) {
        time += 10 * round;
        gas.advanceTo(time);
    }
    const long long before = gas.collisions();
    for (auto _ : state) {
        time += round;
        gas.advanceTo(time);
    }
    countCollisions(state, double(gas.collisions() - before));
}
BENCHMARK(eventsAtPacking)
    ->ArgNames({"gas", "discs"})
    ->ArgsProduct({{0, 1}, {1000, 10000, 100000, 1000000}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The queue alone, as the engine uses it: the earliest disc is given a later time, and one
// change in eight goes to another disc, drawn at random. Counter time_per_set.
static void eventQueue(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    // Drawn ahead, so that the loop times the queue alone.
    constexpr int draws = 1 << 16;
    std::mt19937 random(1273);
    std::exponential_distribution<double> delay(1.0);
    std::uniform_int_distribution<int> disc(0, count - 1);
    std::vector<double> delays(draws);
    std::vector<int> others(draws);
    for (int k = 0; k < draws; ++k) {
        delays[k] = delay(random) * count;
        others[k] = disc(random);
    }
    EventQueue queue(count);
    for (int i = 0; i < count; ++i)
        queue.set(i, delays[i % draws]);

    long long sets = 0;
    for (auto _ : state) {
        for (int k = 0; k < draws; ++k) {
            const double now = queue.earliestTime();
            queue.set(queue.earliest(), now + delays[k]);
            if (k % 8 == 0)
                queue.set(others[k], now + delays[(k + 1) % draws]);
        }
        sets += draws + draws / 8;
    }
    state.counters["time_per_set"] =
        benchmark::Counter(double(sets), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(eventQueue)
    ->ArgName("discs")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);
