#include "particle.h"

#include <cmath>

Particle::Particle() = default;

Particle::~Particle() = default;

void Particle::setRadius(double r)
{
    radius = r;
    width = 2 * r;
    height = 2 * r;
}

void Particle::setAngle(double a)
{
    angle = a * 3.141592653589793 / 180;
    updateVelocity();
}

void Particle::setSpeed(double s)
{
    speed = s;
    updateVelocity();
}

void Particle::updateVelocity()
{
    vx = speed * std::cos(angle);
    vy = speed * std::sin(angle);
}
