#pragma once

// The far-field amplitude of a bitmap mask over a grid of directions.

#include "engine/shapes/ApertureShape.h"

#include <complex>
#include <memory>
#include <vector>

namespace ondix {

/// The amplitude of a mask: the sum over its square pixels of t e^{−i q·r}, times one pixel's transform, at the
/// columns sin θ = columnSines[i] and rows sin φ = rowSines[j] of a grid (y upwards). What does not depend on
/// the light is prepared once when the field is made, then each light's amplitudes are worked out from it.
/// Two builds: with FFTW a non-uniform fast Fourier transform along the mask's rows and then its columns
/// (Gaussian gridding after an FFT of twice the mask's size, accurate to about 1e-7 of the centre's amplitude);
/// without it, direct sums.
class ShapeMaskField {
public:
    ShapeMaskField(const ShapeMask &mask, int threads);
    ~ShapeMaskField();

    /// The amplitudes, row j's columns at [j × columns + i].
    std::vector<std::complex<double>> amplitudes(double wavenumber, const std::vector<double> &columnSines,
        const std::vector<double> &rowSines, int threads) const;

private:
    struct Prepared;
    std::unique_ptr<const Prepared> m_prepared;
};

} // namespace ondix
