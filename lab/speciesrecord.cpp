#include "lab/speciesrecord.h"

#include <limits>

SpeciesRecord::SpeciesRecord(int offset, int count, int tracked)
    : offset(offset), count(count), tracked(tracked), travelled(count), straight(count)
{}

void SpeciesRecord::closePath(int i, const OpenPath& path, const Disc& disc)
{
    const double line = distanceFrom(path.lastCollision, disc);
    if (path.sampling) {
        travelled.addCompleted(i - offset, path.travelled);
        straight.addCompleted(i - offset, line);
    }
    if (i == tracked)
        trackedPaths.registerCollision(line);
    ++collisions;
}

SpeciesMeasurement SpeciesRecord::result(double forecast, const std::vector<Disc>& discs,
                                         const std::vector<OpenPath>& paths)
{
    for (int i = offset; i < offset + count; ++i) {
        if (paths[i].sampling) {
            travelled.addUnfinished(i - offset, paths[i].travelled);
            straight.addUnfinished(i - offset, distanceFrom(paths[i].lastCollision, discs[i]));
        }
    }
    double trackedMean = std::numeric_limits<double>::quiet_NaN();
    if (tracked >= 0) {
        trackedPaths.setCurrentPath(distanceFrom(paths[tracked].lastCollision, discs[tracked]));
        trackedMean = trackedPaths.mean();
    }
    // A species without discs has no free path to forecast.
    const double forecastHere = count > 0 ? forecast : std::numeric_limits<double>::quiet_NaN();
    return {forecastHere, travelled.statistics(), straight.statistics(), collisions, trackedMean};
}
