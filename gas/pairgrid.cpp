#include "gas/pairgrid.h"

#include "gas/collision.h"

#include <algorithm>
#include <cmath>

namespace {

// A cell is wider than two of the largest radii by this margin (nm), far above any rounding of
// the centres, so that discs in contact always lie in neighbouring cells.
constexpr double cellMargin = 1;

// Cells no finer than this many to a disc: the grid is reset cell by cell at every build, and
// a sparse gas of small discs would otherwise spend its build on empty cells.
constexpr double cellsPerDiscAtMost = 64;

} // namespace

void PairGrid::build(const DiscSpan& discs, const Box& box)
{
    const int count = discs.size();
    double largestRadius = 0;
    for (int i = 0; i < count; ++i)
        largestRadius = std::max(largestRadius, discs[i].radius);
    const double size = cellSize(largestRadius, count, box);
    cellsPerUnit = 1 / size;
    columns = std::max(1, static_cast<int>(std::ceil(box.width / size)));
    rows = std::max(1, static_cast<int>(std::ceil(box.height / size)));

    lists.reset(columns * rows, count);
    for (int i = 0; i < count; ++i)
        lists.insert(i, cellOf(discs[i]));
}

double PairGrid::cellSize(double largestRadius, int discCount, const Box& box)
{
    const double area = double(box.width) * box.height;
    return std::max(2 * largestRadius + cellMargin,
                    std::sqrt(area / (cellsPerDiscAtMost * std::max(discCount, 1))));
}

void PairGrid::update(const DiscSpan& discs, int i)
{
    lists.move(i, cellOf(discs[i]));
}

int PairGrid::findPartner(const DiscSpan& discs, int i) const
{
    const Disc& p = discs[i];
    const int column = clampedCell((p.x + p.radius) * cellsPerUnit, columns);
    const int row = clampedCell((p.y + p.radius) * cellsPerUnit, rows);
    // Every candidate is tested, so the least index that passes is the reference's first.
    int partner = -1;
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, rows - 1); ++r) {
        for (int c = std::max(column - 1, 0); c <= std::min(column + 1, columns - 1); ++c) {
            for (int k = lists.first(r * columns + c); k >= 0; k = lists.after(k)) {
                if (k != i && (partner < 0 || k < partner) && overlapping(p, discs[k]) &&
                    approaching(p, discs[k]))
                    partner = k;
            }
        }
    }
    return partner;
}

int PairGrid::cellOf(const Disc& p) const
{
    return clampedCell((p.y + p.radius) * cellsPerUnit, rows) * columns +
           clampedCell((p.x + p.radius) * cellsPerUnit, columns);
}
