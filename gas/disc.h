#pragma once

// The physical state of one disc. (x, y) is the top-left corner of its bounding square, so the
// centre is (x + radius, y + radius).
struct Disc
{
    // Radius in nm; sets the bounding square's sides.
    void setRadius(double r);
    // Direction in degrees from the x axis; the velocity turns at the current speed.
    void setAngle(double a);
    // Speed in nm/s along the current direction.
    void setSpeed(double s);

    double radius = 0; // nm
    double angle = 0;  // rad
    double mass = 0;   // amu
    double speed = 0;  // nm/s
    double vx = 0;     // nm/s
    double vy = 0;     // nm/s
    double x = 0;      // nm, left of the bounding square
    double y = 0;      // nm, top of the bounding square
    double width = 0;  // nm
    double height = 0; // nm

private:
    void updateVelocity();
};

// A point of the box in nm, such as a disc's corner at its last collision.
struct Corner
{
    double x = 0;
    double y = 0;
};

inline Corner cornerOf(const Disc& d)
{
    return {d.x, d.y};
}

// The straight-line distance from a corner to the disc's corner now.
double distanceFrom(const Corner& corner, const Disc& d);
