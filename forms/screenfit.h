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

// Brings every layout of the window up to date at once, the innermost first, as the event loop
// would in its own time.
void relayout(QWidget* window);

// Takes one point at a time off every font the window's widgets set for themselves, all
// together, until fits() holds or the smallest font reaches minimumPointSize. sizeToFonts runs
// before each check, for sizes that follow the fonts. Returns the points taken off.
int stepFontsDownUntil(QWidget* window, const std::function<bool()>& fits,
                       const std::function<void()>& sizeToFonts = {}, int minimumPointSize = 7);

// How many times larger than a 1920 x 1080 screen the screen is, at least 1: a window on a
// larger screen is laid out as on that one and scaled up, as a device pixel ratio would.
double formScale(const QSize& screen);
// Scales the window's fixed sizes, layout gaps, spacers, pictures and own fonts by the factor.
void scaleForm(QWidget* window, double factor);
// The same for one widget: its fixed sizes, its picture and its own font.
void scaleWidget(QWidget* widget, double factor);

// The smallest point size at which a text on the widget's screen reads from the back of a hall:
// its pixels a fortieth of the screen's height, as the form's own texts are on the smaller
// screens, whatever the screen's size.
int legiblePointSize(const QWidget* widget);

// Whether the screen is smaller than 1024 x 768, the smallest on which the forms keep their own
// sizes: on a smaller one their gaps and emblems shrink.
bool belowFormSize(const QSize& screen);

// The side of the emblems on a screen of that width: their own 200 pixels from 1024 up, less
// in proportion on narrower screens, so that the two emblem columns leave the middle its room.
int emblemSide(int screenWidth);
// Shows the emblem label's pixmap scaled to a square of that side, and keeps the institution's
// name under it at least that wide.
void fitEmblem(QLabel* emblem, QLabel* institution, int side);
