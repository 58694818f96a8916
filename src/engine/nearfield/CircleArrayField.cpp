// The field of an array of circular holes, summed hole by hole. A full two-dimensional transform would need
// about 3 400 × 3 100 points per colour at 1 m and far more nearer, so each hole is treated on its own: its
// field is symmetric about its own centre and depends only on the distance ρ of the screen point from the
// point opposite that centre. With the exact distance r = √(z² + ρ²) from the hole's centre, the path from a
// point (s, ϕ) of the hole is r − ρ s cos ϕ / r + s² / (2r) to the order that matters, and
//
//     U(ρ) = −i / λ · (z / r²) · e^{ikr} · 2π R² · F(Q, φ),   F(Q, φ) = ∫₀¹ J0(Q t) e^{iφt²} t dt,
//
// with Q = k R ρ / r (the Airy argument k R sin ψ) and φ = k R² / (2r), the Fresnel phase at the hole's
// rim. Far away φ → 0 and F → J1(Q) / Q: each hole sends the Airy wave of the far-field pattern; the
// holes' waves add with their own path lengths, which makes the near-field picture of the array. For the
// holes of the controls (R ≤ 80 µm) φ ≤ 1 rad at every distance the bench allows.

#include "engine/nearfield/NearField.h"

#include <math.h> // j0, j1: the C library's Bessel functions, many times faster than std::cyl_bessel_j

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace ondix {
namespace {

using std::numbers::pi;
using Complex = std::complex<double>;

/// Below this argument F is integrated numerically; above it the moments of the series come from the
/// recursion, which is stable there (each step multiplies earlier errors by 4m² / Q² < 1 for m ≤ 20).
constexpr double kRecursionArgument = 40.0;
/// Terms of the series in φ: φ^m / m! < 1e-12 for φ ≤ 1.3 (the holes of the controls need φ ≤ 1).
constexpr int kSeriesTerms = 18;

/// F(Q, φ) by Simpson's rule over t with enough intervals for the few oscillations of J0(Q t), Q ≤ 40: the
/// error, of order (Q / n)⁴ / 180, stays below 1e-6.
Complex integrateF(double q, double phase)
{
    constexpr int intervals = 256;
    const double h = 1.0 / intervals;
    Complex sum;
    for (int n = 0; n <= intervals; ++n) {
        const double t = n * h;
        const double weight = (n == 0 || n == intervals) ? 1.0 : (n % 2 != 0 ? 4.0 : 2.0);
        sum += weight * ::j0(q * t) * t * std::polar(1.0, phase * t * t);
    }
    return sum * (h / 3.0);
}

/// F(Q, φ) = Σ (iφ)^m / m! I_m(Q) with the moments I_m = ∫₀¹ t^{2m+1} J0(Q t) dt, which follow from
/// I_0 = J1(Q) / Q by parts: I_m = J1(Q) / Q + 2m J0(Q) / Q² − 4m² I_{m−1} / Q².
Complex seriesF(double q, double phase)
{
    const double j0 = ::j0(q);
    const double j1 = ::j1(q);
    const double q2 = q * q;
    double moment = j1 / q;
    Complex sum = moment;
    Complex power = 1.0;
    for (int m = 1; m < kSeriesTerms; ++m) {
        moment = j1 / q + 2.0 * m * j0 / q2 - 4.0 * m * m * moment / q2;
        power *= Complex(0.0, phase) / static_cast<double>(m);
        sum += power * moment;
    }
    return sum;
}

Complex fresnelIntegral(double q, double phase)
{
    return q < kRecursionArgument ? integrateF(q, phase) : seriesF(q, phase);
}

/// The field of one hole as a table over ρ, without its fast phase e^{ik(r − z)}: what is left varies
/// slowly (Q changes by at most 1/20 from one entry to the next), so linear interpolation is accurate to a
/// few parts in 10 000.
class HoleField {
public:
    HoleField(double radius, double wavelength, double distance, double farthest)
        : m_wavenumber(2.0 * pi / wavelength)
        , m_distance(distance)
    {
        m_step = 0.05 * distance / (m_wavenumber * radius);
        const std::size_t entries = static_cast<std::size_t>(std::ceil(farthest / m_step)) + 2;
        m_table.resize(entries);
        const double factor = 2.0 * pi * radius * radius / wavelength;
        for (std::size_t n = 0; n < entries; ++n) {
            const double rho = static_cast<double>(n) * m_step;
            const double r = std::hypot(distance, rho);
            const double q = m_wavenumber * radius * rho / r;
            const double phase = m_wavenumber * radius * radius / (2.0 * r);
            m_table[n] = factor * distance / (r * r) * fresnelIntegral(q, phase);
        }
    }

    /// How many entries the table would have (as a real, so that a huge number is not cut into an integer).
    static double entriesFor(double radius, double wavelength, double distance, double farthest)
    {
        return std::ceil(farthest / (0.05 * distance * wavelength / (2.0 * pi * radius)));
    }

    /// The field at distance² ρ² from the point opposite the hole's centre, up to the common factor −i.
    Complex at(double rho2) const
    {
        const double rho = std::sqrt(rho2);
        const double position = rho / m_step;
        const std::size_t n = static_cast<std::size_t>(position);
        const double frac = position - static_cast<double>(n);
        const Complex slow = m_table[n] + frac * (m_table[n + 1] - m_table[n]);
        // r − z = ρ² / (r + z), free of the cancellation of two nearly equal lengths.
        const double path = rho2 / (std::sqrt(m_distance * m_distance + rho2) + m_distance);
        return slow * std::polar(1.0, m_wavenumber * path);
    }

private:
    double m_wavenumber;
    double m_distance;
    double m_step = 0.0;
    std::vector<Complex> m_table;
};

/// Centres of `count` holes `pitch` apart, symmetric about 0.
std::vector<double> centres(std::int64_t count, double pitch)
{
    std::vector<double> c(static_cast<std::size_t>(count));
    for (std::int64_t n = 0; n < count; ++n)
        c[static_cast<std::size_t>(n)] = (static_cast<double>(n) - 0.5 * static_cast<double>(count - 1)) * pitch;
    return c;
}

/// Whether the holes send no light to compute (none, a radius of 0) or the screen has no points.
bool givesNoLight(const CircleArray &array, double wavelength, double distance, double step, int columns, int rows)
{
    return columns <= 0 || rows <= 0 || !(array.radius > 0.0) || array.nhor <= 0 || array.nver <= 0 || !(step > 0.0)
        || !(wavelength > 0.0) || !(distance > 0.0);
}

/// How far from the point opposite a hole's centre a screen point can lie: how far its table must reach.
double farthestReach(const std::vector<double> &xs, const std::vector<double> &ys, double step, int columns, int rows)
{
    return std::hypot((columns - 1) * step + std::abs(xs.front()), (rows - 1) * step + std::abs(ys.front()));
}

} // namespace

NearFieldLimit CircleArrayLimit(
    const CircleArray &array, double wavelength, double distance, double step, int columns, int rows)
{
    if (givesNoLight(array, wavelength, distance, step, columns, rows))
        return NearFieldLimit::None;
    if (array.nhor > kMaxCircles || array.nver > kMaxCircles || array.nhor * array.nver > kMaxCircles)
        return NearFieldLimit::TooManyHoles;
    // The table grows with the holes' size and the picture's reach; settings no control produces (a radius
    // of metres from a damaged file) would ask for more memory than any picture is worth.
    const double farthest
        = farthestReach(centres(array.nhor, array.pitchX), centres(array.nver, array.pitchY), step, columns, rows);
    if (std::isfinite(farthest) && HoleField::entriesFor(array.radius, wavelength, distance, farthest) < 1e7)
        return NearFieldLimit::None;
    return NearFieldLimit::TooWide;
}

std::vector<double> CircleArrayIntensity(
    const CircleArray &array, double wavelength, double distance, double step, int columns, int rows)
{
    const std::size_t pixels = static_cast<std::size_t>(std::max(columns, 0)) * std::max(rows, 0);
    std::vector<double> intensity(pixels, 0.0);
    if (givesNoLight(array, wavelength, distance, step, columns, rows))
        return intensity;
    if (CircleArrayLimit(array, wavelength, distance, step, columns, rows) != NearFieldLimit::None) {
        std::fill(intensity.begin(), intensity.end(), std::numeric_limits<double>::quiet_NaN());
        return intensity;
    }
    const std::vector<double> xs = centres(array.nhor, array.pitchX);
    const std::vector<double> ys = centres(array.nver, array.pitchY);
    const double farthest = farthestReach(xs, ys, step, columns, rows);
    const HoleField hole(array.radius, wavelength, distance, farthest);

    for (int j = 0; j < rows; ++j) {
        const double y = j * step;
        for (int i = 0; i < columns; ++i) {
            const double x = i * step;
            Complex sum;
            for (const double cy : ys) {
                const double dy2 = (y - cy) * (y - cy);
                for (const double cx : xs)
                    sum += hole.at((x - cx) * (x - cx) + dy2);
            }
            intensity[static_cast<std::size_t>(j) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(i)]
                = std::norm(sum);
        }
    }
    return intensity;
}

} // namespace ondix
