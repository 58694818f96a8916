#pragma once

#include <complex>
#include <memory>

namespace ondix {

/// The unnormalised discrete Fourier transform of rows × columns complex values in place, stored row after row:
/// X[k] = Σ x[n] e^{∓2πi k·n / N} (one row: a transform of one dimension). Made once for a size and run on any
/// number of arrays of that size. FFTW computes it on the desktop; the web page's WebAssembly build, which has no
/// FFTW, uses KissFFT. Both give the same values to within a few units in the last place.
class FourierTransform {
public:
    /// The sign of the exponent: Negative for e^{−2πi…} (FFTW's forward transform), Positive for e^{+2πi…}.
    enum class Exponent { Negative, Positive };
    /// OwnBuffer: the transform runs on its own buffer, aligned as the fastest code wants it (buffer()).
    /// AnyArray: it runs on any array the caller holds, of any alignment, from any thread at once.
    enum class Placement { OwnBuffer, AnyArray };

    FourierTransform(int rows, int columns, Exponent exponent, Placement placement);
    ~FourierTransform();
    FourierTransform(const FourierTransform &) = delete;
    FourierTransform &operator=(const FourierTransform &) = delete;

    /// The rows × columns values of an OwnBuffer transform (null for AnyArray).
    std::complex<double> *buffer() const;

    /// Transforms the rows × columns values in place: buffer()'s for OwnBuffer, any array's for AnyArray.
    void run(std::complex<double> *values) const;

private:
    struct Plan;
    std::unique_ptr<Plan> m_plan;
};

/// The real values x[n] = Σ X[k] e^{+2πi k·n / N} of rows × columns samples whose transform X is Hermitian
/// (X[−k] = X[k]*, as the transform of anything real is), given only X's first columns / 2 + 1 columns of every
/// row: half the work and memory of the complex transform. Made once for a size; run from any thread at once.
class HalfComplexToReal {
public:
    HalfComplexToReal(int rows, int columns);
    ~HalfComplexToReal();
    HalfComplexToReal(const HalfComplexToReal &) = delete;
    HalfComplexToReal &operator=(const HalfComplexToReal &) = delete;

    /// The complex values each row of the input holds.
    int halfColumns() const { return m_columns / 2 + 1; }
    /// Transforms rows × halfColumns() values of `half` (overwritten) into rows × columns values of `real`.
    void run(std::complex<double> *half, double *real) const;

private:
    struct Plan;
    std::unique_ptr<Plan> m_plan;
    int m_rows;
    int m_columns;
};

} // namespace ondix
