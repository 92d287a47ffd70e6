/*
 * Runs one step over the discs in index order, with the partner search passed in so that the grid
 * and the plain scan share one sequence of move, collide and reflect. Each disc finishes before
 * the next one moves, so a disc meets earlier ones where this step has already put them.
 */
#include "gas/timestep.h"

#include "gas/collision.h"
#include "gas/pairgrid.h"
#include "gas/walls.h"

namespace {

// Moves disc i, lets it collide with the partner that findPartner gives and reflects it.
template <typename FindPartner>
void advanceDisc(const DiscSpan& discs, int i, const Box& box, double dt,
                 const TrackedIndices& tracked, StepCollisions& collided, bool* collidedDiscs,
                 FindPartner findPartner)
{
    Disc& d = discs[i];
    moveDisc(d, dt);
    const int k = findPartner(i);
    if (k >= 0) {
        collide(d, discs[k]);
        // Both indices are at least 0 here, so a tracked index of -1 never matches.
        collided.first = collided.first || i == tracked.first || k == tracked.first;
        collided.second = collided.second || i == tracked.second || k == tracked.second;
        if (collidedDiscs) {
            collidedDiscs[i] = true;
            collidedDiscs[k] = true;
        }
    }
    reflectAtWalls(d, box);
}

} // namespace

void moveDisc(Disc& d, double dt)
{
    d.x += dt * d.vx;
    d.y += dt * d.vy;
}

int findPartner(const DiscSpan& discs, int i)
{
    const Disc& d = discs[i];
    for (int k = 0; k < discs.size(); ++k) {
        // A pair that overlaps but is already separating is skipped, so a contact is not collided
        // again on its way out.
        if (k != i && overlapping(d, discs[k]) && approaching(d, discs[k]))
            return k;
    }
    return -1;
}

StepCollisions advanceDiscs(PairGrid& grid, const DiscSpan& discs, const Box& box, double dt,
                            const TrackedIndices& tracked, bool* collidedDiscs)
{
    StepCollisions collided;
    for (int i = 0; i < discs.size(); ++i) {
        advanceDisc(discs, i, box, dt, tracked, collided, collidedDiscs,
                    [&](int j) { return grid.findPartner(discs, j); });
        // Refiled after the walls have settled its position and before the next disc searches the
        // grid.
        grid.update(discs, i);
    }
    return collided;
}

StepCollisions advanceDiscsByPairScan(const DiscSpan& discs, const Box& box, double dt,
                                      const TrackedIndices& tracked)
{
    StepCollisions collided;
    for (int i = 0; i < discs.size(); ++i)
        advanceDisc(discs, i, box, dt, tracked, collided, nullptr,
                    [&](int j) { return findPartner(discs, j); });
    return collided;
}
