/*
 * Works out kinetic energies and gathers a run's energy series, free paths and final speeds into a
 * Distributions that the caller owns. The recorder empties that result when it is built and then
 * only appends to its lists, so finish, which adds the closing sample and the speeds, belongs once
 * after the last step.
 */
#include "lab/measurement/distributions.h"

#include "gas/constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The mean per disc; none for a species without discs.
double meanOf(double sum, int count)
{
    return count > 0 ? sum / count : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

double kineticEnergy(const Disc& disc)
{
    // Speeds come in nm/s and masses in amu; both go to SI, and the joules are then divided into
    // yJ.
    const double vx = disc.vx * nanometre;
    const double vy = disc.vy * nanometre;
    return 0.5 * disc.mass * atomicMassUnit * (vx * vx + vy * vy) / yoctojoule;
}

double kineticTemperatureOf(const DiscSpan& discs)
{
    double energy = 0;
    for (int i = 0; i < discs.size(); ++i)
        energy += kineticEnergy(discs[i]);
    // The mean is turned back from yJ to J for kineticTemperature; an empty gas gives 0.
    return discs.size() > 0 ? kineticTemperature(energy / discs.size() * yoctojoule) : 0;
}

// 1000 steps give a stride of 5; for fewer than 200 the division gives 0, which max lifts to 1, so
// that samples can take its remainder.
DistributionRecorder::DistributionRecorder(const RunParameters& parameters, long long steps,
                                           double stepSeconds, Distributions& result)
    : countFirst(parameters.countFirst), stride(std::max(1LL, steps / energySamples)),
      stepSeconds(stepSeconds), result(result)
{
    result = Distributions{};
    result.first.mass = parameters.massFirst;
    result.second.mass = parameters.massSecond;
}

void DistributionRecorder::pathClosed(Species species, double path)
{
    result.of(species).paths.push_back(path);
}

void DistributionRecorder::stepDone(long long step, const DiscSpan& discs)
{
    if (samples(step))
        sample(step, discs);
}

void DistributionRecorder::sample(long long step, const DiscSpan& discs)
{
    // After an interrupt the loop has already sampled this step when finish asks for it again.
    if (step == lastSampled)
        return;
    lastSampled = step;
    double sums[2] = {0, 0};
    // Discs of the first species come first, so the index alone tells the species.
    for (int i = 0; i < discs.size(); ++i)
        sums[i < countFirst ? 0 : 1] += kineticEnergy(discs[i]);
    const int countSecond = discs.size() - countFirst;
    result.first.energies.push_back(meanOf(sums[0], countFirst));
    result.second.energies.push_back(meanOf(sums[1], countSecond));
    result.times.push_back(double(step) * stepSeconds / nanometre);
    // Overwritten by each sample, so the last one stands.
    result.meanEnergy = meanOf(sums[0] + sums[1], discs.size());
}

void DistributionRecorder::finish(long long stepsDone, const DiscSpan& discs)
{
    sample(stepsDone, discs);
    for (int i = 0; i < discs.size(); ++i) {
        const Disc& d = discs[i];
        (i < countFirst ? result.first : result.second).speeds.push_back(std::hypot(d.vx, d.vy));
    }
}
