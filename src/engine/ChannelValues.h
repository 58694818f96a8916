#pragma once

#include "engine/DotRendering.h"
#include "engine/J1.h"
#include "engine/PatternRaster.h"
#include "engine/RandomSource.h"
#include "frame/SimulationState.h"

#include <cstdint>
#include <vector>

namespace ondix {

/// The channel values of the computed pixels of one quadrant, in walk order: rows j = 0 .. rows − 1 from
/// the centre outwards, in each row the columns i = 0 .. columns − 1. The aperture routines paint them as
/// PHOTO or DOT pictures; computing them is free of randomness, so working them out before any dot is
/// placed leaves the random sequence of a DOT picture unchanged.
struct QuadrantValues {
    int columns = 0;
    int rows = 0;
    std::vector<Rgb> values; ///< (v_Red, v_Green, v_Blue) of pixel (i, j) at [j × columns + i]
    std::vector<std::uint8_t> drawn; ///< 0 where the pixel is skipped (circle arguments beyond the J1 tables)

    const Rgb &at(int i, int j) const { return values[static_cast<std::size_t>(j) * columns + i]; }
    bool isDrawn(int i, int j) const { return drawn[static_cast<std::size_t>(j) * columns + i] != 0; }
};

/// Number of distances 0, 1, … that a walk from the centre visits: it goes on while the distance is below
/// `end` and the angle of the previous distance is below 1.1 rad.
int WalkLength(const SimulationState &state, int end);

/// Channel values of the slit's columns i = 0 .. cx (cx + 1 of them unless the 1.1 rad limit ends the walk
/// earlier), for the centre column cx of the raster.
std::vector<Rgb> SlitColumnValues(const SimulationState &state, int cx);

/// Receives the channel values of a quadrant row by row, in walk order (rows from the centre outwards).
class QuadrantRows {
public:
    virtual ~QuadrantRows() = default;
    /// Row j: the colours and drawn flags (0: skipped) of the columns i = 0 .. columns − 1.
    virtual void row(int j, int columns, const Rgb *values, const std::uint8_t *drawn) = 0;
};

/// Paints rows as they arrive: in PHOTO each drawn pixel as PlotQuadPixel of its colour; in DOT the dots of
/// each drawn pixel (ScatterQuadDots), learning the palette at the centre pixel before its dots. Any other
/// picture type paints nothing. The background noise is the caller's, before the first row.
class QuadrantPainter final : public QuadrantRows {
public:
    QuadrantPainter(const SimulationState &state, PatternRaster &raster, RandomSource &random, int columns, int rows);
    void row(int j, int columns, const Rgb *values, const std::uint8_t *drawn) override;

private:
    const SimulationState &m_state;
    PatternRaster &m_raster;
    RandomSource &m_random;
    bool m_mirrorsInside; ///< all four mirror images of the quadrant lie inside the raster
    DotPalette m_palette;
};

/// The rows of the rectangle pattern over the quadrant of the pattern centre held in the state.
void RectangleQuadrantRows(const SimulationState &state, QuadrantRows &rows);

/// The rows of the circle's pixel path (arrays of circles and DOT pictures) over the quadrant of the
/// pattern centre held in the state, with the radius CircleRadius.
void CircleQuadrantRows(const SimulationState &state, const J1Tables &j1, QuadrantRows &rows);

/// The same rows collected into one table.
QuadrantValues RectangleQuadrantValues(const SimulationState &state);
QuadrantValues CircleQuadrantValues(const SimulationState &state, const J1Tables &j1);

} // namespace ondix
