/*
 * Builds a 256-entry table from a display gamma, then maps every channel byte of a finished raster
 * through it, so one power per channel value replaces one per pixel.
 */
#include "engine/DisplayGamma.h"

#include "frame/Rounding.h"

#include <cmath>

namespace ondix {

bool IsDisplayGammaInRange(double gamma)
{
    return gamma >= kLowestDisplayGamma && gamma <= kHighestDisplayGamma;
}

std::array<std::uint8_t, 256> DisplayGammaTable(double gamma)
{
    std::array<std::uint8_t, 256> table {};
    // Example at gamma 0.5: c = 64 gives 255 × √(64 / 255) ≈ 127.75, stored as 128.
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(Round(255.0 * std::pow(c / 255.0, gamma)));
    return table;
}

void ApplyDisplayGamma(PatternRaster &raster, double gamma)
{
    const std::array<std::uint8_t, 256> table = DisplayGammaTable(gamma);
    for (int y = 0; y < raster.height(); ++y) {
        std::uint8_t *channel = raster.row(y);
        // Each row holds width × 3 bytes, so the loop covers all three channels of every pixel.
        for (int i = 0; i < raster.width() * 3; ++i)
            channel[i] = table[channel[i]];
    }
}

} // namespace ondix
