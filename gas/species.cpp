/*
 * Splits a run's parameters by species and derives from them the rms speed at which discs of a
 * mass settle.
 */
#include "gas/species.h"

#include "gas/runsetup.h"

#include <cmath>

std::array<SpeciesParameters, 2> speciesOf(const RunParameters& p)
{
    return {SpeciesParameters{p.countFirst, p.massFirst, p.radiusFirst},
            SpeciesParameters{p.countSecond, p.massSecond, p.radiusSecond}};
}

double settledSpeed(const RunParameters& p, int mass)
{
    double energy = 0; // sum of m v² over the discs, amu (m/s)²
    int discs = 0;
    for (const SpeciesParameters& s : speciesOf(p)) {
        energy += s.count * double(s.mass) * meanSquareSpeed(p, s.mass);
        discs += s.count;
    }
    // A sum of 800 over two discs gives, at mass 4, sqrt(100) = 10 m/s.
    return discs == 0 ? 0 : std::sqrt(energy / (double(discs) * mass));
}
