#pragma once

#include "gas/largearray.h"

#include <vector>

// The earliest of one pending time per disc, kept as a complete binary tree: leaf i holds disc
// i's time and each node above holds the earlier of its two children, so that a change of one
// disc climbs one path and the earliest is read at the root.
class EventQueue
{
public:
    // Discs 0 to count - 1, each with no event yet (an infinite time).
    explicit EventQueue(int count = 0);

    // Gives the disc its next event's time, in place of the one it had.
    void set(int disc, double time);

    // The disc of the earliest time, the lowest index among equal ones; -1 with no discs.
    int earliest() const { return nodes[1].disc; }
    double earliestTime() const { return nodes[1].time; }

private:
    struct Node
    {
        double time;
        int disc;
    };

    int leafOffset = 1; // leaf i at leafOffset + i
    LargeArray<Node> nodes;
};
