#pragma once

#include "gas/disc.h"

// One disc's free path since its last collision: its corner at that collision and the distance
// it has travelled since. Only collisions change a disc's speed, so the distance is the speed
// the collision left it with times the time since, the sum of the straight pieces between its
// wall bounces; the straight line from the collision's corner, which a bounce shortens, is
// kept beside it for comparison.
class FreePath
{
public:
    FreePath() = default;
    // A path opening where the disc is now, at its speed now.
    explicit FreePath(const Disc& d);

    // The disc has moved on for dt seconds.
    void advance(double dt) { length += speed * dt; }
    // The disc has collided: its path ends with the length travelled, and a new one opens
    // where the disc is now, at its new speed. Returns the ended path's length.
    double close(const Disc& d);

    double travelled() const { return length; }
    // The straight line from the corner at the last collision to the disc's corner now.
    double straight(const Disc& d) const { return distanceFrom(start, d); }

private:
    Corner start;
    double speed = 0;  // nm/s
    double length = 0; // nm
};
