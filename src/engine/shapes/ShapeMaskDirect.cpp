// The mask's far field by direct sums, for builds without FFTW: along the mask's rows for every column of the
// grid, then down the mask's rows for every row of the grid. Exact, but its cost grows with the mask's pixels
// times the picture's columns.

#include "engine/RowBlocks.h"
#include "engine/shapes/ShapeMaskField.h"
#include "engine/shapes/ShapeTransforms.h"

#include <cmath>

namespace ondix {

namespace {

using Complex = std::complex<double>;

/// e^{−i q x} at the centres of `count` pixels of this side, centred on the axis (first pixel at the lowest x).
std::vector<Complex> pixelPhases(double q, double side, int count)
{
    std::vector<Complex> phases;
    for (int n = 0; n < count; ++n) {
        const double x = (n - 0.5 * (count - 1)) * side;
        phases.emplace_back(std::cos(q * x), -std::sin(q * x));
    }
    return phases;
}

} // namespace

struct ShapeMaskField::Prepared {
    ShapeMask mask;
};

ShapeMaskField::ShapeMaskField(const ShapeMask &mask, int)
    : m_prepared(std::make_unique<const Prepared>(Prepared { mask }))
{
}

ShapeMaskField::~ShapeMaskField() = default;

std::vector<Complex> ShapeMaskField::amplitudes(
    double wavenumber, const std::vector<double> &columnSines, const std::vector<double> &rowSines, int threads) const
{
    const ShapeMask &mask = m_prepared->mask;
    const std::size_t columns = columnSines.size();
    std::vector<Complex> amplitude(columns * rowSines.size());
    if (mask.width <= 0 || mask.height <= 0
        || mask.transmission.size() != static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height))
        return amplitude;
    const double side = mask.widthMetres / mask.width;
    const std::size_t rows = static_cast<std::size_t>(mask.height);
    // alongRows[r × columns + i]: Σ over the pixels c of mask row r of t e^{−i qx x_c}, with the pixel's factor
    std::vector<Complex> alongRows(rows * columns);
    ForRowBlocks(static_cast<int>(columns), threads, [&](int begin, int end) {
        for (std::size_t i = static_cast<std::size_t>(begin); i < static_cast<std::size_t>(end); ++i) {
            const double qx = wavenumber * columnSines[i];
            const std::vector<Complex> phases = pixelPhases(qx, side, mask.width);
            const double pixel = side * Sinc(0.5 * qx * side);
            for (std::size_t r = 0; r < rows; ++r) {
                const double *t = mask.transmission.data() + r * static_cast<std::size_t>(mask.width);
                Complex sum;
                for (int c = 0; c < mask.width; ++c)
                    sum += t[c] * phases[static_cast<std::size_t>(c)];
                alongRows[r * columns + i] = pixel * sum;
            }
        }
    });
    ForRowBlocks(static_cast<int>(rowSines.size()), threads, [&](int begin, int end) {
        for (std::size_t j = static_cast<std::size_t>(begin); j < static_cast<std::size_t>(end); ++j) {
            const double qy = wavenumber * rowSines[j];
            // Row 0 is on top, at the largest y.
            const std::vector<Complex> phases = pixelPhases(-qy, side, mask.height);
            const double pixel = side * Sinc(0.5 * qy * side);
            Complex *out = amplitude.data() + j * columns;
            for (std::size_t r = 0; r < rows; ++r) {
                const Complex factor = pixel * phases[r];
                for (std::size_t i = 0; i < columns; ++i)
                    out[i] += alongRows[r * columns + i] * factor;
            }
        }
    });
    return amplitude;
}

} // namespace ondix
