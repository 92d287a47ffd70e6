#pragma once

#include <vector>

// The steps an axis may take between its ticks: a mantissa of a set times a power of ten.
namespace tickMantissas {
// 1, 2 or 5 times a power of ten: every tick reads as a round number.
inline const std::vector<double> roundNumbers{1.0, 2.0, 5.0};
// Quarters too, so that no step is more than twice the one before it.
inline const std::vector<double> withQuarters{1.0, 2.0, 2.5, 5.0};
} // namespace tickMantissas

// The smallest step of the mantissas that cuts the span into no more than that many steps,
// and so the smallest step of at least a length given as the span of one: 1 where there is no
// span or no step to cut it into.
double tickStep(double span, int ticks, const std::vector<double>& mantissas);
