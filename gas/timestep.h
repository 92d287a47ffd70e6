#pragma once

#include "gas/box.h"
#include "gas/discspan.h"
#include "gas/runsetup.h"

class PairGrid;

// Whether the tracked discs took part in a collision during a step.
struct StepCollisions
{
    bool first = false;
    bool second = false;
};

// Advances the disc's corner by dt seconds of simulated time.
void moveDisc(Disc& d, double dt);

// The first disc in index order, other than discs[i], that overlaps and approaches it; -1 if
// there is none. The plain scan of every pair that any faster search has to match.
int findPartner(const DiscSpan& discs, int i);

// One step of the whole array: every disc in index order moves, collides with at most its
// first partner and is reflected at the walls. Untracked species carry the index -1.
// The partners are looked up through grid, which must hold the discs as they are: the caller
// builds it once the discs are set up, and each step keeps it current as the discs move, so
// that a step neither refiles every disc nor allocates. When collidedDiscs is given,
// collidedDiscs[i] is set for every disc i that collided in the step; the other entries are
// left as they are.
StepCollisions advanceDiscs(PairGrid& grid, const DiscSpan& discs, const Box& box, double dt,
                            const TrackedIndices& tracked, bool* collidedDiscs = nullptr);

// The same step with every pair tested by findPartner: the reference the grid has to match.
StepCollisions advanceDiscsByPairScan(const DiscSpan& discs, const Box& box, double dt,
                                      const TrackedIndices& tracked);
