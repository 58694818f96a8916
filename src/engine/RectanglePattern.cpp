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
    const double quotient = Divide(Divide(std::sin(count * beta), std::sin(beta)) * std::sin(alpha), alpha);
    return quotient * quotient;
}

} // namespace

void RectangleQuadrantRows(const SimulationState &state, QuadrantRows &rows, int threads)
{
    // Plain names rather than a structured binding: the row blocks' lambda uses them, which older compilers refuse.
    const QuadrantExtent walk = QuadrantWalk(state);
    const int columnCount = walk.columns;
    const int rowCount = walk.rows;
    if (columnCount == 0 || rowCount == 0)
        return;

    const double dhor = state.dhor;
    const double dver = state.dver;
    // Counts as reals: their squares stay exact for any count a file can hold.
    const double nhor = state.Nhor;
    const double nver = state.Nver;
    const double axisBase = dhor * dver * (100.0 * 100.0 * 50.0 * 50.0);

    // Per column i > 0 and light: (((5000 dhor) H) dver) 5000, the part of the general form
    // ((5000 dhor H) dver 5000) V that does not depend on the row; and H itself for the row j = 0.
    const std::size_t columns = static_cast<std::size_t>(columnCount);
    std::vector<double> columnFactor[3], columnPart[3];
    for (int c = 0; c < 3; ++c) {
        columnFactor[c].assign(columns, 0.0);
        columnPart[c].assign(columns, 0.0);
    }
    for (std::size_t i = 1; i < columns; ++i) {
        const double sinTheta = std::sin(PixelAngle(state, static_cast<std::int64_t>(i)));
        for (int c = 0; c < 3; ++c) {
            const double h = directionFactor(
                Wavenumber(state, kLights[static_cast<std::size_t>(c)]), dhor, state.Dhor, state.Nhor, sinTheta);
            columnFactor[c][i] = h;
            columnPart[c][i] = 100.0 * 50.0 * dhor * h * dver * (100.0 * 50.0);
        }
    }

    ForRowBlocks(rowCount, threads, [&](int begin, int end) {
        QuadrantRowWriter writer(state, rows, columnCount);
        for (int j = begin; j < end; ++j) {
            double sinPhi = 0.0;
            if (j > 0)
                sinPhi = std::sin(PixelAngle(state, j));
            for (int c = 0; c < 3; ++c) {
                double *out = writer.intensity();
                if (j > 0) {
                    const double v = directionFactor(
                        Wavenumber(state, kLights[static_cast<std::size_t>(c)]), dver, state.Dver, state.Nver, sinPhi);
                    const double *part = columnPart[c].data();
                    for (std::size_t i = 1; i < columns; ++i)
                        out[i] = part[i] * v;
                    out[0] = axisBase * (nhor * nhor) * v; // H → Nhor² at θ = 0
                } else {
                    const double *h = columnFactor[c].data();
                    for (std::size_t i = 1; i < columns; ++i)
                        out[i] = axisBase * (nver * nver) * h[i]; // V → Nver² at φ = 0
                    out[0] = axisBase * ((nhor * nver) * (nhor * nver)); // the limit of both factors
                }
                writer.storeChannel(kLights[static_cast<std::size_t>(c)]);
            }
            writer.write(j);
        }
    });
}

void MakeRectanglePattern(SimulationState &state, PatternRaster &raster, RandomSource &random, int threads)
{
    StartQuadrantPattern(state, raster, random);
    QuadrantPainter painter(state, raster, random);
    RectangleQuadrantRows(state, painter, state.PatternKind == kPhoto ? threads : 1);
}

} // namespace ondix
