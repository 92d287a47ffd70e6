#pragma once

#include "gas/runsetup.h"
#include "gas/species.h"

#include <QString>

// What the tool refuses of a gas before the run, and what it warns of.

// Above this packing a gas is refused: its discs lie on one another, several deep.
constexpr double maximumPacking = 2;
// The fastest speed a disc is taken to reach, in root-mean-square speeds of its species.
constexpr double fastSpeedInRms = 4;
// The most pairs of discs that one step may test for a collision: a fraction of a second.
constexpr double maximumPairTests = 5e6;

// What is wrong with the point as a whole when steps of stepNanoseconds are taken, naming the
// options involved; empty when nothing is. The settings' own ranges are checked where they are
// read.
QString pointProblem(const RunPoint& point, double stepNanoseconds);

// The densest packing the exact engine is run at: above it the discs of the random set-up jam,
// and its collisions crowd together without end.
constexpr double maximumExactPacking = 0.8;

// What keeps the exact engine from running the point, naming the options involved; empty when
// nothing does. Discs that cannot pass one another in the box's shorter side, and overlap at
// the set-up, would meet at one instant without end.
QString exactProblem(const RunPoint& point);

// The most discs of a species that the time step runs: its pair scan goes through every disc
// at every step. The exact engine takes the settings' range.
constexpr int maximumStepCount = 100000;

// What is wrong with the point for the time step, naming the option; empty when nothing is.
QString stepCountProblem(const RunPoint& point);

// What is unphysical about a point that still runs; empty when nothing is.
QString pointWarning(const RunPoint& point);

// About how many pairs of discs one step tests for a collision. The search looks for partners
// within a square of three of the pair grid's cells around each disc.
double pairTestsPerStep(const RunPoint& point);

// The root-mean-square speed in nm/ns that a disc of the species is taken to reach: that of its
// draw at the start, or, if higher, the one it tends to once collisions have shared the kinetic
// energy of the mixture evenly among the discs.
double rmsSpeed(const RunParameters& parameters, Species species);
