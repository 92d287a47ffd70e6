#pragma once

#include <QRgb>

// The colours of the species: the tracked discs, their trajectories and the lab tool's pictures.
constexpr QRgb trackedColourFirst = 0xffdc0000;
constexpr QRgb trackedColourSecond = 0xff0000dc;
