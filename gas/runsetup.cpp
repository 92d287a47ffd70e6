/*
 * Turns a run's parameters into discs with random places and velocities, and into the mean free
 * paths to expect of them. Two generators with global state feed the set-up, std::rand for the
 * speeds' seeds and randomInteger for angles and places, so the order of the draws decides which
 * gas a seed gives. The forecasts are worked out in metres and returned in nanometres.
 */
#include "gas/runsetup.h"

#include "gas/constants.h"
#include "random/generator.h"
#include "random/maxwell.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double squareRootOfTwo = 1.4142135623730951;

// kT/m of the species, (m/s)².
double thermalVariance(int temperature, int mass)
{
    return temperature * boltzmannConstant / (mass * atomicMassUnit);
}

// A speed in m/s, drawn from the sampler's seed.
double drawSpeed(SpeedDraw speeds, int temperature, int mass, int& seed)
{
    // Chi-square with 2 degrees of freedom is the sum of two squared unit normals, one per
    // velocity component.
    if (speeds == SpeedDraw::physical)
        return std::sqrt(thermalVariance(temperature, mass) * drawChiSquare(2, seed));
    return drawMaxwellSpeed(speedScale(temperature, mass), seed);
}

void setUpSpecies(const DiscSpan& discs, int offset, int count, const RunParameters& p, int mass,
                  int radius, const Box& box)
{
    for (int i = offset; i < offset + count; ++i) {
        Disc& disc = discs[i];
        int seed = std::rand();
        disc.setAngle(randomInteger() % 360);
        disc.setSpeed(drawSpeed(p.speeds, p.temperature, mass, seed) * metresToNanometres);
        disc.setRadius(radius * nanometre * metresToNanometres);
        // The corner is drawn without regard to the disc's size or the other discs, so a new gas
        // can hold overlaps and discs reaching past a wall.
        disc.x = randomInteger() % box.width;
        disc.y = randomInteger() % box.height;
        disc.mass = mass;
    }
}

} // namespace

double speedScale(int temperature, int mass)
{
    // The fourth root, as the demonstration has always scaled its speeds.
    return std::sqrt(std::sqrt(thermalVariance(temperature, mass)));
}

double meanSquareSpeed(const RunParameters& p, int mass)
{
    const double thermal = thermalVariance(p.temperature, mass);
    // Two components of kT/m each make the physical value; a Maxwell speed of scale a has mean
    // square 3a², and a² is here the root of kT/m.
    return p.speeds == SpeedDraw::physical ? 2 * thermal : 3 * std::sqrt(thermal);
}

double kineticTemperature(double meanEnergy)
{
    // In the plane the mean kinetic energy is kT, half of it from each direction.
    return meanEnergy / boltzmannConstant;
}

Forecasts computeForecasts(const RunParameters& p, const Box& box)
{
    const double area =
        (double(box.width) * box.height) / (metresToNanometres * metresToNanometres);
    const double densityFirst = p.countFirst / area;
    const double densitySecond = p.countSecond / area;
    const double radiusFirst = p.radiusFirst * nanometre;
    const double radiusSecond = p.radiusSecond * nanometre;
    const double width = 2 * (radiusFirst + radiusSecond);
    // With equal masses this is the root of two, and with equal radii too the unlike term then
    // matches the like one, so two identical species count as one gas.
    const double speedFactorFirst = std::sqrt(double(p.massFirst) / p.massSecond + 1);
    const double speedFactorSecond = std::sqrt(double(p.massSecond) / p.massFirst + 1);
    const double sumFirst =
        4 * squareRootOfTwo * radiusFirst * densityFirst + speedFactorFirst * width * densitySecond;
    const double sumSecond = speedFactorSecond * width * densityFirst +
                             4 * squareRootOfTwo * radiusSecond * densitySecond;
    // Each sum is collisions per metre travelled, so its inverse is the mean path.
    return {(1 / sumFirst) / nanometre, (1 / sumSecond) / nanometre};
}

double packingFraction(const RunPoint& point)
{
    const RunParameters& p = point.parameters;
    // The counts become double first, so the products cannot overflow an int.
    const double discs = pi * (double(p.countFirst) * p.radiusFirst * p.radiusFirst +
                               double(p.countSecond) * p.radiusSecond * p.radiusSecond);
    return discs / (double(point.box.width) * point.box.height);
}

double contactValue(double packing)
{
    // Gives 1 at packing 0 and grows with it: 0.2 gives 0.9125 / 0.64, about 1.43. The packing
    // must stay below 1.
    return (1 - 7 * packing / 16) / ((1 - packing) * (1 - packing));
}

Forecasts denseGasForecasts(const RunParameters& parameters, const Box& box)
{
    const Forecasts dilute = computeForecasts(parameters, box);
    const double g = contactValue(packingFraction(RunPoint{parameters, box}));
    return {dilute.first / g, dilute.second / g};
}

TrackedIndices trackedIndices(const RunParameters& p)
{
    // The first disc of each species: 3 and 2 discs give 0 and 3. The -1 of an empty species
    // matches no disc's index.
    return {p.countFirst > 0 ? 0 : -1, p.countSecond > 0 ? p.countFirst : -1};
}

void setUpDiscs(const DiscSpan& discs, const RunParameters& p, const Box& box, unsigned int seed)
{
    std::srand(seed);
    seedRandomInteger(seed);
    setUpSpecies(discs, 0, p.countFirst, p, p.massFirst, p.radiusFirst, box);
    setUpSpecies(discs, p.countFirst, p.countSecond, p, p.massSecond, p.radiusSecond, box);
}

std::vector<Disc> discsFromSeedAlone(const RunPoint& point, unsigned int seed)
{
    const RunParameters& p = point.parameters;
    std::vector<Disc> discs(p.countFirst + p.countSecond);
    // setUpDiscs() seeds the two generators but leaves this sampler alone, so it is reset before
    // the first draw.
    resetNormalSampler();
    setUpDiscs(DiscSpan(discs.data(), int(discs.size())), p, point.box, seed);
    return discs;
}
