#include "frame/Rounding.h"

#include <cmath>

namespace ondix {

namespace {

constexpr double kLimit = 4611686018427387904.0; // 2^62

std::int64_t toInteger(double integral)
{
    if (std::isnan(integral))
        return 0;
    if (integral >= kLimit)
        return static_cast<std::int64_t>(kLimit);
    if (integral <= -kLimit)
        return -static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(integral);
}

} // namespace

std::int64_t Round(double x)
{
    // std::nearbyint rounds in the current mode, which is round-to-nearest-even unless changed;
    // doing it by hand keeps the rule independent of the floating-point environment.
    const double floor = std::floor(x);
    const double fraction = x - floor;
    double result = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        result = floor + 1.0;
    return toInteger(result);
}

std::int64_t Trunc(double x)
{
    return toInteger(std::trunc(x));
}

} // namespace ondix
