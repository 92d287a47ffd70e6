#pragma once

#include "gas/disc.h"
#include "gas/runningfreepath.h"
#include "lab/freepathtally.h"
#include "lab/measurement.h"

#include <vector>

// A disc's path since its last collision.
struct OpenPath
{
    Corner lastCollision;  // its corner then
    double travelled = 0;  // nm moved since
    double speed = 0;      // nm/s, changed only by collisions
    bool sampling = false; // the path began at a collision
};

// The bookkeeping of one species: discs [offset, offset + count) of the array.
class SpeciesRecord
{
public:
    SpeciesRecord(int offset, int count, int tracked);

    bool holds(int i) const { return i >= offset && i < offset + count; }

    // Closes disc i's path at the disc's corner now.
    void closePath(int i, const OpenPath& path, const Disc& disc);

    // Closes the books at the end of the run.
    SpeciesMeasurement result(double forecast, const std::vector<Disc>& discs,
                              const std::vector<OpenPath>& paths);

private:
    int offset;
    int count;
    int tracked;
    FreePathTally travelled;
    FreePathTally straight;
    long long collisions = 0;
    // The tracked disc's paths as the demonstration's plot gathers them.
    RunningFreePath trackedPaths;
};
