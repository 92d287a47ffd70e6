#pragma once

#include <QString>

// The text of a forecast or value label: the length in nm cut down, not rounded, to two
// decimals and written without trailing zeros.
QString pathLabelText(double nanometres);

// A mean with its standard error, in nm, both cut down in the same way and both written with
// their two decimals, so that the mean shows the digits its error is given to.
QString measuredPathText(double mean, double standardError);
