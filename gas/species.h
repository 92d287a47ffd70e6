#pragma once

#include <array>

struct RunParameters;

// The two species, in the order of the discs: the first (red), then the second (blue).
enum class Species
{
    first,
    second
};

constexpr Species bothSpecies[] = {Species::first, Species::second};

// The species' place in an array of the two, such as speciesOf's.
constexpr int indexOf(Species s)
{
    return static_cast<int>(s);
}

// What the run's parameters say of the discs of one species.
struct SpeciesParameters
{
    int count;
    int mass;   // amu
    int radius; // nm
};

// Both species, red first, whether they have discs or not.
std::array<SpeciesParameters, 2> speciesOf(const RunParameters& parameters);

// The rms speed in m/s of discs of the given mass once collisions have shared the kinetic
// energy of the set-up evenly among all the discs; 0 in a gas without discs.
double settledSpeed(const RunParameters& parameters, int mass);
