#include "gas/walls.h"

namespace {

void reflect(double& position, double& velocity, double limit)
{
    if (position > limit) {
        position = 2 * limit - position;
        velocity = -velocity;
    } else if (position < 0) {
        position = -position;
        velocity = -velocity;
    }
}

} // namespace

void reflectAtWalls(Disc& d, const Box& box)
{
    reflect(d.x, d.vx, box.width - d.width);
    reflect(d.y, d.vy, box.height - d.height);
}
