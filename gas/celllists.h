#pragma once

#include <cstddef>
#include <vector>

// The cell of a position along one axis of cellCount cells, given in cells from the first
// one's start: everything before the first cell is in it, everything past the last one in that
// (NaN included). Clamping keeps neighbours neighbours.
inline int clampedCell(double cells, int cellCount)
{
    if (!(cells >= 0))
        return 0;
    if (cells >= cellCount - 1)
        return cellCount - 1;
    // Truncation is the floor here, since the value is not negative.
    return static_cast<int>(cells);
}

// Discs filed by cell of a grid: each cell's discs form a list threaded through arrays indexed
// by disc, linked both ways, so that a disc is filed anew in constant time and a cell's discs
// are walked without a search. The buffers grow only with the numbers of cells and discs.
class CellLists
{
public:
    // Empties cellCount cells for discCount discs, none of them filed yet.
    void reset(int cellCount, int discCount)
    {
        heads.assign(static_cast<std::size_t>(cellCount), -1);
        next.resize(static_cast<std::size_t>(discCount));
        previous.resize(static_cast<std::size_t>(discCount));
        cells.resize(static_cast<std::size_t>(discCount));
    }

    // Files a disc not filed yet under cell.
    void insert(int disc, int cell)
    {
        cells[disc] = cell;
        previous[disc] = -1;
        next[disc] = heads[cell];
        if (next[disc] >= 0)
            previous[next[disc]] = disc;
        heads[cell] = disc;
    }

    // Files a filed disc under cell, where it is not there already.
    void move(int disc, int cell)
    {
        if (cells[disc] == cell)
            return;
        remove(disc);
        insert(disc, cell);
    }

    // The first disc of a cell, and the disc after a disc in its cell; -1 at the end.
    int first(int cell) const { return heads[cell]; }
    int after(int disc) const { return next[disc]; }

private:
    void remove(int disc)
    {
        if (previous[disc] >= 0)
            next[previous[disc]] = next[disc];
        else
            heads[cells[disc]] = next[disc];
        if (next[disc] >= 0)
            previous[next[disc]] = previous[disc];
    }

    std::vector<int> heads; // first disc of each cell, -1 when empty
    std::vector<int> next;  // next disc of the same cell, -1 at its end
    std::vector<int> previous;
    std::vector<int> cells; // each disc's cell
};
