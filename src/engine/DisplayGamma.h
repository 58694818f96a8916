#pragma once

#include "engine/PatternRaster.h"

#include <array>
#include <cstdint>

namespace ondix {

/// The display gammas offered: below 0.2 the dark background noise would swamp the picture, above 1 faint
/// light would be shown darker still.
inline constexpr double kLowestDisplayGamma = 0.2;
inline constexpr double kHighestDisplayGamma = 1.0;

/// True for a gamma from kLowestDisplayGamma to kHighestDisplayGamma (a NaN is not).
bool IsDisplayGammaInRange(double gamma);

/// The channel value each value c = 0 .. 255 is shown as: Round(255 × (c / 255)^gamma). Black and full
/// light stay as they are; a gamma below 1 lifts faint light. gamma must be in range.
std::array<std::uint8_t, 256> DisplayGammaTable(double gamma);

/// Shows the finished picture with the given gamma: every channel of every pixel through the table. Only
/// the display changes; the pattern's computation never sees it. A gamma of 1 leaves every byte as it was.
void ApplyDisplayGamma(PatternRaster &raster, double gamma);

} // namespace ondix
