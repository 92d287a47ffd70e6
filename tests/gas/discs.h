#pragma once

#include "gas/disc.h"

// Places a disc by its centre, as the cases below are easiest to reason about.
inline void placeDisc(Disc& p, double centreX, double centreY, double radius, double vx, double vy,
                      double mass = 1)
{
    p.setRadius(radius);
    p.x = centreX - radius;
    p.y = centreY - radius;
    p.vx = vx;
    p.vy = vy;
    p.mass = mass;
}
