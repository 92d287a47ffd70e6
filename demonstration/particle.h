#pragma once

#include <QGraphicsEllipseItem>

// One disc of the box: the item that draws it and the physical state of its molecule. The item
// itself stays at the scene origin; the disc is placed through its ellipse rectangle.
class Particle : public QGraphicsEllipseItem
{
public:
    Particle();
    ~Particle() override;

    // Radius in nm; sets the bounding square's sides, not the item's rectangle.
    void setRadius(double r);
    // Direction in degrees from the scene's x axis.
    void setAngle(double a);
    // Speed in nm/s.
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
