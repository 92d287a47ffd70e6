#pragma once

#include "lab/measurement/distributions.h"
#include "lab/measurement/histogram.h"

#include <functional>
#include <limits>
#include <vector>

// One bin of a histogram: the samples counted in [low, high) and the number the theory expects
// there. The last bin of a fitted histogram has no upper end (high is infinite).
struct HistogramBin
{
    double low;
    double high;
    long long count;
    double expected;
};

// A histogram of one species pooled over runs, against its theory. The goodness of fit is
// Pearson's chi-square over the bins merged from the left until each expects at least five
// samples; its degrees of freedom are the merged bins less one, and less one more where the
// theory's parameter is taken from the same samples.
struct FittedHistogram
{
    std::vector<HistogramBin> bins;
    long long samples = 0;
    double chiSquare = 0;
    int degreesOfFreedom = 0;
    // Kolmogorov's distance: the largest gap between the samples' cumulative distribution and
    // the theory's. Unlike the chi-square it does not grow with the number of samples where
    // the theory is only close, as the exponential is for the paths of discs of spread speeds.
    double distance = 0;
    // The theory's probability density at x, per unit of x, for a curve over the bins.
    std::function<double(double)> density;
    double scale = 0; // the theory's parameter: the speed's sigma in nm/s, the mean path in nm
};

// The speeds of the runs at their end against the 2-D Maxwell distribution (Rayleigh) that the
// gas relaxes to. Each run keeps its energy, and collisions share it out evenly between the
// species (equipartition), so each disc of the species has on average the run's mean kinetic
// energy per disc E = m sigma^2: sigma^2 = E / m for each component of its velocity. The theory
// is the mixture of the runs' distributions, each weighted by its discs.
FittedHistogram speedHistogram(const std::vector<const Distributions*>& runs, Species species);

// The distances travelled between collisions against the exponential distribution whose mean
// is the measured mean of the pooled paths.
FittedHistogram pathHistogram(const std::vector<const Distributions*>& runs, Species species);

// The species' mean kinetic energies over time, averaged over the runs sample by sample, with
// the even share they tend to.
struct EnergySeries
{
    std::vector<double> times;  // ns
    std::vector<double> first;  // yJ per red disc; NaN without red discs
    std::vector<double> second; // yJ per blue disc; NaN without blue discs
    double evenShare = 0;       // yJ per disc: the runs' mean kinetic energy per disc
    // The last quarter's mean energy of each species over the even share: 1 at equipartition.
    // NaN for a species without discs.
    double shareFirst = std::numeric_limits<double>::quiet_NaN();
    double shareSecond = std::numeric_limits<double>::quiet_NaN();
};

EnergySeries energySeries(const std::vector<const Distributions*>& runs);

// Pearson's chi-square of counted bins against their expected numbers, the bins merged from the
// left until each expects at least five; sets the histogram's chiSquare and degreesOfFreedom,
// fitted parameters taking one degree each.
void fitBins(FittedHistogram& histogram, int fittedParameters);

// Whether the fit has a goodness to give: so few samples that their merged bins leave no degree
// of freedom say nothing about the theory, by the chi-square or by Kolmogorov's distance (one
// path lies 1 - 1/e from the exponential of its own mean, whatever its length).
inline bool hasGoodnessOfFit(const FittedHistogram& histogram)
{
    return histogram.degreesOfFreedom > 0;
}

// Speeds are drawn and written in m/s, as the set-up's scale is given; the runs keep nm/s.
constexpr double metresPerSecond = 1e9;

// The unit of a histogram's axis in the runs' own: a speed in m/s, a path in nm.
double histogramUnit(Histogram kind);

// The histogram of the speeds or of the paths.
FittedHistogram fittedHistogram(Histogram kind, const std::vector<const Distributions*>& runs,
                                Species species);
