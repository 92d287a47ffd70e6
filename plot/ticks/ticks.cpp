/*
 * Rounds a rough tick distance up to a permitted mantissa times a power of ten.
 */
#include "plot/ticks/ticks.h"

#include <cmath>

double tickStep(double span, int ticks, const std::vector<double>& mantissas)
{
    // The negated comparison also sends a NaN span here.
    if (!(span > 0) || ticks < 1)
        return 1;
    const double rough = span / ticks;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (double mantissa : mantissas) {
        if (mantissa * power >= rough)
            return mantissa * power;
    }
    // With roundNumbers, a span of 70 in 10 ticks gives rough 7 and power 1; 5 falls short, so the
    // step is 10.
    return 10 * power;
}
