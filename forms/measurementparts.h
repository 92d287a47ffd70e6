#pragma once

#include <QString>

class Plot;
class QCheckBox;
class QFont;
class QGridLayout;
class QLabel;
class QWidget;

// The dense-gas forecast and the measurement over every disc in a results box, so that the box
// keeps its height: a legend over the top right corner of its graph, in the colours of the
// graph's line and curve, clear of the nm axis at the left edge, and the count of paths beside
// the box's title.
struct MeasurementLabels
{
    QWidget* legend;
    QLabel* denseForecast; // "Плотный газ:" and F / g
    QLabel* paths;         // paths completed over every disc of the species
    QLabel* measured;      // "Все диски:", the mean ± its standard error
};

// Puts the legend over the plot and the count beside the title of the plot's box, in the font
// given; names end in the suffix (first, second).
MeasurementLabels addMeasurementLegend(Plot* plot, const char* suffix, const QFont& font);
void retranslateMeasurementLegend(const MeasurementLabels& labels);
// The texts: the dense gas's forecast, and the measurement (its mean, or its mean ± its
// error) with its count of paths, the numbers and the count written as the caller writes them.
void showDenseForecast(const MeasurementLabels& labels, const QString& nanometres);
void showMeasurement(const MeasurementLabels& labels, const QString& value, const QString& paths);

// The lecturer's choices, side by side in one row over the top right corner of the box's view,
// where they take no room from the form: what the value labels show, and how the gas is moved;
// a note across the view, under the run's state and the row, says why exact mode has stopped.
// The row keeps clear of the text in the view's top left corner, the run's state.
struct ModeControls
{
    QWidget* row;
    QCheckBox* measuredValue;
    QCheckBox* exactMode;
    QLabel* modeStatus;
    const QWidget* corner;
};

// Adds the row and the note, hidden, to the view, the row clear of the corner's text.
ModeControls addModeControls(QWidget* view, const QFont& font, const QWidget* corner);
// Keeps the row in the view's top right corner, or at the right under the corner's text where
// the view is too narrow for both side by side; after the view's size, the corner's text or the
// fonts change.
void placeModeControls(const ModeControls& controls);
// The choices and the note in the font given, the check boxes' squares as tall as its digits.
void setModeControlsFont(const ModeControls& controls, const QFont& font);
// Shows the note, or hides it for an empty text.
void showModeStatus(const ModeControls& controls, const QString& text);
// Puts the note across the view, under the row and the corner's text.
void placeModeStatus(const ModeControls& controls);
void retranslateModeControls(const ModeControls& controls);

// Width of the widest text of the given number of whole digits and two decimals in the
// label's font, with a pixel on either side for the rounding of the text's position.
int widestNumberWidth(const QLabel* label, int integerDigits, const QString& around = "%1");
