#pragma once

#include "box.h"
#include "runsetup.h"

class PairGrid;
class Particle;
class QPointF;

// Whether the tracked particles took part in a collision during a step.
struct StepCollisions
{
    bool first = false;
    bool second = false;
};

// Advances the disc's corner by dt seconds of simulated time.
void moveParticle(Particle& p, double dt);

// The discs overlap or touch: their centres are no further apart than the sum of the radii.
// The cheap tests come first and no square root is taken.
bool overlapping(const Particle& p, const Particle& q);

// The discs close in on each other along the line from p's centre to q's. Discs sharing one
// centre have no such line and never approach.
bool approaching(const Particle& p, const Particle& q);

// The first disc in index order, other than particles[i], that overlaps and approaches it;
// -1 if there is none. The reference scan that any faster search has to match.
int findPartner(const Particle* particles, int count, int i);

// Elastic collision of hard discs along the line of centres; positions stay as they are.
// Discs with one centre exchange nothing.
void collide(Particle& p, Particle& q);

// Mirrors the disc back into the box where it has left it, x before y, once per axis.
void reflectAtWalls(Particle& p, const Box& box);

// One step of the whole array: every disc in index order moves, collides with at most its
// first partner and is reflected at the walls. Untracked species carry the index -1.
// The partners are looked up through grid, which the caller keeps from step to step so that a
// step allocates nothing once its buffers have grown. When collidedDiscs is given,
// collidedDiscs[i] is set for every disc i that collided in the step; the other entries are
// left as they are.
StepCollisions advanceParticles(PairGrid& grid, Particle* particles, int count, const Box& box,
                                double dt, const TrackedIndices& tracked,
                                bool* collidedDiscs = nullptr);

// The tracked disc's straight-line distance from its corner at its last collision.
double freePath(const QPointF& lastCollision, const Particle& p);
