#pragma once

#include <QColor>

// The colour of a species in every picture: the demonstration's red and blue.
inline QColor speciesColour(bool first)
{
    return first ? QColor(0xdc, 0, 0) : QColor(0, 0, 0xdc);
}
