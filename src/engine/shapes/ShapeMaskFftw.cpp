// The mask's far field by a non-uniform fast Fourier transform. The picture's directions are not evenly spaced in
// frequency (sin θ of evenly spaced pixels), so an FFT alone cannot land on them; Gaussian gridding (Dutt and
// Rokhlin; Greengard and Lee) does, at the cost of an FFT of twice the size and a few taps per direction:
//   Σ_k F(k) e^{ikξ} = (1/Mr) Σ_j f_τ(2πj/Mr) g_τ(ξ − 2πj/Mr), g_τ(x) = Σ_l e^{−(x − 2πl)² / 4τ},
// where f_τ is the FFT of F(k) √(π/τ) e^{k²τ} on Mr = 2M points and τ = π S / (M² R (R − ½)), R = 2 and S taps
// either side; the Gaussian's tail beyond S taps, e^{−π S (R − ½) / R}, is the error.
//
// The transform runs along each mask row once for all lights (the FFT does not depend on the light), then per
// light down the mask's rows for each column of the grid. The mask is real, so a row's transform at −q is the
// conjugate of that at q: the rows' grids keep only their half from 0 to π, and the columns at −q and q share
// one transform down the rows, read at the rows' frequencies and their negatives.

#include "engine/RowBlocks.h"
#include "engine/transform/FftwPlanner.h"
#include "engine/shapes/ShapeMaskField.h"
#include "engine/shapes/ShapeTransforms.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

namespace ondix {

namespace {

using Complex = std::complex<double>;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

constexpr int kTaps = 7; // either side: the tail e^{−7 π 3/4} ≈ 7e-8
constexpr int kOversampling = 2;

/// An FFTW plan, made and destroyed under the planner's lock, executed on arrays of the caller's from any thread.
class Plan {
public:
    template <typename Make> explicit Plan(Make make)
    {
        const std::lock_guard<std::mutex> lock(FftwPlannerLock());
        m_plan = make();
    }
    ~Plan()
    {
        const std::lock_guard<std::mutex> lock(FftwPlannerLock());
        fftw_destroy_plan(m_plan);
    }
    Plan(const Plan &) = delete;
    Plan &operator=(const Plan &) = delete;
    fftw_plan get() const { return m_plan; }

private:
    fftw_plan m_plan;
};

/// Where Σ_m v_m e^{−i q x_m} (x_m the pixel centres, centred on the axis, growing with m) is read from a grid.
struct Reading {
    int first = 0; ///< the grid index of the first tap
    bool conjugate = false; ///< read at −ξ and conjugated (half grids)
    double weight[2 * kTaps] = {};
    Complex factor; ///< the phase of the axis's centre and one pixel's transform
};

/// The gridding of one axis of M pixels of this side: its grids have Mr = 2M points, stored with kTaps wrapped
/// values before and after them so that every reading finds its taps side by side.
class Axis {
public:
    Axis(int pixels, double side)
        : m_pixels(pixels)
        , m_side(side)
        , m_first(pixels / 2)
        , m_size(kOversampling * pixels)
        , m_tau(
              std::numbers::pi * kTaps / (static_cast<double>(pixels) * pixels * kOversampling * (kOversampling - 0.5)))
    {
        for (int m = 0; m < pixels; ++m) {
            const double k = m - m_first;
            m_deconvolution.push_back(std::sqrt(std::numbers::pi / m_tau) * std::exp(k * k * m_tau));
        }
    }

    int size() const { return m_size; }
    std::size_t fullGridLength() const { return static_cast<std::size_t>(m_size + 2 * kTaps); }
    std::size_t halfGridLength() const { return static_cast<std::size_t>(m_size / 2 + 1 + 2 * kTaps); }

    /// The deconvolved values in FFT order: pixel m at index m − M/2 modulo the size.
    template <typename Value> void place(const Value *values, std::size_t stride, Value *out) const
    {
        std::fill(out, out + m_size, Value());
        for (int m = 0; m < m_first; ++m)
            out[m_size - m_first + m]
                = values[static_cast<std::size_t>(m) * stride] * m_deconvolution[static_cast<std::size_t>(m)];
        for (int m = m_first; m < m_pixels; ++m)
            out[m - m_first]
                = values[static_cast<std::size_t>(m) * stride] * m_deconvolution[static_cast<std::size_t>(m)];
    }

    /// A reading at q; with `half`, from a grid of 0 ≤ ξ ≤ π of a real sequence.
    Reading reading(double q, bool half) const
    {
        const double xi = -q * m_side;
        const double step = kTwoPi / m_size;
        double reduced = std::fmod(xi, kTwoPi);
        reduced += reduced < 0.0 ? kTwoPi : 0.0;
        reduced = std::isfinite(reduced) ? reduced : 0.0; // only damaged settings give no direction
        Reading reading;
        if (half && reduced > std::numbers::pi) {
            reduced = kTwoPi - reduced;
            reading.conjugate = true;
        }
        // reduced < 2π, but its quotient may round up to the grid's size
        const int nearest = std::min(static_cast<int>(std::floor(reduced / step)), m_size - 1);
        reading.first = nearest - kTaps + 1;
        for (int n = 0; n < 2 * kTaps; ++n) {
            const double distance = reduced - (reading.first + n) * step;
            reading.weight[n] = std::exp(-distance * distance / (4.0 * m_tau)) / m_size;
        }
        reading.factor = std::polar(m_side * Sinc(0.5 * q * m_side), xi * (m_first - 0.5 * (m_pixels - 1)));
        return reading;
    }

    static Complex read(const Reading &reading, const Complex *grid)
    {
        const Complex *taps = grid + kTaps + reading.first;
        double re = 0.0, im = 0.0;
        for (int n = 0; n < 2 * kTaps; ++n) {
            re += reading.weight[n] * taps[n].real();
            im += reading.weight[n] * taps[n].imag();
        }
        return reading.factor * Complex(re, reading.conjugate ? -im : im);
    }

private:
    int m_pixels;
    double m_side;
    int m_first;
    int m_size;
    double m_tau;
    std::vector<double> m_deconvolution;
};

/// The non-negative magnitudes among the sines, and for each sine its magnitude's place and sign.
struct Magnitudes {
    std::vector<double> values;
    std::vector<std::size_t> of; ///< of[i]: the place of |sines[i]|
    std::vector<std::uint8_t> positive; ///< some sine has this magnitude with a + sign (0 counts as +)
    std::vector<std::uint8_t> negative; ///< … with a − sign
};

Magnitudes magnitudes(const std::vector<double> &sines)
{
    std::map<double, std::size_t> places;
    for (double s : sines)
        places.emplace(std::abs(s), 0);
    Magnitudes m;
    for (auto &[value, place] : places) {
        place = m.values.size();
        m.values.push_back(value);
    }
    m.positive.assign(m.values.size(), 0);
    m.negative.assign(m.values.size(), 0);
    for (double s : sines) {
        const std::size_t place = places[std::abs(s)];
        m.of.push_back(place);
        (s < 0.0 ? m.negative : m.positive)[place] = 1;
    }
    return m;
}

} // namespace

struct ShapeMaskField::Prepared {
    int width = 0;
    int height = 0;
    std::unique_ptr<Axis> across; ///< along the mask's rows
    std::unique_ptr<Axis> down; ///< down its columns
    std::vector<Complex> rowGrids; ///< the half grid of every mask row, one after the other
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
        const Axis &across = *prepared->across;
        const int size = across.size();
        const std::size_t length = across.halfGridLength();
        prepared->rowGrids.resize(length * static_cast<std::size_t>(mask.height));
        std::vector<double> probe(static_cast<std::size_t>(size));
        std::vector<Complex> probeOut(length);
        const Plan plan([&] {
            return fftw_plan_dft_r2c_1d(
                size, probe.data(), reinterpret_cast<fftw_complex *>(probeOut.data()), FFTW_ESTIMATE | FFTW_UNALIGNED);
        });
        ForRowBlocks(mask.height, threads, [&](int begin, int end) {
            std::vector<double> row(static_cast<std::size_t>(size));
            for (int r = begin; r < end; ++r) {
                across.place(mask.transmission.data() + static_cast<std::size_t>(r) * mask.width, 1, row.data());
                Complex *grid = prepared->rowGrids.data() + static_cast<std::size_t>(r) * length;
                Complex *inner = grid + kTaps;
                fftw_execute_dft_r2c(plan.get(), row.data(), reinterpret_cast<fftw_complex *>(inner));
                // FFTW's forward transform has e^{−i}: the grid of e^{+ikξ} is its conjugate. Beyond 0 and π the
                // half grid continues as its own mirror image, conjugated.
                const int half = size / 2;
                for (int j = 0; j <= half; ++j)
                    inner[j] = std::conj(inner[j]);
                for (int d = 1; d <= kTaps; ++d) {
                    inner[-d] = std::conj(inner[d]);
                    inner[half + d] = std::conj(inner[half - d]);
                }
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
    const Magnitudes across = magnitudes(columnSines);
    std::vector<Reading> acrossReadings, downReadings, upReadings;
    for (double s : across.values)
        acrossReadings.push_back(p.across->reading(wavenumber * s, true));
    // Row 0 of the mask is on top: its pixels run downwards, against y.
    for (double s : rowSines) {
        downReadings.push_back(p.down->reading(-wavenumber * s, false));
        upReadings.push_back(p.down->reading(wavenumber * s, false));
    }

    // alongRows[u × height + r]: mask row r transformed at the magnitude u
    const std::size_t height = static_cast<std::size_t>(p.height);
    const std::size_t count = across.values.size();
    const std::size_t rowGrid = p.across->halfGridLength();
    std::vector<Complex> alongRows(count * height);
    ForRowBlocks(p.height, threads, [&](int begin, int end) {
        for (std::size_t r = static_cast<std::size_t>(begin); r < static_cast<std::size_t>(end); ++r)
            for (std::size_t u = 0; u < count; ++u)
                alongRows[u * height + r] = Axis::read(acrossReadings[u], p.rowGrids.data() + r * rowGrid);
    });

    // A(u, qy) from the transform down the rows; A(−u, qy) = conj A(u, −qy), the mask being real.
    std::vector<Complex> atPositive(count * rows), atNegative(count * rows);
    const int size = p.down->size();
    std::vector<Complex> probe(p.down->fullGridLength());
    const Plan plan([&] {
        auto *data = reinterpret_cast<fftw_complex *>(probe.data() + kTaps);
        return fftw_plan_dft_1d(size, data, data, FFTW_BACKWARD, FFTW_ESTIMATE | FFTW_UNALIGNED);
    });
    ForRowBlocks(static_cast<int>(count), threads, [&](int begin, int end) {
        std::vector<Complex> grid(p.down->fullGridLength());
        Complex *inner = grid.data() + kTaps;
        for (std::size_t u = static_cast<std::size_t>(begin); u < static_cast<std::size_t>(end); ++u) {
            p.down->place(alongRows.data() + u * height, 1, inner);
            auto *data = reinterpret_cast<fftw_complex *>(inner);
            fftw_execute_dft(plan.get(), data, data);
            std::copy(inner + size - kTaps, inner + size, grid.data());
            std::copy(inner, inner + kTaps, inner + size);
            for (std::size_t j = 0; j < rows; ++j) {
                if (across.positive[u])
                    atPositive[u * rows + j] = Axis::read(downReadings[j], grid.data());
                if (across.negative[u])
                    atNegative[u * rows + j] = std::conj(Axis::read(upReadings[j], grid.data()));
            }
        }
    });
    for (std::size_t i = 0; i < columns; ++i) {
        const std::size_t u = across.of[i];
        const std::vector<Complex> &source = columnSines[i] < 0.0 ? atNegative : atPositive;
        for (std::size_t j = 0; j < rows; ++j)
            amplitude[j * columns + i] = source[u * rows + j];
    }
    return amplitude;
}

} // namespace ondix
