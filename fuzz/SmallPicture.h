#pragma once

// What the fuzz targets that draw do with the settings they were given: the picture the renderer makes (the
// designed engine, chosen light, the bench at its distance or without a lens, a finer resolution, the teaching
// aids over it) and the texts that go with it. Mostly on a picture of the normal or big picture's shape several
// times smaller, which draws tens of times faster: a long run then tries millions of settings instead of
// tens of thousands, and now and then one is still drawn at the window's full size.

#include "engine/AidsOverlay.h"
#include "engine/Resolution.h"
#include "engine/TheoryMarks.h"
#include "engine/nearfield/Bench.h"
#include "frame/Extensions.h"
#include "frame/PatternArea.h"
#include "pattern_window/Caption.h"

#include <algorithm>
#include <cstdint>

namespace ondix::fuzz {

/// How many times smaller than the window's picture to draw, from any byte: 12, 14, 16 or 18 times (the normal
/// picture 28 to 18 pixels wide, still with its centre, fringes and marks), and for one value in 256 the full
/// size. The engine's work grows with the picture's width (a DOT column gets up to 7 653 dots whatever its
/// height), so even rare full-size pictures would take most of a run's time; the value is none of those the
/// fuzzer's mutations write often (0, 255, a byte's limits).
inline int SmallerBy(std::uint8_t choice)
{
    constexpr std::uint8_t kFullSize = 0xA5;
    return choice == kFullSize ? 1 : 12 + (choice & 3) * 2;
}

/// The pattern of a width × height picture at the resolution, as the renderer makes it.
inline PatternRaster RenderedPattern(
    SimulationState &state, const ExtensionSettings &extensions, int width, int height, int resolution)
{
    static const J1Tables j1 = J1TablesInMemory();
    RandomSource random;
    if (extensions.bench.isDesigned())
        return MakePatternAtResolution(state, width, height, resolution, random, j1, extensions.light, 1);
    return MakeBenchPatternAtResolution(
        state, width, height, resolution, random, j1, extensions.light, extensions.bench);
}

/// Draws the state's pattern with the extensions as ondix-render does, on the normal (or big) picture made
/// `smallerBy` times smaller and computed at the resolution, and forms its caption and its marks table.
inline void DrawAsTheRendererDoes(
    SimulationState &state, const ExtensionSettings &extensions, bool big, int smallerBy, int resolution)
{
    const PatternArea area = PatternAreaOf(state, big);
    const int width = std::max(1, area.width / smallerBy);
    const int height = std::max(1, area.height / smallerBy);
    // The renderer refuses what the bench cannot compute; the engine must still give a defined, dark picture.
    (void)BenchLimitSentence(state, extensions.bench, width, height, resolution);
    PatternRaster raster = RenderedPattern(state, extensions, width, height, resolution);
    DrawTeachingAids(raster, state, extensions.aids, resolution);
    (void)ListTheoryMarks(StateAtResolution(state, resolution), raster.width(), raster.height());
    (void)PrintedCaption(state, extensions);
}

} // namespace ondix::fuzz
