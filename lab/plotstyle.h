#pragma once

#include "demonstration/speciescolours.h"

#include <QColor>

// The colour of a species in every picture: the demonstration's red and blue.
inline QColor speciesColour(bool first)
{
    return QColor(first ? trackedColourFirst : trackedColourSecond);
}
