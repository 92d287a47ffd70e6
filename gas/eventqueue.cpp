#include "gas/eventqueue.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

// Two times at once, in one vector register, and the lanes where a comparison holds.
typedef double Pair __attribute__((vector_size(16)));
typedef std::int64_t PairMask __attribute__((vector_size(16)));

} // namespace

inline EventQueue::Key EventQueue::keyOf(double time, std::uint32_t disc)
{
    // Plus and minus zero are one time; a positive time gets its sign bit set, a negative one
    // all its bits flipped. A NaN, which no event has, counts as never, so that it names a disc.
    time = time == time ? time + 0.0 : never;
    std::uint64_t bits;
    std::memcpy(&bits, &time, sizeof bits);
    bits ^= std::uint64_t(std::int64_t(bits) >> 63) | signBit;
    return Key(bits) << 64 | disc;
}

// The block's earliest with the time at its place replaced, taken from registers: read back from
// memory just after it is written, the time would stall the block's wider loads.
inline EventQueue::Key EventQueue::earliestOf(const Block& block, std::uint32_t first,
                                              unsigned place, double time)
{
    constexpr unsigned pairs = blockSize / 2;
    const Pair atPlace = {double(place), double(place)};
    Pair t[pairs];
    for (unsigned k = 0; k < pairs; ++k) {
        std::memcpy(&t[k], block.times + 2 * k, sizeof t[k]);
        t[k] = Pair{2.0 * k, 2.0 * k + 1} == atPlace ? Pair{time, time} : t[k];
    }
    Pair earlier[pairs];
    std::copy(t, t + pairs, earlier);
    for (unsigned width = pairs / 2; width >= 1; width /= 2)
        for (unsigned k = 0; k < width; ++k)
            earlier[k] = earlier[k + width] < earlier[k] ? earlier[k + width] : earlier[k];
    const double earliest = std::min(earlier[0][0], earlier[0][1]);
    // No time lies below the earliest: the first not above it is the first equal to it.
    PairMask equal = {0, 0};
    for (unsigned k = 0; k < pairs; ++k)
        equal |= (t[k] <= Pair{earliest, earliest}) &
                 PairMask{std::int64_t(1) << 2 * k, std::int64_t(2) << 2 * k};
    // A NaN equals nothing: the block's first disc is named then, so that the index stays a disc's.
    const std::uint64_t found = std::uint64_t(equal[0] | equal[1]);
    return keyOf(earliest, first + (found ? unsigned(__builtin_ctzll(found)) : 0u));
}

EventQueue::EventQueue(int count)
{
    const int blockCount = (count + int(blockSize) - 1) / int(blockSize);
    while (leafOffset < std::max(blockCount, 1))
        leafOffset *= 2;
    Block unset;
    std::fill(std::begin(unset.times), std::end(unset.times), never);
    blocks.assign(blockCount, unset);
    // The leaves past the blocks, and the root with no discs, hold an index above every disc's,
    // so that they never win.
    nodes.assign(2 * std::size_t(leafOffset), keyOf(never, std::uint32_t(-1)));
    for (int b = 0; b < blockCount; ++b)
        nodes[leafOffset + b] = keyOf(never, std::uint32_t(b) * blockSize);
    for (int node = leafOffset - 1; node >= 1; --node)
        nodes[node] = std::min(nodes[2 * node], nodes[2 * node + 1]);
}

void EventQueue::set(int disc, double time)
{
    const unsigned b = unsigned(disc) / blockSize;
    const unsigned place = unsigned(disc) % blockSize;
    Key current = earliestOf(blocks[b], b * blockSize, place, time);
    blocks[b].times[place] = time;
    // A block whose earliest stays leaves the whole path as it was. Otherwise its earliest is
    // carried up in a register and set against each sibling.
    std::size_t node = std::size_t(leafOffset) + b;
    if (current == nodes[node])
        return;
    nodes[node] = current;
    for (; node > 1; node /= 2) {
        current = std::min(current, nodes[node ^ 1]);
        nodes[node / 2] = current;
    }
}
