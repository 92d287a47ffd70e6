#pragma once

#include <QRgb>

// The colours of the tracked discs and of their trajectories.
constexpr QRgb trackedColourFirst = 0xffdc0000;
constexpr QRgb trackedColourSecond = 0xff0000dc;
