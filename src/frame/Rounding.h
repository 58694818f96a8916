#pragma once

#include <cstdint>

namespace ondix {

/// Nearest integer, a tie going to the even neighbour (148.5 gives 148, 5.5 gives 6).
/// A NaN gives 0 and values beyond ±2^62 are clamped, so no conversion is ever undefined.
std::int64_t Round(double x);

/// Cuts toward zero (7.9 gives 7, −7.9 gives −7), with the same guards as Round.
std::int64_t Trunc(double x);

} // namespace ondix
