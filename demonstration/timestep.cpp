/*
 * Steps the gas in place, one disc after another. Each disc moves, may collide, is mirrored at the
 * walls and is entered in the grid again before the next one moves, so later discs meet the new
 * places of earlier ones and the result depends on index order. A disc's x and y are the corner of
 * its bounding square, hence the radii added for centres and the width taken off at the walls.
 */
#include "timestep.h"

#include "pairgrid.h"
#include "particle.h"

#include <QPointF>

#include <cmath>

namespace {

// From p's centre to q's.
struct Offset
{
    double dx;
    double dy;
};

Offset centreOffset(const Particle& p, const Particle& q)
{
    return {(q.x + q.radius) - (p.x + p.radius), (q.y + q.radius) - (p.y + p.radius)};
}

void reflect(double& position, double& velocity, double limit)
{
    if (position > limit) {
        // With a limit of 90, a disc at 93 goes to 87, as far inside as it was outside, and its
        // velocity turns round.
        position = 2 * limit - position;
        velocity = -velocity;
    } else if (position < 0) {
        position = -position;
        velocity = -velocity;
    }
}

} // namespace

void moveParticle(Particle& p, double dt)
{
    p.x += dt * p.vx;
    p.y += dt * p.vy;
}

bool overlapping(const Particle& p, const Particle& q)
{
    const double reach = p.radius + q.radius;
    const Offset d = centreOffset(p, q);
    if (std::abs(d.dx) > reach)
        return false;
    if (std::abs(d.dy) > reach)
        return false;
    return d.dx * d.dx + d.dy * d.dy <= reach * reach;
}

bool approaching(const Particle& p, const Particle& q)
{
    const Offset d = centreOffset(p, q);
    const double a = p.vx * d.dx + p.vy * d.dy;
    const double b = q.vx * d.dx + q.vy * d.dy;
    // Both terms carry the distance as a factor, which leaves the sign alone. With q 10 to the
    // right, p moving at 1 and q at -1, b - a is -20: they approach.
    return b - a < 0;
}

int findPartner(const Particle* particles, int count, int i)
{
    const Particle& p = particles[i];
    for (int k = 0; k < count; ++k) {
        // Overlap alone is not enough: a pair that has just collided may still overlap while it
        // separates, and a second collision would turn it back inwards.
        if (k != i && overlapping(p, particles[k]) && approaching(p, particles[k]))
            return k;
    }
    return -1;
}

void collide(Particle& p, Particle& q)
{
    const Offset d = centreOffset(p, q);
    const double length = std::sqrt(d.dx * d.dx + d.dy * d.dy);
    // Without a line of centres there is no normal, and the divisions below would be by zero.
    if (length == 0)
        return;
    const double w = p.mass / q.mass;
    const double nx = d.dx / length;
    const double ny = d.dy / length;

    // Splits each velocity along the line of centres and across it. Smooth discs push only along
    // that line, so the tangential parts pass through unchanged.
    const double normalP = p.vx * nx + p.vy * ny;
    const double normalQ = q.vx * nx + q.vy * ny;
    const double tangentP = p.vy * nx - p.vx * ny;
    const double tangentQ = q.vy * nx - q.vx * ny;

    // Keeps momentum and energy. With w = 3 and normal speeds 2 and 0, the new ones are 1 and 3:
    // momentum 6 and doubled energy 12, as before. Equal masses swap their normal speeds.
    const double newNormalP = ((w - 1) * normalP + 2 * normalQ) / (w + 1);
    const double newNormalQ = ((1 - w) * normalQ + 2 * w * normalP) / (w + 1);

    p.vx = newNormalP * nx - tangentP * ny;
    p.vy = newNormalP * ny + tangentP * nx;
    q.vx = newNormalQ * nx - tangentQ * ny;
    q.vy = newNormalQ * ny + tangentQ * nx;
}

void reflectAtWalls(Particle& p, const Box& box)
{
    reflect(p.x, p.vx, box.width - p.width);
    reflect(p.y, p.vy, box.height - p.height);
}

StepCollisions advanceParticles(PairGrid& grid, Particle* particles, int count, const Box& box,
                                double dt, const TrackedIndices& tracked, bool* collidedDiscs)
{
    grid.build(particles, count, box);
    StepCollisions collided;
    for (int i = 0; i < count; ++i) {
        Particle& p = particles[i];
        moveParticle(p, dt);
        // The partner may have had its turn already in this step, so one disc can collide more
        // than once per step.
        const int k = grid.findPartner(particles, i);
        if (k >= 0) {
            collide(p, particles[k]);
            // An untracked species has index -1, which equals neither i nor k here.
            collided.first = collided.first || i == tracked.first || k == tracked.first;
            collided.second = collided.second || i == tracked.second || k == tracked.second;
            if (collidedDiscs) {
                collidedDiscs[i] = true;
                collidedDiscs[k] = true;
            }
        }
        reflectAtWalls(p, box);
        // Follows the reflection, so that the grid gets the place where the disc ends its turn.
        grid.update(particles, i);
    }
    return collided;
}

double freePath(const QPointF& lastCollision, const Particle& p)
{
    // Corner and centre move together, so corners give the same distance as centres.
    return std::hypot(p.x - lastCollision.x(), p.y - lastCollision.y());
}
