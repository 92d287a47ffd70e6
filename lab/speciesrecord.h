#pragma once

#include "gas/disc.h"
#include "gas/freepath.h"
#include "gas/runningfreepath.h"
#include "lab/freepathtally.h"
#include "lab/measurement.h"

#include <vector>

// A disc's path since its last collision.
struct OpenPath
{
    FreePath path;
    bool sampling = false; // the path began at a collision
};

// The bookkeeping of one species: discs [offset, offset + count) of the array.
class SpeciesRecord
{
public:
    SpeciesRecord(int offset, int count, int tracked);

    bool holds(int i) const { return i >= offset && i < offset + count; }

    // Closes disc i's path at the disc's corner now, its length being what the path has
    // travelled, and opens the next one there at the disc's new speed.
    void closePath(int i, OpenPath& open, const Disc& disc);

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
