/*
 * Rebuilds vx and vy from speed and angle whenever either is set, replacing velocities written
 * directly, as by a collision.
 */
#include "gas/disc.h"

#include "gas/constants.h"

#include <cmath>

void Disc::setRadius(double r)
{
    radius = r;
    width = 2 * r;
    height = 2 * r;
}

void Disc::setAngle(double a)
{
    // 90 degrees is stored as pi / 2.
    angle = a * pi / 180;
    updateVelocity();
}

void Disc::setSpeed(double s)
{
    speed = s;
    updateVelocity();
}

void Disc::updateVelocity()
{
    vx = speed * std::cos(angle);
    vy = speed * std::sin(angle);
}

double distanceFrom(const Corner& corner, const Disc& d)
{
    return std::hypot(d.x - corner.x, d.y - corner.y);
}
