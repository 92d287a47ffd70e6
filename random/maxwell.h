#pragma once

// Maxwell speed sampling: Lehmer's minimal standard generator, the Box-Muller normal
// sampler with one process-wide spare, chi-square and gamma variates. Every sampler takes
// the caller's seed by reference and advances it.

// Normal values delivered since program start; -1 before the first draw. An odd count means
// normalSpare holds a value not yet delivered. Written only by drawNormal and
// resetNormalSampler.
extern int normalDrawCount;
// The second value of the last Box-Muller pair.
extern double normalSpare;

// Drops the spare, so that the next draw starts a new pair as the first draw of the process does.
void resetNormalSampler();

double drawUniform(int& seed);
double drawNormal(int& seed);
double drawChiSquare(double degreesOfFreedom, int& seed);
double drawMaxwellSpeed(double scale, int& seed);
double drawGamma(double location, double scale, double shape, int& seed);
