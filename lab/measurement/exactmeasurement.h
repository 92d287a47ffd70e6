#pragma once

#include "lab/measurement/measurement.h"

// Sets the point up as Start does with the control's seed and moves it with the event-driven
// engine for the simulated time of the control's steps, or until it is interrupted (looked at
// every few thousand events) or stalls, its discs meeting at one instant without end. Every
// collision is counted at its instant: travelled is the exact distance moved between two collisions
// of a disc, straight the line from its corner at one to its corner at the next, and the tracked
// mean gathers those lines as the demonstration's plot does.
Measurement measureExactly(const RunPoint& point, const RunControl& control);
