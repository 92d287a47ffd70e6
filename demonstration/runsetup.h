#pragma once

#include "box.h"

#include <QRgb>

class Particle;

// The seven values of the form's spin boxes that define a run.
struct RunParameters
{
    int temperature;  // K
    int massFirst;    // amu
    int radiusFirst;  // nm
    int countFirst;   // red discs
    int massSecond;   // amu
    int radiusSecond; // nm
    int countSecond;  // blue discs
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

// The colours of the tracked discs and of their trajectories.
constexpr QRgb trackedColourFirst = 0xffdc0000;
constexpr QRgb trackedColourSecond = 0xff0000dc;

// Scale of the Maxwell speeds of a species, in m/s as the sampler takes it.
double speedScale(int temperature, int mass);

Forecasts computeForecasts(const RunParameters& parameters, const Box& box);

TrackedIndices trackedIndices(const RunParameters& parameters);

// Seeds both random sources with seed and gives the countFirst + countSecond particles (red
// first) their directions, speeds, radii, positions, masses, rectangles and brushes, drawing in
// the order: per disc one rand for the sampler seed, one randomInteger for the direction, the
// speed from that seed, then one randomInteger for x and one for y.
void setUpParticles(Particle* particles, const RunParameters& parameters, const Box& box,
                    unsigned int seed);
