#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// The earliest of one pending time per disc. The discs' times lie in blocks of one cache line,
// and a complete binary tree over the blocks keeps the earliest: leaf b holds block b's, each
// node above the earlier of its two children. A change of one disc scans its block and climbs
// one path, and the earliest is read at the root.
class EventQueue
{
public:
    // Discs 0 to count - 1, each with no event yet (an infinite time).
    explicit EventQueue(int count = 0);

    // Gives the disc its next event's time, in place of the one it had.
    void set(int disc, double time);

    // The disc of the earliest time, the lowest index among equal ones; -1 with no discs.
    int earliest() const { return int(std::uint32_t(nodes[1])); }
    double earliestTime() const { return timeOf(nodes[1]); }

private:
    static constexpr unsigned blockSize = 8;

    struct alignas(blockSize * sizeof(double)) Block
    {
        double times[blockSize];
    };

    // A time's bits, ordered as unsigned integers as the times are, above a disc's index, so
    // that the earlier of two is the smaller key, and on equal times the one of the lower index.
    __extension__ typedef unsigned __int128 Key;

    static constexpr std::uint64_t signBit = std::uint64_t(1) << 63;
    static Key keyOf(double time, std::uint32_t disc);
    static double timeOf(Key key)
    {
        const auto ordered = std::uint64_t(key >> 64);
        const std::uint64_t bits =
            ordered ^ (std::uint64_t(std::int64_t(~ordered) >> 63) | signBit);
        double time;
        std::memcpy(&time, &bits, sizeof time);
        return time;
    }
    static Key earliestOf(const Block& block, std::uint32_t first, unsigned place, double time);

    std::vector<Block> blocks;
    int leafOffset = 1; // block b's leaf at leafOffset + b
    std::vector<Key> nodes;
};
