// Angular-spectrum propagation of the light behind a row of slits. The slits are infinitely long, so the
// problem is two-dimensional (x across the slits, z along the axis) and one 1-D transform per colour is
// exact: the field on the screen is the sum of plane waves exp(i 2π (f x + z √(1/λ² − f²))) weighted by the
// aperture's spectrum, which for a row of slits is known in closed form and needs no sampling of the slits.
//
// How big the transform is, and why:
// - Band. A plane wave of spatial frequency f leaves every point a of the row (|a| ≤ W/2) at the angle
//   sin θ = λ f and lands at a + z tan θ. Only waves that land on the picture (|x| ≤ X) or near it matter:
//   the band carried in full reaches a guard g beyond the picture's edge, and a cosine taper over a second
//   guard takes the rest smoothly to zero, so that cutting the spectrum leaves no ringing on the picture.
//   The guard is at least four Fresnel zones, 4 √(λz) (the width over which the waves near one landing
//   point still add up), and a tenth of the picture.
// - Period. The discrete transform makes the field periodic with period L. Light of the band lands at most
//   at W/2 + z tan θmax; with L = 2X + 2·(W/2) + 3g what lands beyond the picture re-enters only beyond the
//   first guard of the other side, never on the picture: no wrap-around.
// - Step. The sampling step Δx = step / q is chosen with q whole (so every picture point is a sample) and
//   Δx ≤ 1 / (2 fmax) (so the band fits the transform without aliasing).
// On the picture's own 50 µm grid (q = 1, L = 2X) both conditions fail: blue light at the picture's edge
// needs steps of a few µm, and light leaving one side comes back on the other.

#include "engine/nearfield/NearField.h"
#include "engine/transform/FourierTransform.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <mutex>
#include <numbers>

namespace ondix {

namespace {

using std::numbers::pi;

/// The smallest number of at least n whose only prime factors are 2, 3 and 5: sizes transformed fast.
std::int64_t smoothSize(std::int64_t n)
{
    for (;; ++n) {
        std::int64_t rest = n;
        for (const std::int64_t p : { 2, 3, 5 })
            while (rest % p == 0)
                rest /= p;
        if (rest == 1)
            return n;
    }
}

/// The spectrum of the row at frequency f (per metre): the slit's w sinc(π f w) times the array factor
/// Σ exp(−i 2π f c) over the centres c, which for centres symmetric about the axis is the real
/// sin(N π f D) / sin(π f D).
double rowSpectrum(const SlitRow &row, double f)
{
    const double a = pi * f * row.width;
    const double slit = a == 0.0 ? row.width : row.width * std::sin(a) / a;
    if (row.count == 1)
        return slit;
    const double b = pi * f * row.pitch;
    const double n = static_cast<double>(row.count);
    const double denominator = std::sin(b);
    // At the principal maxima both sines vanish; the quotient's limit there is N cos(N b) / cos(b).
    if (std::abs(denominator) < 1e-9)
        return slit * n * std::cos(n * b) / std::cos(b);
    return slit * std::sin(n * b) / denominator;
}

/// 2π z (√(1/λ² − f²) − 1/λ), the phase a plane wave gathers on its way beyond that of the axial wave,
/// written without the cancellation of the two large terms. Beyond 1/λ the wave is evanescent and is
/// dropped before this is asked (the band ends well below it).
double propagationPhase(double wavelength, double distance, double f)
{
    const double s = wavelength * f;
    return -2.0 * pi * distance * wavelength * f * f / (1.0 + std::sqrt(1.0 - s * s));
}

/// Weight of frequency f in the band: 1 up to `full`, a cosine taper to 0 at `last`.
double bandWeight(double f, double full, double last)
{
    const double a = std::abs(f);
    if (a <= full)
        return 1.0;
    if (a >= last)
        return 0.0;
    const double c = std::cos(0.5 * pi * (a - full) / (last - full));
    return c * c;
}

/// sin θ for the direction whose tangent is t.
double sineOfSlope(double t)
{
    return t / std::sqrt(1.0 + t * t);
}

/// Whether the row sends no light to compute (no slit, a width of 0) or the screen has no points.
bool givesNoLight(const SlitRow &row, double wavelength, double distance, double step, int points)
{
    return points <= 0 || !(row.width > 0.0) || row.count <= 0 || !(step > 0.0) || !(wavelength > 0.0)
        || !(distance > 0.0);
}

/// The transform that carries the band of a row to `points` screen points (see the top of this file).
struct RowTransform {
    double fullBand = 0.0; ///< carried in full up to here (per metre)
    double lastBand = 0.0; ///< tapered to 0 here
    double q = 1.0; ///< samples per screen step
    double sampling = 0.0; ///< metres between samples
    double wanted
        = std::numeric_limits<double>::infinity(); ///< samples over one period; infinite for a row of no finite size
};

RowTransform transformFor(
    const SlitRow &row, double wavelength, double distance, double step, int points, double oversize)
{
    RowTransform transform;
    const double halfPicture = (points - 1) * step;
    const double halfRow = 0.5 * row.span();
    if (!(halfRow >= 0.0) || !std::isfinite(halfRow))
        return transform;
    const double guard
        = std::max(0.1 * (halfPicture + halfRow), 4.0 * std::sqrt(wavelength * distance)) * std::max(oversize, 1.0);
    transform.fullBand = sineOfSlope((halfPicture + halfRow + guard) / distance) / wavelength;
    transform.lastBand = sineOfSlope((halfPicture + halfRow + 2.0 * guard) / distance) / wavelength;
    const double period = 2.0 * halfPicture + 2.0 * halfRow + 3.0 * guard;
    transform.q = std::ceil(2.0 * transform.lastBand * step);
    transform.sampling = step / transform.q;
    transform.wanted = std::ceil(period / transform.sampling);
    return transform;
}

bool fitsTheBench(const RowTransform &transform)
{
    return transform.wanted < static_cast<double>(kMaxLinePoints);
}

} // namespace

NearFieldLimit SlitRowLimit(
    const SlitRow &row, double wavelength, double distance, double step, int points, double oversize)
{
    if (givesNoLight(row, wavelength, distance, step, points)
        || fitsTheBench(transformFor(row, wavelength, distance, step, points, oversize)))
        return NearFieldLimit::None;
    return NearFieldLimit::TooWide;
}

std::vector<double> SlitRowIntensity(
    const SlitRow &row, double wavelength, double distance, double step, int points, double oversize)
{
    std::vector<double> intensity(static_cast<std::size_t>(std::max(points, 0)), 0.0);
    if (givesNoLight(row, wavelength, distance, step, points))
        return intensity;
    const RowTransform transform = transformFor(row, wavelength, distance, step, points, oversize);
    if (!fitsTheBench(transform)) {
        std::fill(intensity.begin(), intensity.end(), std::numeric_limits<double>::quiet_NaN());
        return intensity;
    }
    const auto [fullBand, lastBand, q, sampling, wanted] = transform;
    const std::int64_t size = smoothSize(static_cast<std::int64_t>(wanted));
    const std::int64_t stride = static_cast<std::int64_t>(q);
    const double frequencyStep = 1.0 / (static_cast<double>(size) * sampling);

    const FourierTransform fourier(
        1, static_cast<int>(size), FourierTransform::Exponent::Positive, FourierTransform::Placement::OwnBuffer);
    std::complex<double> *data = fourier.buffer();
    // Index k holds frequency k Δf for k < size / 2 and (k − size) Δf above: the transform's order. The spectrum
    // of a row symmetric about the axis is even in f, so each value serves k and size − k.
    for (std::int64_t k = 0; k <= size / 2; ++k) {
        const double f = static_cast<double>(k) * frequencyStep;
        const double weight = bandWeight(f, fullBand, lastBand);
        std::complex<double> value;
        if (weight > 0.0) {
            // The spectrum is negative between some zeros, where std::polar, which wants a magnitude, may give
            // NaN (as the web page's C++ library does): the product is written out.
            const double amplitude = weight * rowSpectrum(row, f) * frequencyStep;
            const double phase = propagationPhase(wavelength, distance, f);
            value = std::complex<double>(amplitude * std::cos(phase), amplitude * std::sin(phase));
        }
        for (const std::int64_t index : { k, (size - k) % size })
            data[index] = value;
    }
    fourier.run(data);
    for (int n = 0; n < points; ++n) {
        const std::complex<double> u = data[static_cast<std::int64_t>(n) * stride];
        intensity[static_cast<std::size_t>(n)] = u.real() * u.real() + u.imag() * u.imag();
    }
    return intensity;
}

} // namespace ondix
