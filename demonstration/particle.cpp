/*
 * Defines the constructor and destructor out of line, both defaulted.
 */
#include "demonstration/particle.h"

Particle::Particle() = default;

Particle::~Particle() = default;
