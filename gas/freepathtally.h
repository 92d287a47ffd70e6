#pragma once

#include <vector>

// Mean and standard error of the free paths of a species.
struct PathStatistics
{
    long long samples = 0; // completed paths
    double mean;           // nm; NaN without samples
    double standardError;  // nm; NaN with fewer than two discs contributing
};

// The free paths of one species, kept per disc. The mean is the distance covered over the
// number of completed paths, the unfinished last path of a disc counting with its length so
// far but not as a path: left out, it would bias the mean low by about one part in the number
// of paths per disc, since the long paths are the ones still open when the run ends.
// Successive paths of one disc are not independent (its speed outlasts a collision in part), so
// the discs are the independent units: the standard error is the one of a ratio of per-disc
// sums, sqrt(k / (k - 1) * sum_i (S_i - m n_i)^2) / n over the k discs with any path, S_i and
// n_i being a disc's length and count, n the total count and m the mean. With one completed path
// per disc that is the usual s / sqrt(n).
class FreePathTally
{
public:
    explicit FreePathTally(int discs);

    // A path of the disc is complete; its unfinished path is gone with it.
    void addCompleted(int disc, double path);
    // The length so far of the disc's open path, replacing the one set before: a live tally
    // sets it anew whenever it is looked at.
    void setUnfinished(int disc, double path);
    PathStatistics statistics() const;

private:
    std::vector<double> sums;
    std::vector<double> unfinished;
    std::vector<long long> counts;
    std::vector<bool> contributing;
};
