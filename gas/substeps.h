#pragma once

#include "gas/runsetup.h"
#include "gas/species.h"

// How finely a frame's simulated time is stepped. A collision is found only where two discs
// overlap after a step, so a step must be short beside the lengths of the gas. The frame is
// split into k equal sub-steps, each a whole step, with k the least number for which, per
// sub-step:
// - the lightest species at its settled rms speed moves at most contactReach of the smallest
//   contact distance: a grazing pair that crosses a contact's chord within one step is never
//   seen;
// - for every species, the centre of mass of a pair that collides, at its settled rms speed,
//   moves at most pairCentreReach of the pair's contact distance, on average over the
//   species' collisions (pairCentreRate): a disc's scan meets the discs after it in index
//   order where the previous sub-step left them, so each pair is also tested once a sub-step
//   off its path by the drift of its centre of mass, and the step finds collisions in a band
//   that much wider than contact; the paths come out short by about that share over
//   2 sqrt(pi);
// - every species at its own settled rms speed moves at most freePathReach of its free path
//   in the dense gas (the fastest discs go about three times as far), or
//   lighterSpeciesPathReach for a species lighter than another one present: in a dense gas,
//   whose paths are a few gaps long, the collisions a step finds late or misses lengthen the
//   paths by about half the step's share of a path, and in a mixture the light discs ran
//   long against the exact engine at the coarser share.
constexpr double contactReach = 0.05;
constexpr double pairCentreReach = 0.014;
constexpr double freePathReach = 0.015;
constexpr double lighterSpeciesPathReach = 0.009;

// The smallest sum of two radii among the species present, nm.
double smallestContact(const RunParameters& parameters);

// The settled rms speed of the centre of mass of a colliding pair (m/s) over the pair's
// contact distance (nm), averaged over the collisions of a disc of the given species: each
// species present weighs with its share of the forecast's collision rate, its count times
// the contact distance times the relative-speed factor. 0 for a species without discs.
double pairCentreRate(const RunParameters& parameters, Species species);

// The factor by which the dense gas shortens the forecast's free paths, for the policy: the
// contact value (contactValue) at the packing, packings above one half (a liquid or a jammed
// box) counting as one half.
double denseGasFactor(const RunPoint& point);

// The sub-steps of one frame of frameSeconds of simulated time; at least 1.
int subStepsPerFrame(const RunPoint& point, double frameSeconds);

// Turns the ticks of the frame timer into sub-steps of one fixed length, the policy's share
// of the frame, so that the accuracy never depends on when a tick comes. A tick runs the
// sub-steps its elapsed time calls for, carrying the remainder to the next one, within a
// budget: at most maxFramesPerTick frames of simulated time and at most discStepsPerTick disc
// moves. Time past the budget is dropped, not taken in a longer stride; where even a tick on
// time needs more than the budget, simulated time runs slower than the clock.
class FrameSchedule
{
public:
    static constexpr int maxFramesPerTick = 3;
    static constexpr long long discStepsPerTick = 100000;

    FrameSchedule() = default;
    FrameSchedule(const RunPoint& point, double frameSeconds);

    // The sub-steps to run for a tick that comes tickSeconds of simulated time after the
    // previous one.
    int subStepsForTick(double tickSeconds);

    int subStepsPerFrame() const { return perFrame; }
    double subStepSeconds() const { return subStep; }
    int subStepsPerTickAtMost() const { return perTickAtMost; }
    // Simulated time against the clock when every tick comes on time: 1, or less where the gas
    // needs more sub-steps than the budget allows.
    double clockRate() const;

private:
    int perFrame = 1;
    double subStep = 0;
    int perTickAtMost = 1;
    double carried = 0; // simulated seconds due but not yet stepped, under one sub-step
};
