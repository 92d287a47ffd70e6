#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace {

// A record of one cache line, as a disc's motion is.
struct alignas(64) Record
{
    std::uint32_t next;
    char rest[60];
};

// The records linked in one random cycle, so that each read waits for the one before it, as
// an event's disc is known only once the event before it has updated the queue.
std::vector<Record> randomCycle(int count)
{
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    std::shuffle(order.begin() + 1, order.end(), std::mt19937(1273));
    std::vector<Record> records(count);
    for (int i = 0; i < count; ++i)
        records[order[i]].next = order[(i + 1) % count];
    return records;
}

} // namespace

// The memory's floor under the engine: the time of one read of a record chosen at random
// among N, each read waiting for the last, at the engine's records of 10^3 to 10^6 discs.
static void chainedRead(benchmark::State& state)
{
    // Some 250 bytes a disc, as the engine holds: four lines.
    const int count = static_cast<int>(state.range(0)) * 4;
    const std::vector<Record> records = randomCycle(count);
    std::uint32_t at = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            at = records[at].next;
        benchmark::DoNotOptimize(at);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(chainedRead)->ArgName("discs")->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000);
