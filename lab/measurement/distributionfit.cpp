/*
 * Compares the speeds, free paths and energies of several runs with kinetic theory. Both histogram
 * functions pool one species' samples, build a function for the number expected below a value, and
 * pass the two to a shared binning step. They then add density and scale and have the bins tested
 * by chi-square. The energy series is separate and averages the runs sample by sample.
 */
#include "lab/measurement/distributionfit.h"

#include "gas/constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double minimumExpected = 5;
// The histograms reach over this many of their scale, beyond which little is left: exp(-8) of
// the speeds beyond 4 sigma, exp(-6) of the paths beyond 6 means.
constexpr double speedReach = 4;
constexpr double pathReach = 6;

// The component's sigma in nm/s of a species of the given mass at the mean energy per disc.
double speedSigma(double meanEnergy, double mass)
{
    // In two dimensions the mean kinetic energy is kT, two directions of kT/2 each, so energy over
    // mass needs no factor 2.
    return std::sqrt(meanEnergy * yoctojoule / (mass * atomicMassUnit)) / nanometre;
}

int binCount(long long samples)
{
    // 100 samples give 10 bins, none give 8, and 1600 or more give 40.
    return std::clamp(int(std::lround(std::sqrt(double(samples)))), 8, 40);
}

// Works on a copy because it sorts. The observed share jumps from i/n to (i + 1)/n at each value,
// so theory is compared with both sides: a single value at the median gives 0.5. No values give 0.
double kolmogorovDistance(std::vector<double> values,
                          const std::function<double(double)>& expectedBelow)
{
    std::sort(values.begin(), values.end());
    const double n = double(values.size());
    const double total = expectedBelow(std::numeric_limits<double>::infinity());
    double distance = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double theory = expectedBelow(values[i]) / total;
        distance = std::max(
            {distance, std::abs(double(i + 1) / n - theory), std::abs(double(i) / n - theory)});
    }
    return distance;
}

// Bins [0, reach) in equal widths and an open last bin, with the counts of the values and the
// numbers the cumulative distribution expects.
FittedHistogram binned(const std::vector<double>& values, double reach,
                       const std::function<double(double)>& expectedBelow)
{
    FittedHistogram h;
    h.samples = static_cast<long long>(values.size());
    const int n = binCount(h.samples);
    const double width = reach / n;
    for (int i = 0; i <= n; ++i) {
        const double low = i * width;
        const double high = i < n ? (i + 1) * width : std::numeric_limits<double>::infinity();
        h.bins.push_back({low, high, 0, expectedBelow(high) - expectedBelow(low)});
    }
    // Values beyond reach go to the open bin: with 10 bins of width 0.8, a value of 9 gives 11 and
    // is cut to index 10.
    for (double v : values)
        ++h.bins[std::min(n, int(v / width))].count;
    h.distance = kolmogorovDistance(values, expectedBelow);
    return h;
}

} // namespace

// Chi-square is unreliable where few samples are expected, so neighbouring bins are merged from
// the left until a group expects at least minimumExpected. Without a full group chiSquare stays 0
// and the degrees of freedom are negative.
void fitBins(FittedHistogram& h, int fittedParameters)
{
    h.chiSquare = 0;
    int groups = 0;
    double observed = 0;
    double expected = 0;
    double lastObserved = 0;
    double lastExpected = 0;
    const auto close = [&] {
        const double d = observed - expected;
        h.chiSquare += d * d / expected;
        ++groups;
        lastObserved = observed;
        lastExpected = expected;
        observed = 0;
        expected = 0;
    };
    for (const HistogramBin& bin : h.bins) {
        observed += double(bin.count);
        expected += bin.expected;
        if (expected >= minimumExpected)
            close();
    }
    // A remainder expecting too little joins the group before it.
    if (expected > 0 && groups > 0) {
        // Expected 6, 7, 3 with observed 5, 8, 4 first closes two groups; the second's 1/7 is then
        // taken back and the joined group adds 2 * 2 / 10 = 0.4.
        const double d = lastObserved - lastExpected;
        h.chiSquare -= d * d / lastExpected;
        observed += lastObserved;
        expected += lastExpected;
        --groups;
        close();
    }
    // One degree is lost because the expected numbers add up to the sample count.
    h.degreesOfFreedom = groups - 1 - fittedParameters;
}

FittedHistogram speedHistogram(const std::vector<const Distributions*>& runs, Species species)
{
    std::vector<double> speeds;
    std::vector<std::pair<double, double>> parts; // each run's sigma and number of discs
    double widest = 0;
    for (const Distributions* run : runs) {
        const SpeciesDistributions& s = run->of(species);
        const double sigma = speedSigma(run->meanEnergy, s.mass);
        parts.emplace_back(sigma, double(s.speeds.size()));
        widest = std::max(widest, sigma);
        speeds.insert(speeds.end(), s.speeds.begin(), s.speeds.end());
    }
    // Gives a number of discs, not a share. Each run adds its own Rayleigh distribution, as mean
    // energies may differ: at v = sigma, 1000 discs add about 393.
    const auto below = [parts](double v) {
        double sum = 0;
        for (const auto& [sigma, count] : parts)
            sum += count * (std::isinf(v) ? 1 : -std::expm1(-v * v / (2 * sigma * sigma)));
        return sum;
    };
    FittedHistogram h = binned(speeds, speedReach * widest, below);
    const double total = double(speeds.size());
    h.density = [parts, total](double v) {
        double sum = 0;
        for (const auto& [sigma, count] : parts)
            sum += count * v / (sigma * sigma) * std::exp(-v * v / (2 * sigma * sigma));
        return total > 0 ? sum / total : 0;
    };
    double squares = 0;
    for (const auto& [sigma, count] : parts)
        squares += count * sigma * sigma;
    // Root mean square of the sigmas, weighted by discs: 100 and 200 in equal numbers give about
    // 158.
    h.scale = total > 0 ? std::sqrt(squares / total) : 0;
    fitBins(h, 0);
    return h;
}

// The runs share one exponential distribution with the mean of the pooled paths. As that mean
// comes from the tested data, it costs one more degree of freedom.
FittedHistogram pathHistogram(const std::vector<const Distributions*>& runs, Species species)
{
    std::vector<double> paths;
    for (const Distributions* run : runs) {
        const SpeciesDistributions& s = run->of(species);
        paths.insert(paths.end(), s.paths.begin(), s.paths.end());
    }
    double sum = 0;
    for (double p : paths)
        sum += p;
    const double total = double(paths.size());
    const double mean = total > 0 ? sum / total : 0;
    const auto below = [mean, total](double x) {
        return std::isinf(x) ? total : -total * std::expm1(-x / mean);
    };
    FittedHistogram h = binned(paths, pathReach * mean, below);
    h.density = [mean](double x) { return std::exp(-x / mean) / mean; };
    h.scale = mean;
    fitBins(h, 1);
    return h;
}

EnergySeries energySeries(const std::vector<const Distributions*>& runs)
{
    EnergySeries e;
    if (runs.empty())
        return e;
    // The average ends with the shortest run and takes its times from the first, so the runs must
    // be sampled at the same moments.
    std::size_t samples = runs.front()->times.size();
    for (const Distributions* run : runs)
        samples = std::min(samples, run->times.size());
    e.times.assign(runs.front()->times.begin(), runs.front()->times.begin() + samples);
    e.first.assign(samples, 0);
    e.second.assign(samples, 0);
    const double n = double(runs.size());
    for (const Distributions* run : runs) {
        for (std::size_t i = 0; i < samples; ++i) {
            e.first[i] += run->first.energies[i] / n;
            e.second[i] += run->second.energies[i] / n;
        }
        e.evenShare += run->meanEnergy / n;
    }
    // A run too short for four samples has its last one for its last quarter.
    const std::size_t quarter = std::min(samples, std::max<std::size_t>(1, samples / 4));
    double first = 0;
    double second = 0;
    // Of 10 samples the last 2 are averaged, of 3 only the last.
    for (std::size_t i = samples - quarter; i < samples; ++i) {
        first += e.first[i];
        second += e.second[i];
    }
    if (quarter > 0 && e.evenShare > 0) {
        e.shareFirst = first / double(quarter) / e.evenShare;
        e.shareSecond = second / double(quarter) / e.evenShare;
    }
    return e;
}

double histogramUnit(Histogram kind)
{
    return kind == Histogram::speed ? metresPerSecond : 1;
}

// A kind other than speed is taken as paths, here and in histogramUnit.
FittedHistogram fittedHistogram(Histogram kind, const std::vector<const Distributions*>& runs,
                                Species species)
{
    return kind == Histogram::speed ? speedHistogram(runs, species) : pathHistogram(runs, species);
}
