#include "gas/eventqueue.h"

#include <algorithm>
#include <limits>

namespace {

// A mask of all ones for true, of zeros for false.
int maskOf(bool condition)
{
    return -int(condition);
}

// One of two indices by a mask, with no branch to mispredict.
int selectedIndex(int mask, int ifTrue, int ifFalse)
{
    return (ifTrue & mask) | (ifFalse & ~mask);
}

} // namespace

EventQueue::EventQueue(int count)
{
    while (leafOffset < std::max(count, 1))
        leafOffset *= 2;
    nodes.assign(2 * std::size_t(leafOffset), Node{std::numeric_limits<double>::infinity(), -1});
    for (int i = 0; i < count; ++i)
        nodes[leafOffset + i].disc = i;
    for (int node = leafOffset - 1; node >= 1; --node)
        nodes[node] = nodes[2 * node + (nodes[2 * node + 1].time < nodes[2 * node].time)];
}

void EventQueue::set(int disc, double time)
{
    // The path's own entry is carried up in registers and set against each sibling. Which side
    // is earlier is a toss of a coin, so it is chosen by masks rather than a branch; on a tie
    // the left child, of the lower indices, wins.
    unsigned node = unsigned(leafOffset + disc);
    Node current{time, disc};
    nodes[node] = current;
    for (; node > 1; node /= 2) {
        const Node sibling = nodes[node ^ 1];
        const bool siblingOnLeft = node & 1;
        const bool siblingEarlier =
            (sibling.time < current.time) | (siblingOnLeft & (sibling.time == current.time));
        current.disc = selectedIndex(maskOf(siblingEarlier), sibling.disc, current.disc);
        current.time = std::min(current.time, sibling.time);
        nodes[node / 2] = current;
    }
}
