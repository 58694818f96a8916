#include "engine/DotRendering.h"

#include <algorithm>
#include <vector>

namespace ondix {

namespace {

// Noise dots of one light beyond which a run stops placing dots one by one (see scatterNoise).
constexpr std::uint64_t kNoiseDotsPerLightLimit = std::uint64_t{1} << 24;

/// Places `count` noise dots of one colour: y := RandomBelow(height), x := RandomBelow(width), set.
///
/// Every dot of this loop sets the same colour, so once each pixel of the noise area that lies inside the
/// raster has been hit, further dots change nothing but the random seed. Counts far above what the
/// controls allow (10 × 10 × 100 = 10 000) come only from damaged pattern files, up to
/// 10 × 65535 × 65535 ≈ 4.3e10 dots; for them the loop places dots until the area is covered and then
/// advances the seed past the rest in one step, which leaves the same picture and the same seed as placing
/// them all. The area is normally covered after a few million dots. Should it still not be covered after
/// 2^24 dots, the remaining ones are skipped the same way: the picture then misses at most the few pixels
/// the generator had not yet reached, and is, like the covered case, an area filled with the noise colour.
void scatterNoise(PatternRaster &raster, RandomSource &random, std::int64_t count, std::uint32_t width,
                  std::uint32_t height, Rgb colour)
{
    if (count <= 0)
        return;
    const int areaWidth = static_cast<int>(std::min<std::int64_t>(width, raster.width()));
    const int areaHeight = static_cast<int>(std::min<std::int64_t>(height, raster.height()));
    const std::int64_t areaPixels = static_cast<std::int64_t>(areaWidth) * areaHeight;

    if (count <= areaPixels) {
        // The common case: too few dots to cover the area, place them all.
        for (std::int64_t n = 0; n < count; ++n) {
            const int y = static_cast<int>(random.RandomBelow(height));
            const int x = static_cast<int>(random.RandomBelow(width));
            raster.setPixel(x, y, colour);
        }
        return;
    }

    std::vector<std::uint8_t> hit(static_cast<std::size_t>(areaPixels), 0);
    std::int64_t unhit = areaPixels;
    std::uint64_t remaining = static_cast<std::uint64_t>(count);
    while (remaining > 0 && unhit > 0 && static_cast<std::uint64_t>(count) - remaining < kNoiseDotsPerLightLimit) {
        const int y = static_cast<int>(random.RandomBelow(height));
        const int x = static_cast<int>(random.RandomBelow(width));
        --remaining;
        if (x >= areaWidth || y >= areaHeight)
            continue; // outside the raster: ignored
        raster.setPixel(x, y, colour);
        std::uint8_t &mark = hit[static_cast<std::size_t>(y) * static_cast<std::size_t>(areaWidth) + static_cast<std::size_t>(x)];
        if (!mark) {
            mark = 1;
            --unhit;
        }
    }
    random.discard(2 * remaining);
}

/// 2 × a centre coordinate as the bound of RandomBelow (centres are never negative).
std::uint32_t twice(std::int32_t centre)
{
    return centre > 0 ? 2u * static_cast<std::uint32_t>(centre) : 0u;
}

} // namespace

void DrawNoise(const SimulationState &state, PatternRaster &raster, RandomSource &random)
{
    const std::uint32_t width = twice(state.PatternCentreX);
    const std::uint32_t height = twice(state.PatternCentreY);
    const Rgb noiseColours[3] = {colours::Red, colours::NoiseGreen, colours::Blue};
    for (Light light : kLights) {
        // Formed in 64 bits: settings from a damaged file can make it exceed 32 bits.
        const std::int64_t count = std::int64_t{10} * state.ExposureTime * Percent(state, light);
        scatterNoise(raster, random, count, width, height, noiseColours[static_cast<int>(light)]);
    }
}

DotPalette CalibrateDotPalette(PatternRaster &raster)
{
    constexpr int kX = 100;
    constexpr int kY = 100;
    DotPalette palette;
    for (Rgb &entry : palette.entries) {
        raster.setPixel(kX, kY, entry);
        if (raster.contains(kX, kY))
            entry = raster.pixel(kX, kY);
    }
    return palette;
}

void ScatterQuadDots(const SimulationState &state, PatternRaster &raster, RandomSource &random,
                     const DotPalette &palette, int i, int j, int vRed, int vGreen, int vBlue)
{
    const int cx = state.PatternCentreX;
    const int cy = state.PatternCentreY;
    const int values[3] = {vRed, vGreen, vBlue};
    // On an axis the dots spread over distances 0 and 1, elsewhere over i .. i + 2 (and j .. j + 2).
    const std::uint32_t spreadX = i == 0 ? 2u : 3u;
    const std::uint32_t spreadY = j == 0 ? 2u : 3u;
    for (Light light : kLights) {
        const int passes = DotPasses(values[static_cast<int>(light)]);
        if (passes == 0)
            continue;
        for (int pass = 0; pass <= passes; ++pass) {
            for (int quadrant = 0; quadrant < 4; ++quadrant) {
                const int dx = i + static_cast<int>(random.RandomBelow(spreadX));
                const int dy = j + static_cast<int>(random.RandomBelow(spreadY));
                const int x = quadrant < 2 ? cx + dx : cx - dx;
                const int y = (quadrant % 2 == 0) ? cy + dy : cy - dy;
                AddChannel(raster, palette, x, y, light);
            }
        }
    }
}

} // namespace ondix
