#pragma once

#include "gas/box.h"
#include "gas/discspan.h"

#include <vector>

// A uniform grid of disc centres over the box that finds the same partner as findPartner
// without testing every pair. Cells are wider than any sum of two radii, so every disc that can
// touch a given one lies in its own cell or one of the eight around it; discs outside the box
// are kept in the border cells. The buffers are kept from step to step and grow only with the
// number of discs or cells.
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

private:
    int cellOf(const Disc& d) const;
    void link(int i, int cell);
    void unlink(int i);

    double cellsPerUnit = 1;
    int columns = 1;
    int rows = 1;
    std::vector<int> heads; // first disc of each cell, -1 when empty
    std::vector<int> next;  // next disc of the same cell, -1 at its end
    std::vector<int> previous;
    std::vector<int> cells; // each disc's cell
};
