#pragma once

#include <QString>

// The text of a forecast or value label: the length in nm cut down, not rounded, to two
// decimals and written without trailing zeros.
QString pathLabelText(double nanometres);
