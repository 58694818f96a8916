#include "engine/DotRendering.h"

#include <algorithm>
#include <vector>

namespace ondix {

namespace {

// Noise dots of one light beyond which a run stops placing dots one by one (see scatterNoise).
constexpr std::uint64_t kNoiseDotsPerLightLimit = std::uint64_t { 1 } << 24;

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
    // RandomBelow(0) gives 0, so a bound of 0 (a centre of 0 on a raster one pixel wide or high) still puts
    // every dot on the first column or row: the reachable area is at least one pixel in each direction.
    const int areaWidth = static_cast<int>(std::min<std::int64_t>(std::max<std::uint32_t>(width, 1), raster.width()));
    const int areaHeight
        = static_cast<int>(std::min<std::int64_t>(std::max<std::uint32_t>(height, 1), raster.height()));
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
        std::uint8_t &mark
            = hit[static_cast<std::size_t>(y) * static_cast<std::size_t>(areaWidth) + static_cast<std::size_t>(x)];
        if (!mark) {
            mark = 1;
            --unhit;
        }
    }
    random.discard(2 * remaining);
}

/// One row of the mixing table: the palette entries a dot of one light changes, tested in the order black,
/// the two one-light colours, then the two-light colour that lacks this light, and what each becomes. The
/// new colour never matches a later test of its row, so testing a single read of the pixel is the same as
/// reading it afresh before each test.
struct MixRow {
    std::uint32_t from[4];
    Rgb to[4];
};

std::uint32_t keyOf(Rgb colour)
{
    return static_cast<std::uint32_t>(colour.r) | (static_cast<std::uint32_t>(colour.g) << 8)
        | (static_cast<std::uint32_t>(colour.b) << 16);
}

MixRow mixRow(const DotPalette &palette, Light light)
{
    using E = DotPalette::Entry;
    using namespace colours;
    struct Table {
        E from[4];
        Rgb to[4];
    };
    static constexpr Table kTable[3] = {
        { { E::Black, E::Blue, E::Green, E::Cyan }, { Red, Magenta, Yellow, White } },
        { { E::Black, E::Red, E::Blue, E::Magenta }, { Green, Yellow, Cyan, White } },
        { { E::Black, E::Red, E::Green, E::Yellow }, { Blue, Magenta, Cyan, White } },
    };
    const Table &table = kTable[static_cast<int>(light)];
    MixRow row {};
    for (int k = 0; k < 4; ++k) {
        row.from[k] = keyOf(palette[table.from[k]]);
        row.to[k] = table.to[k];
    }
    return row;
}

inline void addDot(PatternRaster &raster, const MixRow &row, int x, int y)
{
    if (!raster.contains(x, y))
        return; // a dot off the raster has no effect
    std::uint8_t *at = raster.row(y) + static_cast<std::size_t>(x) * 3;
    const std::uint32_t now = static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8)
        | (static_cast<std::uint32_t>(at[2]) << 16);
    for (int k = 0; k < 4; ++k) {
        if (now == row.from[k]) {
            at[0] = row.to[k].r;
            at[1] = row.to[k].g;
            at[2] = row.to[k].b;
            return;
        }
    }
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
    const Rgb noiseColours[3] = { colours::Red, colours::NoiseGreen, colours::Blue };
    for (Light light : kLights) {
        // Formed in 64 bits: settings from a damaged file can make it exceed 32 bits.
        const std::int64_t count = std::int64_t { 10 } * state.ExposureTime * Percent(state, light);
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

void AddChannel(PatternRaster &raster, const DotPalette &palette, int x, int y, Light light)
{
    addDot(raster, mixRow(palette, light), x, y);
}

void ScatterQuadDots(const SimulationState &state, PatternRaster &raster, RandomSource &random,
    const DotPalette &palette, int i, int j, int vRed, int vGreen, int vBlue)
{
    const int cx = state.PatternCentreX;
    const int cy = state.PatternCentreY;
    const int values[3] = { vRed, vGreen, vBlue };
    // On an axis the dots spread over distances 0 and 1, elsewhere over i .. i + 2 (and j .. j + 2).
    const std::uint32_t spreadX = i == 0 ? 2u : 3u;
    const std::uint32_t spreadY = j == 0 ? 2u : 3u;
    for (Light light : kLights) {
        const int passes = DotPasses(values[static_cast<int>(light)]);
        if (passes == 0)
            continue;
        const MixRow row = mixRow(palette, light);
        for (int pass = 0; pass <= passes; ++pass) {
            // One dot into each quadrant: (+x, +y), (+x, −y), (−x, +y), (−x, −y); dx is drawn before dy.
            int dx = i + static_cast<int>(random.RandomBelow(spreadX));
            int dy = j + static_cast<int>(random.RandomBelow(spreadY));
            addDot(raster, row, cx + dx, cy + dy);
            dx = i + static_cast<int>(random.RandomBelow(spreadX));
            dy = j + static_cast<int>(random.RandomBelow(spreadY));
            addDot(raster, row, cx + dx, cy - dy);
            dx = i + static_cast<int>(random.RandomBelow(spreadX));
            dy = j + static_cast<int>(random.RandomBelow(spreadY));
            addDot(raster, row, cx - dx, cy + dy);
            dx = i + static_cast<int>(random.RandomBelow(spreadX));
            dy = j + static_cast<int>(random.RandomBelow(spreadY));
            addDot(raster, row, cx - dx, cy - dy);
        }
    }
}

} // namespace ondix
