#pragma once

#include "lab/measurement/measurement.h"

#include <vector>

// The runs of one point from successive seeds as one measurement. Each mean is the mean of the
// runs' means, and its standard error comes from their spread, s / sqrt(k) over the k runs
// with a mean: a run's energy is fixed by its first draw, so the runs, not the discs, are the
// independent samples. Paths and collisions are summed; the seed is the first run's.
Measurement averageOverSeeds(const std::vector<Measurement>& runs);
