#pragma once

#include <QList>

#include <functional>

class QLabel;
class QSize;
class QWidget;

// Fitting a full-screen window's form to the screen it is shown on.

// Whether the widget's layout, at its smallest and on the screen's width, fits into the
// screen. Wrapped labels count with the lines they need at that width, those of oneLine with
// their whole text on one line.
bool fitsOnScreen(QWidget* widget, const QSize& screen, const QList<QLabel*>& oneLine = {});

// Takes one point at a time off every font the window's widgets set for themselves, all
// together, until fits() holds or the smallest font reaches minimumPointSize. sizeToFonts runs
// before each check, for sizes that follow the fonts. Returns the points taken off.
int stepFontsDownUntil(QWidget* window, const std::function<bool()>& fits,
                       const std::function<void()>& sizeToFonts = {}, int minimumPointSize = 7);

// Whether the screen is smaller than 1024 x 768, the smallest on which the forms keep their own
// sizes: on a smaller one their gaps and emblems shrink.
bool belowFormSize(const QSize& screen);

// The side of the emblems on a screen of that width: their own 200 pixels from 1024 up, less
// in proportion on narrower screens, so that the two emblem columns leave the middle its room.
int emblemSide(int screenWidth);
// Shows the emblem label's pixmap scaled to a square of that side, and keeps the institution's
// name under it at least that wide.
void fitEmblem(QLabel* emblem, QLabel* institution, int side);
