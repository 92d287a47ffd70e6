#pragma once

#include "gas/discspan.h"
#include "gas/runsetup.h"
#include "gas/species.h"

#include <vector>

// What one species showed of its distributions in a run.
struct SpeciesDistributions
{
    double mass = 0;              // amu
    std::vector<double> speeds;   // nm/s, of every disc at the end of the run
    std::vector<double> paths;    // nm, every completed path, the distance travelled
    std::vector<double> energies; // yJ, mean energy per disc at each sample; NaN without discs
};

// The distributions of a run, for the histograms.
struct Distributions
{
    SpeciesDistributions first;
    SpeciesDistributions second;
    std::vector<double> times; // ns, the energy samples' simulated times from Start
    double meanEnergy = 0;     // yJ per disc over both species; the collisions keep it

    SpeciesDistributions& of(Species s) { return s == Species::first ? first : second; }
    const SpeciesDistributions& of(Species s) const { return s == Species::first ? first : second; }
};

constexpr double yoctojoule = 1e-24; // J

// The kinetic energy of a disc in yJ (1e-24 J): the speeds of the set-up, scaled by the
// fourth root of kT/m, make energies of a few yJ.
double kineticEnergy(const Disc& disc);

// About how many times a run samples the mean energies.
constexpr long long energySamples = 200;

// The kinetic temperature, K, of the discs from their mean kinetic energy.
double kineticTemperatureOf(const DiscSpan& discs);

// Gathers the distributions of a run as it goes. The energies are sampled about two hundred
// times over the run, at its first and its last step included.
class DistributionRecorder
{
public:
    DistributionRecorder(const RunParameters& parameters, long long steps, double stepSeconds,
                         Distributions& result);

    void pathClosed(Species species, double path);
    // Whether stepDone samples at that step: the caller need not gather the discs otherwise.
    bool samples(long long step) const { return step % stride == 0; }
    // Called with the discs before the first step and after every step done.
    void stepDone(long long step, const DiscSpan& discs);
    // The last sample, at the steps done, and the speeds.
    void finish(long long stepsDone, const DiscSpan& discs);

private:
    void sample(long long step, const DiscSpan& discs);

    int countFirst;
    long long stride;
    double stepSeconds;
    long long lastSampled = -1;
    Distributions& result;
};
