/*
 * Merges runs of one point into a single Measurement. averageOverSeeds copies the first run and
 * overwrites what has to be averaged or summed; stepsDone, complete and the setting stay those of
 * that first run. The list must hold at least one run. NaN stands for a missing mean throughout,
 * and spread leaves it out.
 */
#include "lab/measurement/seedaverage.h"

#include <cmath>
#include <limits>

namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// The mean of the values that exist and its standard error from their spread.
PathStatistics spread(const std::vector<double>& values, long long samples)
{
    double sum = 0;
    int k = 0;
    for (double v : values) {
        if (!std::isnan(v)) {
            sum += v;
            ++k;
        }
    }
    // With one value there is a mean but no spread, so the error stays NaN; with no value both are
    // NaN.
    PathStatistics result{samples, k > 0 ? sum / k : none, none};
    if (k < 2)
        return result;
    double squares = 0;
    for (double v : values) {
        if (!std::isnan(v))
            squares += (v - result.mean) * (v - result.mean);
    }
    // Run means of 10, 12 and 14 give squares = 8, so the error is sqrt(8 / 2 / 3), about 1.15.
    result.standardError = std::sqrt(squares / (k - 1) / k);
    return result;
}

SpeciesMeasurement averageSpecies(const std::vector<Measurement>& runs,
                                  SpeciesMeasurement Measurement::*species)
{
    std::vector<double> travelled;
    std::vector<double> straight;
    std::vector<double> tracked;
    long long samples = 0;
    SpeciesMeasurement result = runs.front().*species;
    // The copy already holds the first run's collisions, which the loop adds again.
    result.collisions = 0;
    for (const Measurement& m : runs) {
        const SpeciesMeasurement& s = m.*species;
        travelled.push_back(s.travelled.mean);
        straight.push_back(s.straight.mean);
        tracked.push_back(s.trackedMean);
        samples += s.travelled.samples;
        result.collisions += s.collisions;
    }
    result.travelled = spread(travelled, samples);
    result.straight = spread(straight, samples);
    // Only the mean is used here, so the sample count passed is of no account.
    result.trackedMean = spread(tracked, 0).mean;
    return result;
}

} // namespace

Measurement averageOverSeeds(const std::vector<Measurement>& runs)
{
    Measurement result = runs.front();
    result.seeds = int(runs.size());
    std::vector<double> temperatures;
    for (const Measurement& m : runs)
        temperatures.push_back(m.kineticTemperature);
    result.kineticTemperature = spread(temperatures, 0).mean;
    result.first = averageSpecies(runs, &Measurement::first);
    result.second = averageSpecies(runs, &Measurement::second);
    return result;
}
