#pragma once

#include "gas/species.h"
#include "resources/speciescolours.h"

#include <QColor>

// The colour of a species in every picture: the demonstration's red and blue.
inline QColor speciesColour(Species species)
{
    return QColor(species == Species::first ? trackedColourFirst : trackedColourSecond);
}
