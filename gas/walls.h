#pragma once

#include "gas/box.h"
#include "gas/disc.h"

// Mirrors the disc back into the box where it has left it, x before y, once per axis. A disc
// exactly on a wall stays where it is.
void reflectAtWalls(Disc& d, const Box& box);
