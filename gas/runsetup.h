#pragma once

#include "gas/box.h"
#include "gas/discspan.h"

#include <vector>

// How the set-up draws the speeds of a species of mass m at the temperature T.
enum class SpeedDraw : unsigned char
{
    // The demonstration's: a Maxwell speed of three degrees of freedom with the scale
    // (kT/m)^(1/4) taken as m/s, a mean energy far below kT that grows with the mass.
    demonstration,
    // The 2-D Maxwell distribution at T: each velocity component normal of variance kT/m, a
    // mean energy of kT for every species.
    physical
};

// The seven values of the form's spin boxes that define a run, and how its speeds are drawn.
struct RunParameters
{
    int temperature;                             // K
    int massFirst;                               // amu
    int radiusFirst;                             // nm
    int countFirst;                              // red discs
    int massSecond;                              // amu
    int radiusSecond;                            // nm
    int countSecond;                             // blue discs
    SpeedDraw speeds = SpeedDraw::demonstration; // the form always draws its own
};

// One gas to simulate: the seven values and the box the discs move in.
struct RunPoint
{
    RunParameters parameters;
    Box box;
};

// Theoretical mean free paths in nm.
struct Forecasts
{
    double first;
    double second;
};

// Indices of the tracked particles in the run's array; -1 where a species has no disc.
struct TrackedIndices
{
    int first;
    int second;
};

// Scale of the Maxwell speeds of a species, in m/s as the sampler takes it.
double speedScale(int temperature, int mass);

// The mean square of the speeds the set-up draws for a species of the mass, (m/s)².
double meanSquareSpeed(const RunParameters& parameters, int mass);

// The temperature, K, of a 2-D gas whose discs have the mean kinetic energy, J: kT per disc.
double kineticTemperature(double meanEnergy);

Forecasts computeForecasts(const RunParameters& parameters, const Box& box);

// The fraction of the box that the discs cover.
double packingFraction(const RunPoint& point);

// The densest packing of equal hard discs, pi / (2 sqrt 3): hexagonal.
constexpr double closePacking = 0.9068996821171089;

// The contact value of the hard-disc pair correlation at the packing η, g = (1 - 7η/16) / (1 - η)²
// (Henderson): near a disc its neighbours are g times as crowded as on average, so collisions
// are g times as frequent (Enskog), and the free paths of a dense gas the forecast over g.
double contactValue(double packing);

// The forecasts over the contact value at the gas's packing: the dense gas's free paths.
Forecasts denseGasForecasts(const RunParameters& parameters, const Box& box);

TrackedIndices trackedIndices(const RunParameters& parameters);

// Seeds both random sources with seed and gives the countFirst + countSecond discs (red first)
// their directions, speeds, radii, positions and masses, drawing in the order: per disc one
// rand for the sampler seed, one randomInteger for the direction, the speed from that seed,
// then one randomInteger for x and one for y.
void setUpDiscs(const DiscSpan& discs, const RunParameters& parameters, const Box& box,
                unsigned int seed);

// The discs of that set-up, with the normal sampler's spare value dropped first, as at program
// start, so that they depend on the seed alone and not on the runs set up before them.
std::vector<Disc> discsFromSeedAlone(const RunPoint& point, unsigned int seed);
