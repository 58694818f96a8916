#pragma once

#include "engine/ColourRendering.h"
#include "engine/DotRendering.h"
#include "engine/J1.h"
#include "engine/PatternRaster.h"
#include "engine/RandomSource.h"
#include "engine/RowBlocks.h"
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

/// How far the walk over the quadrant of the pattern centre held in the state goes: the columns i and the
/// rows j it computes.
struct QuadrantExtent {
    int columns = 0;
    int rows = 0;
};
QuadrantExtent QuadrantWalk(const SimulationState &state);

/// Channel values of the slit's columns i = 0 .. cx (cx + 1 of them unless the 1.1 rad limit ends the walk
/// earlier), for the centre column cx of the raster.
std::vector<Rgb> SlitColumnValues(const SimulationState &state, int cx);

/// Paints the slit's columns as MakeSlitPattern does, around the centre column PatternCentreX: in PHOTO
/// each column i and its mirror image in columns[i] (the rows split between up to `threads` threads), in DOT
/// the dots of each column pair.
void PaintSlitColumns(const SimulationState &state, PatternRaster &raster, RandomSource &random,
    const std::vector<Rgb> &columns, int threads = 1);

/// Receives the channel values of a quadrant row by row, in walk order (rows from the centre outwards); with
/// rows split between threads (the `threads` of the routines below), in any order and from several threads at
/// once, which only a receiver that writes each row to its own place can take.
class QuadrantRows {
public:
    virtual ~QuadrantRows() = default;
    /// Row j: the colours and drawn flags (0: skipped) of the columns i = 0 .. columns − 1.
    virtual void row(int j, int columns, const Rgb *values, const std::uint8_t *drawn) = 0;
};

/// Writes the rows of a quadrant: the aperture routine puts the intensities of one light into intensity(),
/// stores them as that light's channel values, and after the three lights (and the drawn flags, where some
/// pixels are skipped) writes the row to the receiver.
class QuadrantRowWriter {
public:
    QuadrantRowWriter(const SimulationState &state, QuadrantRows &rows, int columns);

    /// The intensities of the row's columns for the light in hand.
    double *intensity() { return m_intensity.data(); }
    /// 0 where a column's pixel is skipped; every pixel is drawn until the routine says otherwise.
    std::uint8_t *drawn() { return m_drawn.data(); }
    /// The channel values of `light` from the intensities, as film of the state's exposure records them.
    void storeChannel(Light light);
    /// Hands row j with its channel values and drawn flags to the receiver.
    void write(int j);

private:
    const SimulationState &m_state;
    QuadrantRows &m_rows;
    std::vector<double> m_intensity;
    std::vector<std::uint8_t> m_channel[3];
    std::vector<Rgb> m_values;
    std::vector<std::uint8_t> m_drawn;
};

/// Paints rows as they arrive: in PHOTO each drawn pixel as PlotQuadPixel of its colour; in DOT the dots of
/// each drawn pixel (ScatterQuadDots), learning the palette at the centre pixel before its dots. Any other
/// picture type paints nothing. The background noise is the caller's, before the first row.
class QuadrantPainter final : public QuadrantRows {
public:
    /// For the quadrant that QuadrantWalk gives.
    QuadrantPainter(const SimulationState &state, PatternRaster &raster, RandomSource &random);
    void row(int j, int columns, const Rgb *values, const std::uint8_t *drawn) override;

private:
    const SimulationState &m_state;
    PatternRaster &m_raster;
    RandomSource &m_random;
    bool m_mirrorsInside; ///< all four mirror images of the quadrant lie inside the raster
    DotPalette m_palette;
};

/// Places the pattern centre in the middle of the raster and, for a DOT picture with the noise filter off,
/// spreads the background noise: what every quadrant pattern does before its rows.
void StartQuadrantPattern(SimulationState &state, PatternRaster &raster, RandomSource &random);

/// The rows of the rectangle pattern over the quadrant of the pattern centre held in the state.
void RectangleQuadrantRows(const SimulationState &state, QuadrantRows &rows, int threads = 1);

/// The rows of the circle's pixel path (arrays of circles and DOT pictures) over the quadrant of the
/// pattern centre held in the state, with the radius CircleRadius.
void CircleQuadrantRows(const SimulationState &state, const J1Tables &j1, QuadrantRows &rows, int threads = 1);

/// Once the radial angle reaches this, the loop over the single circle's discs ends (beyond any raster at
/// the usual scales).
inline constexpr double kRingAngleLimit = 1.22;

/// Round(1.41 × PatternCentreX): the radius of the first disc of the single circle's PHOTO picture, which
/// covers the whole raster.
int FirstRingRadius(const SimulationState &state);

/// Paints the concentric discs of the single circle's PHOTO picture around the pattern centre: the disc of
/// radius r (1 ≤ r < colour.size()) in colour[r] where drawn[r] is not 0, a smaller disc over the middle of
/// a larger one. The rows are split between up to `threads` threads.
void PaintRingDiscs(const SimulationState &state, PatternRaster &raster, const std::vector<Rgb> &colour,
    const std::vector<std::uint8_t> &drawn, int threads = 1);

/// Round(sqrt(x)) for a whole number x ≥ 0, found upwards from `from`: the smallest n with x ≤ n² + n.
/// (The square root of a whole number never lies halfway between two integers: n + ½ would need
/// x = n² + n + ¼.)
inline int RoundedRoot(std::int64_t x, int from)
{
    std::int64_t n = from;
    while (n * n + n < x)
        ++n;
    return static_cast<int>(n);
}

/// The same rows collected into one table.
QuadrantValues RectangleQuadrantValues(const SimulationState &state);
QuadrantValues CircleQuadrantValues(const SimulationState &state, const J1Tables &j1);

} // namespace ondix
