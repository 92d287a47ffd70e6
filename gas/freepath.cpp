/*
 * Restarts a disc's free path at each collision, handing back its length.
 */
#include "gas/freepath.h"

#include <cmath>

FreePath::FreePath(const Disc& d) : start(cornerOf(d)), speed(std::hypot(d.vx, d.vy)) {}

double FreePath::close(const Disc& d)
{
    const double ended = length;
    *this = FreePath(d);
    return ended;
}
