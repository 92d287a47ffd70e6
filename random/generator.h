#pragma once

// The process-wide generator of whole numbers that gives a run its directions and positions
// and the plots their jitter. Start reseeds it; the plots draw from it for the whole process.
// It is a std::mt19937, so one seed always gives the same sequence; before the first seed it
// runs from the engine's default seed.

void seedRandomInteger(unsigned int seed);
// The next whole number, from 0 to 2147483646.
int randomInteger();
