#include "gas/walls.h"

#include <cmath>

namespace {

// Folds the position into [0, limit] as a path bouncing between the two walls would, however
// far past them it lies; every bounce turns the velocity. A position on a wall stays.
void reflect(double& position, double& velocity, double limit)
{
    if (position >= 0 && position <= limit)
        return;
    // One bounce, as nearly every step has: the plain mirror.
    if (position > limit && position <= 2 * limit) {
        position = 2 * limit - position;
        velocity = -velocity;
        return;
    }
    if (position < 0 && position >= -limit) {
        position = -position;
        velocity = -velocity;
        return;
    }
    if (!(limit > 0)) {
        // No room to move along this axis: the disc rests against the near wall.
        position = 0;
        return;
    }
    // A stride of more than the free side: unfolded, the walls are mirrors every limit apart,
    // and the phase over one round trip tells the place and whether the bounces were odd.
    const double period = 2 * limit;
    double phase = std::fmod(position, period);
    if (phase < 0)
        phase += period;
    if (phase > limit) {
        position = period - phase;
        velocity = -velocity;
    } else {
        position = phase;
    }
}

} // namespace

void reflectAtWalls(Disc& d, const Box& box)
{
    reflect(d.x, d.vx, box.width - d.width);
    reflect(d.y, d.vy, box.height - d.height);
}
