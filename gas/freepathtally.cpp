/*
 * Sums path lengths per disc as they come in and works out the mean and its error only when asked.
 */
#include "gas/freepathtally.h"

#include <cmath>
#include <limits>

FreePathTally::FreePathTally(int discs)
    : sums(discs, 0.0), unfinished(discs, 0.0), counts(discs, 0), contributing(discs, false)
{}

void FreePathTally::addCompleted(int disc, double path)
{
    sums[disc] += path;
    // This length is now part of the completed path and would otherwise count twice.
    unfinished[disc] = 0;
    ++counts[disc];
    contributing[disc] = true;
}

void FreePathTally::setUnfinished(int disc, double path)
{
    unfinished[disc] = path;
    contributing[disc] = true;
}

PathStatistics FreePathTally::statistics() const
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    PathStatistics result{0, none, none};
    double total = 0;
    long long discs = 0;
    for (std::size_t i = 0; i < sums.size(); ++i) {
        total += sums[i] + unfinished[i];
        result.samples += counts[i];
        discs += contributing[i] ? 1 : 0;
    }
    if (result.samples == 0)
        return result;
    const double n = double(result.samples);
    result.mean = total / n;
    // The factor k / (k - 1) below needs two discs.
    if (discs < 2)
        return result;
    double squares = 0;
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // Two discs with one path each, 6 and 2, have mean 4 and residuals 2 and -2, so squares is
        // 8 and the error sqrt(2 * 8) / 2 = 2.
        const double residual = sums[i] + unfinished[i] - result.mean * double(counts[i]);
        squares += residual * residual;
    }
    const double k = double(discs);
    result.standardError = std::sqrt(k / (k - 1) * squares) / n;
    return result;
}
