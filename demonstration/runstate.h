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

// The steps by which the lecturer has enlarged the results: written by the dialog's size keys
// and kept for every dialog opened after, for as long as the program runs.
extern int resultsEnlargement;
