/*
 * Picks the event-driven engine for Method::exact and the time step otherwise.
 */
#include "lab/measurement/measureby.h"

#include "lab/measurement/exactmeasurement.h"

Measurement measureBy(Method method, const RunPoint& point, const RunControl& control)
{
    return method == Method::exact ? measureExactly(point, control) : measure(point, control);
}
