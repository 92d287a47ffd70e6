#pragma once

// Physical constants (SI), the frame settings and the constants derived from them. Fixed for the
// whole process.

constexpr double pi = 3.141592653589793;

constexpr double boltzmannConstant = 1.380648813e-23; // J/K
constexpr double atomicMassUnit = 1.66053878283e-27;  // kg
constexpr double nanometre = 1e-9;                    // m

constexpr double metresToNanometres = 1 / nanometre;
// Seconds of simulated time per second of wall time.
constexpr double timeScale = 4 * nanometre;

constexpr int framesPerSecond = 60;
constexpr int framesPerRedraw = 1;
// The frame timer's period in milliseconds: 1000 / (framesPerSecond × framesPerRedraw) rounded
// up, 17.
constexpr int frameMilliseconds =
    (1000 + framesPerSecond * framesPerRedraw - 1) / (framesPerSecond * framesPerRedraw);
// Simulated seconds of one step when the ticks come on time.
constexpr double frameTime = frameMilliseconds * timeScale / 1000;
