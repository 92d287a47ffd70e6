#pragma once

#include "gas/discspan.h"
#include "gas/gastally.h"
#include "gas/runsetup.h"
#include "lab/measurement/measurement.h"

#include <functional>

// The one run loop that the step and the exact engine are measured by, each giving only how it
// moves the gas.

// How a method moves the gas of a run, for the one run loop (runSteps).
struct RunMotion
{
    // The discs where the gas is now.
    std::function<DiscSpan()> discs;
    // Moves the gas over the step of that number, counted from 0; false where the run cannot
    // go on.
    std::function<bool(long long)> step;
    // The simulated time, s, that the gas has reached once that many steps are done.
    std::function<double(long long)> timeAfter;
};

// Runs the control's steps, or until the run is interrupted or cannot go on: before each step
// the distributions' sample, a look at the interrupt and the progress. Then the measurement of
// the point by the method, from the tally of its paths.
Measurement runSteps(const RunPoint& point, const RunControl& control, Method method,
                     GasTally& tally, const RunMotion& motion);

// A species' columns from the tally of a run at the time, with the discs as they are then.
SpeciesMeasurement speciesMeasurement(GasTally& tally, GasTally::Species s, double forecast,
                                      const DiscSpan& discs, double time);
