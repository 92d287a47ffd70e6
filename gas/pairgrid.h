#pragma once

#include "gas/box.h"
#include "gas/celllists.h"
#include "gas/discspan.h"

// A uniform grid of disc centres over the box that finds the same partner as findPartner
// without testing every pair. Cells are wider than any sum of two radii, so every disc that can
// touch a given one lies in its own cell or one of the eight around it; discs outside the box
// are kept in the border cells. Built once for a run, it is kept current disc by disc as the
// discs move.
class PairGrid
{
public:
    // Files every disc under the cell of its centre now.
    void build(const DiscSpan& discs, const Box& box);
    // Files disc i anew after it has moved.
    void update(const DiscSpan& discs, int i);
    // The first disc in index order, other than discs[i], that overlaps and approaches it;
    // -1 if there is none. Expects every disc filed where it is now.
    int findPartner(const DiscSpan& discs, int i) const;

    // The width of a cell, nm, for discCount discs of at most largestRadius in the box.
    static double cellSize(double largestRadius, int discCount, const Box& box);

private:
    int cellOf(const Disc& d) const;

    double cellsPerUnit = 1;
    int columns = 1;
    int rows = 1;
    CellLists lists;
};
