// The mask's far field by direct sums, for builds without FFTW: along the mask's rows for every column of the
// grid, then down the mask's rows for every row of the grid. Exact, but its cost grows with the mask's pixels
// times the picture's columns.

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

ShapeMaskField::ShapeMaskField(const ShapeMask &mask, double wavenumber, const std::vector<double> &columnSines,
    const std::vector<double> &rowSines)
    : m_columns(columnSines.size())
{
    m_amplitude.assign(columnSines.size() * rowSines.size(), Complex());
    if (mask.width <= 0 || mask.height <= 0)
        return;
    const double side = mask.widthMetres / mask.width;
    const std::size_t rows = static_cast<std::size_t>(mask.height);
    // alongRows[r × columns + i]: Σ over the columns c of mask row r of t e^{−i qx x_c}, with the pixel's factor
    std::vector<Complex> alongRows(rows * m_columns);
    for (std::size_t i = 0; i < m_columns; ++i) {
        const double qx = wavenumber * columnSines[i];
        const std::vector<Complex> phases = pixelPhases(qx, side, mask.width);
        const double pixel = side * Sinc(0.5 * qx * side);
        for (std::size_t r = 0; r < rows; ++r) {
            const double *t = mask.transmission.data() + r * static_cast<std::size_t>(mask.width);
            Complex sum;
            for (int c = 0; c < mask.width; ++c)
                sum += t[c] * phases[static_cast<std::size_t>(c)];
            alongRows[r * m_columns + i] = pixel * sum;
        }
    }
    for (std::size_t j = 0; j < rowSines.size(); ++j) {
        const double qy = wavenumber * rowSines[j];
        // Row 0 is on top, at the largest y.
        std::vector<Complex> phases = pixelPhases(-qy, side, mask.height);
        const double pixel = side * Sinc(0.5 * qy * side);
        Complex *out = m_amplitude.data() + j * m_columns;
        for (std::size_t r = 0; r < rows; ++r) {
            const Complex factor = pixel * phases[r];
            for (std::size_t i = 0; i < m_columns; ++i)
                out[i] += alongRows[r * m_columns + i] * factor;
        }
    }
}

void ShapeMaskField::row(int j, std::complex<double> *out) const
{
    const Complex *amplitude = m_amplitude.data() + static_cast<std::size_t>(j) * m_columns;
    std::copy(amplitude, amplitude + m_columns, out);
}

} // namespace ondix
