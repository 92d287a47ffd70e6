#pragma once

// The state of the current run shared by Start and the time step. Start writes all of it; the
// step reads the tracking flags and tracked indices and counts frameCounter up; the forecasts
// are read back by Start for its labels and graphs.

extern double forecastFirst;
extern double forecastSecond;
extern bool trackingFirst;
extern bool trackingSecond;
extern int trackedFirst;
extern int trackedSecond;
extern unsigned int frameCounter;
