#pragma once

// The far-field amplitude of a bitmap mask over a grid of directions.

#include "engine/shapes/ApertureShape.h"

#include <complex>
#include <vector>

namespace ondix {

/// The amplitude of one light, the sum over the mask's square pixels of t e^{−i q·r} times one pixel's
/// transform, at columns sin θ = columnSines[i] and rows sin φ = rowSines[j] (y upwards). The transform along
/// the mask's rows is worked out for every mask row and column of the grid when the field is made, then row(j)
/// sums the mask's rows.
class ShapeMaskField {
public:
    ShapeMaskField(const ShapeMask &mask, double wavenumber, const std::vector<double> &columnSines,
        const std::vector<double> &rowSines);

    void row(int j, std::complex<double> *out) const;

private:
    std::size_t m_columns = 0;
    /// The finished amplitudes, row by row.
    std::vector<std::complex<double>> m_amplitude;
};

} // namespace ondix
