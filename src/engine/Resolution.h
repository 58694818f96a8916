#pragma once

#include "engine/J1.h"
#include "engine/PatternRaster.h"
#include "engine/RandomSource.h"
#include "engine/RowBlocks.h"
#include "frame/LightOptions.h"
#include "frame/SimulationState.h"

#include <functional>

namespace ondix {

/// Resolutions a picture can be computed at: 1 is the designed picture, N a raster N times wider and higher
/// that shows the same angles N times more finely.
inline constexpr int kDesignedResolution = 1;
inline constexpr int kLargestResolution = 8;

inline bool IsResolutionInRange(int resolution)
{
    return resolution >= kDesignedResolution && resolution <= kLargestResolution;
}

/// The state of a picture at a resolution: PixelsPerMetre × resolution, everything else as it is. The engine
/// takes the pattern centre from the raster's size, so with a raster that many times wider and higher every
/// feature lands at the same angle, resolution times as many pixels from the centre.
SimulationState StateAtResolution(const SimulationState &state, int resolution);

/// The pattern of a width × height picture computed at a resolution (1 to 8): a raster resolution × width by
/// resolution × height. At resolution 1 this is MakePattern on a black raster, byte for byte.
///
/// A PHOTO picture is computed on the finer raster from a copy of the state; the state itself keeps its
/// PixelsPerMetre and takes the pattern centre and circle radius of the width × height picture, so that graphs
/// and marks read it as they always do.
///
/// A DOT picture keeps its grain: it is the designed DOT picture (the same dots from the same random sequence)
/// with every pixel drawn as a resolution × resolution block. Photographic grain has a size of its own: an
/// enlargement shows the same grains larger, as many per area of the pattern as before, rather than finer ones.
PatternRaster MakePatternAtResolution(SimulationState &state, int width, int height, int resolution,
    RandomSource &random, const J1Tables &j1, const LightOptions &options, int threads = AllCores());

/// A routine that paints a pattern for a state onto a raster handed over black (MakePattern, the bench's).
using PatternPainter = std::function<void(SimulationState &, PatternRaster &)>;

/// What MakePatternAtResolution does, for any painter: at resolution 1 and for DOT the painter on the
/// width × height raster (DOT then enlarged), for PHOTO the painter on the finer raster with the state of
/// that resolution, the state keeping its PixelsPerMetre and taking the width × height picture's geometry.
PatternRaster PaintAtResolution(
    SimulationState &state, int width, int height, int resolution, const PatternPainter &paint);

/// The picture with every pixel drawn as a factor × factor block (factor ≥ 1).
PatternRaster Enlarged(const PatternRaster &picture, int factor);

} // namespace ondix
