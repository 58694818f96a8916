// The mask's far field by a non-uniform fast Fourier transform. The picture's directions are not evenly spaced in
// frequency (sin θ of evenly spaced pixels), so an FFT alone cannot land on them; Gaussian gridding (Dutt and
// Rokhlin; Greengard and Lee) does, at the cost of an FFT of twice the size and a few taps per direction:
//   Σ_k F(k) e^{ikξ} = (1/Mr) Σ_j f_τ(2πj/Mr) g_τ(ξ − 2πj/Mr), g_τ(x) = Σ_l e^{−(x − 2πl)² / 4τ},
// where f_τ is the FFT of F(k) √(π/τ) e^{k²τ} on Mr = 2M points and τ = π S / (M² R (R − ½)), R = 2 and S taps
// either side; the Gaussian's tail beyond S taps, e^{−π S (R − ½) / R}, is the error. The transform runs along
// each mask row once for all lights (the FFT does not depend on the light), then per light along the grid's
// columns down the mask's rows.

#include "engine/RowBlocks.h"
#include "engine/nearfield/FftwPlanner.h"
#include "engine/shapes/ShapeMaskField.h"
#include "engine/shapes/ShapeTransforms.h"

#include <fftw3.h>

#include <cmath>
#include <mutex>
#include <numbers>

namespace ondix {

namespace {

using Complex = std::complex<double>;

constexpr int kTaps = 7; // either side: the tail e^{−7 π 3/4} ≈ 7e-8
constexpr int kOversampling = 2;

/// An FFT of one size, e^{+i} (FFTW_BACKWARD), usable from several threads on arrays of their own.
class Fft {
public:
    explicit Fft(int size)
        : m_size(size)
    {
        std::vector<Complex> probe(static_cast<std::size_t>(size));
        auto *data = reinterpret_cast<fftw_complex *>(probe.data());
        const std::lock_guard<std::mutex> lock(FftwPlannerLock());
        m_plan = fftw_plan_dft_1d(size, data, data, FFTW_BACKWARD, FFTW_ESTIMATE | FFTW_UNALIGNED);
    }
    ~Fft()
    {
        const std::lock_guard<std::mutex> lock(FftwPlannerLock());
        fftw_destroy_plan(m_plan);
    }
    Fft(const Fft &) = delete;
    Fft &operator=(const Fft &) = delete;

    void run(Complex *data) const
    {
        auto *d = reinterpret_cast<fftw_complex *>(data);
        fftw_execute_dft(m_plan, d, d);
    }
    int size() const { return m_size; }

private:
    int m_size;
    fftw_plan m_plan;
};

/// The gridding of one axis of M pixels of this side.
class Axis {
public:
    Axis(int pixels, double side)
        : m_pixels(pixels)
        , m_side(side)
        , m_first(pixels / 2)
        , m_fft(kOversampling * pixels)
        , m_tau(
              std::numbers::pi * kTaps / (static_cast<double>(pixels) * pixels * kOversampling * (kOversampling - 0.5)))
    {
        for (int m = 0; m < pixels; ++m) {
            const double k = m - m_first;
            m_deconvolution.push_back(std::sqrt(std::numbers::pi / m_tau) * std::exp(k * k * m_tau));
        }
    }

    /// The FFT grid of a sequence of M values (pixel m at index m − M/2, modulo the grid's size).
    void grid(const Complex *values, std::size_t stride, Complex *out) const
    {
        const int size = m_fft.size();
        std::fill(out, out + size, Complex());
        for (int m = 0; m < m_pixels; ++m) {
            const int index = (m - m_first + size) % size;
            out[index] = values[static_cast<std::size_t>(m) * stride] * m_deconvolution[static_cast<std::size_t>(m)];
        }
        m_fft.run(out);
    }

    /// Where Σ_m v_m e^{−i q x_m} (x_m the pixel centres, centred on the axis, growing with m) is read from a grid.
    struct Reading {
        int first = 0; ///< the grid index of the first tap
        double weight[2 * kTaps] = {};
        Complex factor; ///< the phase of the axis's centre and one pixel's transform
    };

    Reading reading(double q) const
    {
        const int size = m_fft.size();
        const double xi = -q * m_side;
        const double step = 2.0 * std::numbers::pi / size;
        double reduced = std::fmod(xi, 2.0 * std::numbers::pi);
        reduced += reduced < 0.0 ? 2.0 * std::numbers::pi : 0.0;
        const int nearest = static_cast<int>(std::floor(reduced / step));
        Reading reading;
        reading.first = nearest - kTaps + 1;
        for (int n = 0; n < 2 * kTaps; ++n) {
            const double distance = reduced - (reading.first + n) * step;
            reading.weight[n] = std::exp(-distance * distance / (4.0 * m_tau)) / size;
        }
        const double shift = xi * (m_first - 0.5 * (m_pixels - 1));
        reading.factor = std::polar(m_side * Sinc(0.5 * q * m_side), shift);
        return reading;
    }

    Complex read(const Reading &reading, const Complex *grid) const
    {
        const int size = m_fft.size();
        Complex sum;
        for (int n = 0; n < 2 * kTaps; ++n)
            sum += reading.weight[n] * grid[((reading.first + n) % size + size) % size];
        return reading.factor * sum;
    }

    int gridSize() const { return m_fft.size(); }

private:
    int m_pixels;
    double m_side;
    int m_first;
    Fft m_fft;
    double m_tau;
    std::vector<double> m_deconvolution;
};

} // namespace

struct ShapeMaskField::Prepared {
    int width = 0;
    int height = 0;
    std::unique_ptr<Axis> across; ///< along the mask's rows
    std::unique_ptr<Axis> down; ///< down its columns
    std::vector<Complex> rowGrids; ///< the grid of every mask row, one after the other
};

ShapeMaskField::ShapeMaskField(const ShapeMask &mask, int threads)
{
    auto prepared = std::make_unique<Prepared>();
    if (mask.width > 0 && mask.height > 0
        && mask.transmission.size() == static_cast<std::size_t>(mask.width) * mask.height) {
        const double side = mask.widthMetres / mask.width;
        prepared->width = mask.width;
        prepared->height = mask.height;
        prepared->across = std::make_unique<Axis>(mask.width, side);
        prepared->down = std::make_unique<Axis>(mask.height, side);
        const std::size_t size = static_cast<std::size_t>(prepared->across->gridSize());
        prepared->rowGrids.resize(size * static_cast<std::size_t>(mask.height));
        ForRowBlocks(mask.height, threads, [&](int begin, int end) {
            std::vector<Complex> row(static_cast<std::size_t>(mask.width));
            for (int r = begin; r < end; ++r) {
                const double *t = mask.transmission.data() + static_cast<std::size_t>(r) * mask.width;
                std::copy(t, t + mask.width, row.begin());
                prepared->across->grid(row.data(), 1, prepared->rowGrids.data() + static_cast<std::size_t>(r) * size);
            }
        });
    }
    m_prepared = std::move(prepared);
}

ShapeMaskField::~ShapeMaskField() = default;

std::vector<Complex> ShapeMaskField::amplitudes(
    double wavenumber, const std::vector<double> &columnSines, const std::vector<double> &rowSines, int threads) const
{
    const Prepared &p = *m_prepared;
    const std::size_t columns = columnSines.size();
    const std::size_t rows = rowSines.size();
    std::vector<Complex> amplitude(columns * rows);
    if (p.width == 0)
        return amplitude;
    std::vector<Axis::Reading> across, down;
    for (double s : columnSines)
        across.push_back(p.across->reading(wavenumber * s));
    // Row 0 of the mask is on top: its pixels run downwards, against y.
    for (double s : rowSines)
        down.push_back(p.down->reading(-wavenumber * s));

    // alongRows[i × height + r]: mask row r transformed at the grid's column i
    const std::size_t height = static_cast<std::size_t>(p.height);
    const std::size_t rowGrid = static_cast<std::size_t>(p.across->gridSize());
    std::vector<Complex> alongRows(columns * height);
    ForRowBlocks(p.height, threads, [&](int begin, int end) {
        for (std::size_t r = static_cast<std::size_t>(begin); r < static_cast<std::size_t>(end); ++r)
            for (std::size_t i = 0; i < columns; ++i)
                alongRows[i * height + r] = p.across->read(across[i], p.rowGrids.data() + r * rowGrid);
    });
    ForRowBlocks(static_cast<int>(columns), threads, [&](int begin, int end) {
        std::vector<Complex> grid(static_cast<std::size_t>(p.down->gridSize()));
        for (std::size_t i = static_cast<std::size_t>(begin); i < static_cast<std::size_t>(end); ++i) {
            p.down->grid(alongRows.data() + i * height, 1, grid.data());
            for (std::size_t j = 0; j < rows; ++j)
                amplitude[j * columns + i] = p.down->read(down[j], grid.data());
        }
    });
    return amplitude;
}

} // namespace ondix
