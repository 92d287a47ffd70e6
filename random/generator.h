#pragma once

// The process-wide generator of whole numbers that gives a run its directions and positions
// and the plots their jitter. Start reseeds it; the plots draw from it for the whole process.

void seedRandomInteger(unsigned int seed);
// The next whole number, from 0 to 2147483646.
int randomInteger();
