/*
 * Gathers one species' free paths: each collision closes a disc's path into two tallies, by
 * distance travelled and by straight line, and the end of the run adds the paths still open.
 */
#include "lab/speciesrecord.h"

#include <limits>

SpeciesRecord::SpeciesRecord(int offset, int count, int tracked)
    : offset(offset), count(count), tracked(tracked), travelled(count), straight(count)
{}

void SpeciesRecord::closePath(int i, OpenPath& open, const Disc& disc)
{
    // A disc's first path did not begin at a collision, so the tallies leave it out; closing it
    // sets sampling, and the next one counts.
    if (open.sampling) {
        travelled.addCompleted(i - offset, open.path.travelled());
        straight.addCompleted(i - offset, open.path.straight(disc));
    }
    if (i == tracked)
        trackedPaths.registerCollision(open.path.travelled());
    open.path.close(disc);
    open.sampling = true;
    ++collisions;
}

// Adds the open paths to the tallies, so call it once, after the last closePath.
SpeciesMeasurement SpeciesRecord::result(double forecast, const std::vector<Disc>& discs,
                                         const std::vector<OpenPath>& paths)
{
    for (int i = offset; i < offset + count; ++i) {
        if (paths[i].sampling) {
            travelled.addUnfinished(i - offset, paths[i].path.travelled());
            straight.addUnfinished(i - offset, paths[i].path.straight(discs[i]));
        }
    }
    double trackedMean = std::numeric_limits<double>::quiet_NaN();
    // A negative index means that no disc is tracked, and the mean stays NaN.
    if (tracked >= 0) {
        trackedPaths.setCurrentPath(paths[tracked].path.travelled());
        trackedMean = trackedPaths.mean();
    }
    // A species without discs has no free path to forecast.
    const double forecastHere = count > 0 ? forecast : std::numeric_limits<double>::quiet_NaN();
    return {forecastHere, travelled.statistics(), straight.statistics(), collisions, trackedMean};
}
