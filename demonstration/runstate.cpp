/*
 * Defines the run's shared state with its values before any Start.
 */
#include "demonstration/runstate.h"

double forecastFirst = 0;
double forecastSecond = 0;
bool trackingFirst = false;
bool trackingSecond = false;
int trackedFirst = 0;
int trackedSecond = 0;
unsigned int frameCounter = 0;
int resultsEnlargement = 0;
