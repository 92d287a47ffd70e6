#pragma once

#include "gas/box.h"
#include "gas/disc.h"

// Brings the disc back into the box where it has left it, x before y, as bouncing between the
// walls would: mirrored as many times as the stride needs, the velocity turned at each bounce.
// A disc exactly on a wall stays where it is. Along an axis shorter than the disc it rests
// against the near wall.
void reflectAtWalls(Disc& d, const Box& box);
