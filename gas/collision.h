#pragma once

#include "gas/disc.h"

#include <cmath>

// The contact and the collision law of two hard discs.

// The discs overlap or touch: their centres are no further apart than the sum of the radii.
// The cheap tests come first and no square root is taken. Inline, as the pair search calls it
// for every candidate of every disc in every sub-step.
inline bool overlapping(const Disc& p, const Disc& q)
{
    const double reach = p.radius + q.radius;
    const double dx = (q.x + q.radius) - (p.x + p.radius);
    if (std::abs(dx) > reach)
        return false;
    const double dy = (q.y + q.radius) - (p.y + p.radius);
    if (std::abs(dy) > reach)
        return false;
    return dx * dx + dy * dy <= reach * reach;
}

// The discs close in on each other along the line from p's centre to q's. Discs sharing one
// centre have no such line and never approach.
bool approaching(const Disc& p, const Disc& q);

// Elastic collision of hard discs along the line of centres, with the real mass ratio; the
// positions stay as they are. Discs with one centre exchange nothing.
void collide(Disc& p, Disc& q);
