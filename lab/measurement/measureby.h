#pragma once

#include "lab/measurement/measurement.h"

// The measurement of the point by the given method.
Measurement measureBy(Method method, const RunPoint& point, const RunControl& control);
