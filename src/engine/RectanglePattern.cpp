// Fraunhofer pattern of an Nhor × Nver array of dhor × dver rectangles, centres Dhor and Dver apart. The
// intensity is the product of a horizontal and a vertical factor of the slit's form, so each factor is
// worked out once per column or row and the pixels only multiply them.

#include "engine/ChannelValues.h"
#include "engine/ColourRendering.h"
#include "engine/DotRendering.h"
#include "engine/Patterns.h"

#include <cmath>

namespace ondix {

namespace {

/// ((sin(N β) / sin β) sin α / α)² with α = ½ k d sin θ and β = ½ k D sin θ: the intensity factor of one
/// direction, N² times the single-aperture factor at the principal maxima.
double directionFactor(double wavenumber, double size, double distance, std::int32_t count, double sinAngle)
{
    const double alpha = 0.5 * wavenumber * size * sinAngle;
    const double beta = 0.5 * wavenumber * distance * sinAngle;
    const double quotient = ((std::sin(count * beta) / std::sin(beta)) * std::sin(alpha)) / alpha;
    return quotient * quotient;
}

Rgb channelColour(const SimulationState &state, const double (&intensity)[3])
{
    return Rgb{static_cast<std::uint8_t>(ChannelValue(state, intensity[0], Light::Red)),
               static_cast<std::uint8_t>(ChannelValue(state, intensity[1], Light::Green)),
               static_cast<std::uint8_t>(ChannelValue(state, intensity[2], Light::Blue))};
}

} // namespace

int WalkLength(const SimulationState &state, int end)
{
    int n = 0;
    double previousAngle = 0.0;
    while (n < end && previousAngle < kWalkAngleLimit) {
        previousAngle = PixelAngle(state, n);
        ++n;
    }
    return n;
}

QuadrantValues RectangleQuadrantValues(const SimulationState &state)
{
    QuadrantValues grid;
    grid.columns = WalkLength(state, state.PatternCentreX);
    grid.rows = WalkLength(state, state.PatternCentreY);
    grid.values.resize(static_cast<std::size_t>(grid.columns) * grid.rows);
    grid.drawn.assign(grid.values.size(), 1);
    if (grid.values.empty())
        return grid;

    const double dhor = state.dhor;
    const double dver = state.dver;
    // Counts as reals: their squares stay exact for any count a file can hold.
    const double nhor = state.Nhor;
    const double nver = state.Nver;
    const double axisBase = dhor * dver * (100.0 * 100.0 * 50.0 * 50.0);

    // Per column i > 0 and light: (((5000 dhor) H) dver) 5000, the part of the general form
    // ((5000 dhor H) dver 5000) V that does not depend on the row; and H itself for the row j = 0.
    const std::size_t columns = static_cast<std::size_t>(grid.columns);
    std::vector<double> columnFactor(columns * 3), columnPart(columns * 3);
    for (std::size_t i = 1; i < columns; ++i) {
        const double sinTheta = std::sin(PixelAngle(state, static_cast<std::int64_t>(i)));
        for (Light light : kLights) {
            const std::size_t at = i * 3 + static_cast<std::size_t>(light);
            const double h = directionFactor(Wavenumber(state, light), dhor, state.Dhor, state.Nhor, sinTheta);
            columnFactor[at] = h;
            columnPart[at] = 100.0 * 50.0 * dhor * h * dver * (100.0 * 50.0);
        }
    }

    for (int j = 0; j < grid.rows; ++j) {
        double rowFactor[3] = {0.0, 0.0, 0.0};
        if (j > 0) {
            const double sinPhi = std::sin(PixelAngle(state, j));
            for (Light light : kLights)
                rowFactor[static_cast<int>(light)]
                    = directionFactor(Wavenumber(state, light), dver, state.Dver, state.Nver, sinPhi);
        }
        Rgb *row = grid.values.data() + static_cast<std::size_t>(j) * columns;
        for (std::size_t i = 0; i < columns; ++i) {
            double intensity[3];
            for (int c = 0; c < 3; ++c) {
                if (i == 0 && j == 0) // the limit of both factors: N² each
                    intensity[c] = axisBase * ((nhor * nver) * (nhor * nver));
                else if (i == 0) // H → Nhor² at θ = 0
                    intensity[c] = axisBase * (nhor * nhor) * rowFactor[c];
                else if (j == 0) // V → Nver² at φ = 0
                    intensity[c] = axisBase * (nver * nver) * columnFactor[i * 3 + static_cast<std::size_t>(c)];
                else
                    intensity[c] = columnPart[i * 3 + static_cast<std::size_t>(c)] * rowFactor[c];
            }
            row[i] = channelColour(state, intensity);
        }
    }
    return grid;
}

void PaintQuadrant(SimulationState &state, PatternRaster &raster, RandomSource &random, const QuadrantValues &grid)
{
    if (state.PatternKind == kPhoto) {
        const int cx = state.PatternCentreX;
        const int cy = state.PatternCentreY;
        const bool inside = grid.columns > 0 && grid.rows > 0 && cx - (grid.columns - 1) >= 0
                         && cx + (grid.columns - 1) < raster.width() && cy - (grid.rows - 1) >= 0
                         && cy + (grid.rows - 1) < raster.height();
        if (!inside) {
            for (int j = 0; j < grid.rows; ++j)
                for (int i = 0; i < grid.columns; ++i)
                    if (grid.isDrawn(i, j))
                        PlotQuadPixel(state, raster, i, j, grid.at(i, j));
            return;
        }
        // The four mirror images of different computed pixels never coincide, so writing them row by row
        // gives the same picture as PlotQuadPixel pixel by pixel.
        for (int j = 0; j < grid.rows; ++j) {
            std::uint8_t *rows[2] = {raster.row(cy - j), raster.row(cy + j)};
            for (int i = 0; i < grid.columns; ++i) {
                if (!grid.isDrawn(i, j))
                    continue;
                const Rgb v = grid.at(i, j);
                for (std::uint8_t *row : rows) {
                    std::uint8_t *left = row + static_cast<std::size_t>(cx - i) * 3;
                    std::uint8_t *right = row + static_cast<std::size_t>(cx + i) * 3;
                    left[0] = right[0] = v.r;
                    left[1] = right[1] = v.g;
                    left[2] = right[2] = v.b;
                }
            }
        }
        return;
    }
    if (state.PatternKind != kDot)
        return;
    DotPalette palette;
    for (int j = 0; j < grid.rows; ++j) {
        for (int i = 0; i < grid.columns; ++i) {
            if (!grid.isDrawn(i, j))
                continue;
            if (i == 0 && j == 0)
                palette = CalibrateDotPalette(raster);
            const Rgb v = grid.at(i, j);
            ScatterQuadDots(state, raster, random, palette, i, j, v.r, v.g, v.b);
        }
    }
}

void MakeRectanglePattern(SimulationState &state, PatternRaster &raster, RandomSource &random)
{
    state.PatternCentreX = CentreOf(raster.width());
    state.PatternCentreY = CentreOf(raster.height());
    if (state.PatternKind == kDot && state.NoiseFilter == 0)
        DrawNoise(state, raster, random);
    PaintQuadrant(state, raster, random, RectangleQuadrantValues(state));
}

} // namespace ondix
