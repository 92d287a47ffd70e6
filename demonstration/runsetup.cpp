/*
 * Prepares a run: the discs' starting state and the theoretical mean free paths. setUpParticles
 * seeds the generators, fills the first species from index 0 and the second from countFirst, then
 * recolours the discs that trackedIndices picks. The forecasts come from the parameters and the
 * box alone and draw no random numbers.
 */
#include "runsetup.h"

#include "constants.h"
#include "generator.h"
#include "maxwell.h"
#include "particle.h"

#include <QBrush>
#include <QColor>
#include <QPen>

#include <cmath>
#include <cstdlib>

namespace {

constexpr double squareRootOfTwo = 1.4142135623730951;

void setUpSpecies(Particle* particles, int count, int temperature, int mass, int radius,
                  const Box& box, Qt::GlobalColor colour)
{
    const double scale = speedScale(temperature, mass);
    for (int i = 0; i < count; ++i) {
        Particle& particle = particles[i];
        // Drawn before the direction: the order of the draws decides which gas a given seed
        // yields.
        int seed = std::rand();
        particle.setAngle(randomInteger() % 360);
        particle.setSpeed(drawMaxwellSpeed(scale, seed) * metresToNanometres);
        particle.setRadius(radius * nanometre * metresToNanometres);
        // The corner falls on a whole nanometre, chosen without a look at the discs already
        // placed.
        particle.x = randomInteger() % box.width;
        particle.y = randomInteger() % box.height;
        particle.setRect(particle.x, particle.y, particle.width, particle.height);
        particle.setBrush(QBrush(colour));
        particle.setPen(Qt::NoPen);
        particle.mass = mass;
    }
}

} // namespace

double speedScale(int temperature, int mass)
{
    // The fourth root, as the demonstration has always scaled its speeds.
    return std::sqrt(std::sqrt(temperature * boltzmannConstant / (mass * atomicMassUnit)));
}

Forecasts computeForecasts(const RunParameters& p, const Box& box)
{
    // The box is in nanometres, so the factor divides twice to give square metres.
    const double area =
        (double(box.width) * box.height) / (metresToNanometres * metresToNanometres);
    const double densityFirst = p.countFirst / area;
    const double densitySecond = p.countSecond / area;
    const double radiusFirst = p.radiusFirst * nanometre;
    const double radiusSecond = p.radiusSecond * nanometre;
    // The breadth of the strip in which a disc meets the other species: for radii of 1 and 2 nm, 6
    // nm.
    const double width = 2 * (radiusFirst + radiusSecond);
    // Allows for the targets' own motion. Equal masses give the square root of 2, the factor in
    // the like-species terms; the cast keeps a ratio such as 4 / 40 from becoming 0.
    const double speedFactorFirst = std::sqrt(double(p.massFirst) / p.massSecond + 1);
    const double speedFactorSecond = std::sqrt(double(p.massSecond) / p.massFirst + 1);
    // Collisions per metre of path, whose reciprocal is the mean free path. With countFirst 0 the
    // second term remains, the forecast for a lone disc among the other species.
    const double sumFirst =
        4 * squareRootOfTwo * radiusFirst * densityFirst + speedFactorFirst * width * densitySecond;
    const double sumSecond = speedFactorSecond * width * densityFirst +
                             4 * squareRootOfTwo * radiusSecond * densitySecond;
    return {(1 / sumFirst) / nanometre, (1 / sumSecond) / nanometre};
}

TrackedIndices trackedIndices(const RunParameters& p)
{
    // Counts of 3 and 5 give 0 and 3; counts of 0 and 5 give -1 and 0.
    return {p.countFirst > 0 ? 0 : -1, p.countSecond > 0 ? p.countFirst : -1};
}

void setUpParticles(Particle* particles, const RunParameters& p, const Box& box, unsigned int seed)
{
    // Both sources feed the discs, so a run repeats only if both start from the same seed.
    std::srand(seed);
    seedRandomInteger(seed);
    setUpSpecies(particles, p.countFirst, p.temperature, p.massFirst, p.radiusFirst, box, Qt::red);
    setUpSpecies(particles + p.countFirst, p.countSecond, p.temperature, p.massSecond,
                 p.radiusSecond, box, Qt::blue);

    // Comes after setUpSpecies, which paints every disc in its species' colour and would cover
    // these.
    const TrackedIndices tracked = trackedIndices(p);
    if (tracked.first >= 0)
        particles[tracked.first].setBrush(QBrush(QColor::fromRgba(trackedColourFirst)));
    if (tracked.second >= 0)
        particles[tracked.second].setBrush(QBrush(QColor::fromRgba(trackedColourSecond)));
}
