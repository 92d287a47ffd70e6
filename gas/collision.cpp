/*
 * Splits velocities along and across the line of centres; only the parts along it change in a
 * collision.
 */
#include "gas/collision.h"

#include <cmath>

namespace {

// From p's centre to q's.
struct Offset
{
    double dx;
    double dy;
};

Offset centreOffset(const Disc& p, const Disc& q)
{
    return {(q.x + q.radius) - (p.x + p.radius), (q.y + q.radius) - (p.y + p.radius)};
}

} // namespace

bool approaching(const Disc& p, const Disc& q)
{
    const Offset d = centreOffset(p, q);
    const double a = p.vx * d.dx + p.vy * d.dy;
    const double b = q.vx * d.dx + q.vy * d.dy;
    // Left undivided by the distance, which would change the size but not the sign, so no root is
    // needed.
    return b - a < 0;
}

void collide(Disc& p, Disc& q)
{
    const Offset d = centreOffset(p, q);
    const double length = std::sqrt(d.dx * d.dx + d.dy * d.dy);
    // Dividing by zero below would turn the velocities into NaN.
    if (length == 0)
        return;
    const double w = p.mass / q.mass;
    const double nx = d.dx / length;
    const double ny = d.dy / length;

    const double normalP = p.vx * nx + p.vy * ny;
    const double normalQ = q.vx * nx + q.vy * ny;
    const double tangentP = p.vy * nx - p.vx * ny;
    const double tangentQ = q.vy * nx - q.vx * ny;

    // Equal masses give w = 1, so the normal parts swap: 3 and -1 become -1 and 3.
    const double newNormalP = ((w - 1) * normalP + 2 * normalQ) / (w + 1);
    const double newNormalQ = ((1 - w) * normalQ + 2 * w * normalP) / (w + 1);

    p.vx = newNormalP * nx - tangentP * ny;
    p.vy = newNormalP * ny + tangentP * nx;
    q.vx = newNormalQ * nx - tangentQ * ny;
    q.vy = newNormalQ * ny + tangentQ * nx;
}
