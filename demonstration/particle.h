#pragma once

#include "gas/disc.h"

#include <QGraphicsEllipseItem>

// One disc of the box: the item that draws it and the physical state of its molecule. The item
// itself stays at the scene origin; the disc is placed through its ellipse rectangle.
class Particle : public QGraphicsEllipseItem, public Disc
{
public:
    Particle();
    ~Particle() override;

    // The disc's corner, not the item's position, which stays at the scene origin.
    using Disc::x;
    using Disc::y;

    // Moves the drawing to where the disc is now.
    void placeItem() { setRect(x, y, width, height); }
};
