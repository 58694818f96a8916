#pragma once

#include "engine/ColourRendering.h"
#include "engine/PatternRaster.h"
#include "engine/RandomSource.h"
#include "frame/SimulationState.h"

#include <array>
#include <cstdint>

namespace ondix {

/// The forms in which the raster reports back red, green, blue, yellow, magenta, cyan, white and black,
/// learnt at the start of every DOT picture of a rectangle or circle. Dots compare read-back pixels only
/// with these entries.
struct DotPalette {
    enum Entry { Red, Green, Blue, Yellow, Magenta, Cyan, White, Black, Count };
    std::array<Rgb, Count> entries = { colours::Red, colours::Green, colours::Blue, colours::Yellow, colours::Magenta,
        colours::Cyan, colours::White, colours::Black };
    const Rgb &operator[](Entry entry) const { return entries[entry]; }
};

/// Background noise of DOT pictures: 10 × ExposureTime × P dots of each light (red, then noise green
/// (0, 128, 0), then blue), each placed at y = RandomBelow(2 cy), then x = RandomBelow(2 cx), and set,
/// not mixed.
void DrawNoise(const SimulationState &state, PatternRaster &raster, RandomSource &random);

/// Sets the pixel (100, 100) to each of the eight palette colours in turn and reads it back; the pixel is
/// black afterwards, so a noise dot that fell there is lost. A raster too small to hold that pixel stores
/// colours exactly, so the palette is then the eight colours themselves.
DotPalette CalibrateDotPalette(PatternRaster &raster);

/// Adds one dot of a light to the pixel (x, y), mixing additively: the pixel changes only if it shows one
/// of the palette colours to which the light adds something (black, and the colours without that light
/// that are not already white); the light already present, noise green and pixels outside stay.
void AddChannel(PatternRaster &raster, const DotPalette &palette, int x, int y, Light light);

/// Number of dot passes of a channel value v: Round(v / 16), halves to even (8 gives 0, 24 gives 2,
/// 40 gives 2, 255 gives 16).
inline int DotPasses(int v)
{
    v = v < 0 ? 0 : (v > 255 ? 255 : v); // channel values are 0..255
    const int whole = v >> 4;
    const int rest = v & 15;
    return (rest > 8 || (rest == 8 && (whole & 1) != 0)) ? whole + 1 : whole;
}

/// The dots of one computed pixel (i, j) of a rectangle or circle: for red, green and blue in turn,
/// n = DotPasses(v); if n > 0, n + 1 passes, each putting one dot into each quadrant in the order
/// (+x, +y), (+x, −y), (−x, +y), (−x, −y) at the distances dx = i + RandomBelow(3) (RandomBelow(2) on the
/// axis i = 0), then dy the same way from j.
void ScatterQuadDots(const SimulationState &state, PatternRaster &raster, RandomSource &random,
    const DotPalette &palette, int i, int j, int vRed, int vGreen, int vBlue);

} // namespace ondix
