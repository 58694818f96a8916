/*
 * Computes pictures at a finer resolution. A PHOTO picture is painted with PixelsPerMetre and the
 * raster both scaled; a DOT picture is painted at designed size and then enlarged into blocks. A
 * PHOTO painter works on a copy of the state, so takeDesignedGeometry afterwards writes the
 * designed-size centre and radius into the caller's state. Enlarged repeats each pixel along a row
 * and then copies whole rows.
 */
#include "engine/Resolution.h"

#include "engine/ColourRendering.h"
#include "engine/Patterns.h"

#include <cstring>

namespace ondix {

namespace {

/// The pattern centre and circle radius the engine would have left in the state for a width × height raster:
/// the slit sets the centre column, the rectangle and the circle the centre pixel, the circle also its radius.
void takeDesignedGeometry(SimulationState &state, const SimulationState &fine, int width, int height)
{
    const std::int32_t kind = state.ApertureKind;
    // Other kinds set no geometry, so the state is left as it is.
    if (kind != kSlit && kind != kCircle && kind != kRectangle)
        return;
    state.PatternCentreX = CentreOf(width);
    if (kind == kSlit)
        return;
    state.PatternCentreY = CentreOf(height);
    // The radius is copied from the fine run rather than worked out again.
    if (kind == kCircle)
        state.CircleRadius = fine.CircleRadius;
}

} // namespace

SimulationState StateAtResolution(const SimulationState &state, int resolution)
{
    SimulationState fine = state;
    fine.PixelsPerMetre = state.PixelsPerMetre * resolution;
    return fine;
}

PatternRaster PaintAtResolution(
    SimulationState &state, int width, int height, int resolution, const PatternPainter &paint)
{
    // Here the caller's state itself is painted, so it takes its geometry directly. DOT is
    // enlarged afterwards so that its dots and random draws stay those of the designed picture.
    if (resolution == kDesignedResolution || state.PatternKind == kDot) {
        PatternRaster designed(width, height);
        paint(state, designed);
        return resolution == kDesignedResolution ? designed : Enlarged(designed, resolution);
    }
    SimulationState fine = StateAtResolution(state, resolution);
    PatternRaster raster(width * resolution, height * resolution);
    paint(fine, raster);
    // The painter only saw the fine copy, so the designed width × height geometry is written back
    // here.
    takeDesignedGeometry(state, fine, width, height);
    return raster;
}

PatternRaster MakePatternAtResolution(SimulationState &state, int width, int height, int resolution,
    RandomSource &random, const J1Tables &j1, const LightOptions &options, int threads)
{
    return PaintAtResolution(state, width, height, resolution,
        [&](SimulationState &at, PatternRaster &raster) { MakePattern(at, raster, random, j1, options, threads); });
}

PatternRaster Enlarged(const PatternRaster &picture, int factor)
{
    PatternRaster large(picture.width() * factor, picture.height() * factor);
    // A zero-sized picture has no rows to fill.
    if (large.bytes().empty())
        return large;
    const std::uint8_t *source = picture.bytes().data();
    const std::size_t sourceRow = static_cast<std::size_t>(picture.width()) * 3;
    for (int y = 0; y < picture.height(); ++y, source += sourceRow) {
        std::uint8_t *first = large.row(y * factor);
        std::uint8_t *out = first;
        // The first row of each block repeats every source pixel factor times: with factor 3,
        // pixels AB become AAABBB.
        for (int x = 0; x < picture.width(); ++x)
            for (int copy = 0; copy < factor; ++copy, out += 3)
                std::memcpy(out, source + static_cast<std::size_t>(x) * 3, 3);
        // The other factor − 1 rows are copies of the first; sourceRow × factor bytes is exactly
        // one enlarged row.
        for (int copy = 1; copy < factor; ++copy)
            std::memcpy(large.row(y * factor + copy), first, sourceRow * static_cast<std::size_t>(factor));
    }
    return large;
}

} // namespace ondix
