#include "gas/largearray.h"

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
template <typename Records> Records randomCycle(int count)
{
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    std::shuffle(order.begin() + 1, order.end(), std::mt19937(1273));
    Records records(count);
    for (int i = 0; i < count; ++i)
        records[order[i]].next = order[(i + 1) % count];
    return records;
}

} // namespace

// The memory's floor under the engine: the time of one read of a record chosen at random
// among as many as the engine holds for N discs (some 250 bytes a disc, four lines), each read
// waiting for the last, on pages of 4 KiB (huge 0) or on the engine's huge pages (1).
template <typename Records> void chainedReadOf(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(1)) * 4;
    const Records records = randomCycle<Records>(count);
    std::uint32_t at = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            at = records[at].next;
        benchmark::DoNotOptimize(at);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

static void chainedRead(benchmark::State& state)
{
    if (state.range(0) == 0)
        chainedReadOf<std::vector<Record>>(state);
    else
        chainedReadOf<LargeArray<Record>>(state);
}
BENCHMARK(chainedRead)
    ->ArgNames({"huge", "discs"})
    ->ArgsProduct({{0, 1}, {1000, 10000, 100000, 1000000}});
