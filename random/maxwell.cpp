#include "random/maxwell.h"

#include <cmath>

int normalDrawCount = -1;
double normalSpare = 0.0;

namespace {

constexpr int modulus = 2147483647;
constexpr int multiplier = 16807;
// Schrage's factorisation: modulus = multiplier * schrageQuotient + schrageRemainder.
constexpr int schrageQuotient = 127773;
constexpr int schrageRemainder = 2836;
constexpr double uniformFactor = 4.656612875e-10;
constexpr double twoPi = 6.283185307179586;

double drawMarsagliaTsang(double shape, int& seed)
{
    const double d = shape - 1.0 / 3.0;
    const double c = 1.0 / std::sqrt(9.0 * d);
    for (;;) {
        const double x = drawNormal(seed);
        double v = 1.0 + c * x;
        if (v <= 0.0) {
            continue;
        }
        v = v * v * v;
        const double u = drawUniform(seed);
        const double x2 = x * x;
        if (u < 1.0 - 0.0331 * x2 * x2) {
            return d * v;
        }
        if (std::log(u) < 0.5 * x2 + d * (1.0 - v + std::log(v))) {
            return d * v;
        }
    }
}

} // namespace

void resetNormalSampler()
{
    normalDrawCount = -1;
    normalSpare = 0.0;
}

double drawUniform(int& seed)
{
    // State 0 is a fixed point of the recurrence; seeds congruent to it (0 and 2147483647, which
    // rand() can return) start from state 1 instead, as std::minstd_rand0 does. The state is
    // therefore never 0 and the result never 0.
    if (seed % modulus == 0) {
        seed = 1;
    }
    const int k = seed / schrageQuotient;
    int next = multiplier * (seed - schrageQuotient * k) - schrageRemainder * k;
    if (next < 0) {
        next += modulus;
    }
    seed = next;
    return next * uniformFactor;
}

double drawNormal(int& seed)
{
    if (normalDrawCount == -1) {
        normalDrawCount = 0;
    } else if (normalDrawCount % 2 == 1) {
        ++normalDrawCount;
        return normalSpare;
    }
    // drawUniform never returns 0, so the logarithm is finite.
    const double u1 = drawUniform(seed);
    const double u2 = drawUniform(seed);
    const double r = std::sqrt(-2.0 * std::log(u1));
    const double theta = twoPi * u2;
    normalSpare = r * std::sin(theta);
    ++normalDrawCount;
    return r * std::cos(theta);
}

double drawChiSquare(double degreesOfFreedom, int& seed)
{
    const double n = std::trunc(degreesOfFreedom);
    if (n == degreesOfFreedom && n <= 100.0) {
        double sum = 0.0;
        for (int i = 0; i < static_cast<int>(n); ++i) {
            const double z = drawNormal(seed);
            sum += z * z;
        }
        return sum;
    }
    return 2.0 * drawGamma(0.0, 1.0, degreesOfFreedom / 2.0, seed);
}

double drawMaxwellSpeed(double scale, int& seed)
{
    return scale * std::sqrt(drawChiSquare(3.0, seed));
}

double drawGamma(double location, double scale, double shape, int& seed)
{
    // A gamma variate tends to 0 as its shape does; shapes of 0 or less (and NaN) give that
    // limit and draw nothing.
    if (!(shape > 0.0)) {
        return location;
    }
    if (shape >= 1.0) {
        return location + scale * drawMarsagliaTsang(shape, seed);
    }
    // Shapes below 1: a variate of shape + 1 scaled by u^(1/shape).
    const double boosted = drawMarsagliaTsang(shape + 1.0, seed);
    const double u = drawUniform(seed);
    return location + scale * boosted * std::pow(u, 1.0 / shape);
}
