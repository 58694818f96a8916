#pragma once

// The light that really arrives on a screen at distance z behind the apertures, lit by a plane wave of unit
// amplitude, when no lens gathers it: the near field (Fresnel diffraction) as well as the far field. The
// screen points are those of the pattern raster: point n lies n × step metres from the axis.

#include <cstdint>
#include <vector>

namespace ondix {

/// What keeps the bench from computing the light of an arrangement (it then gives NaN).
enum class NearFieldLimit {
    None, ///< it computes the light (or there is none)
    TooManyHoles, ///< more holes than kMaxCircles
    TooWide, ///< the apertures reach too far (or a hole is too large) for the largest transform or table the
             ///< bench makes for this picture at this distance
};

/// A row of `count` equal slits, `width` wide with centres `pitch` apart, placed symmetrically about the
/// axis (metres).
struct SlitRow {
    double width = 0.0;
    double pitch = 0.0;
    std::int64_t count = 0;

    /// Width of the whole row from the first slit's outer edge to the last one's: (count − 1) pitch + width.
    double span() const { return static_cast<double>(count - 1) * pitch + width; }
};

/// The largest transform the bench computes (points of one 1-D FFT); beyond it a profile is not a number.
/// The controls' widest row at the nearest screen and the widest picture needs about 300 000.
inline constexpr std::int64_t kMaxLinePoints = std::int64_t { 1 } << 22;

/// Intensity |U(x)|² at x = n × step, n = 0 .. points − 1, on a screen `distance` metres behind a row of
/// infinitely long slits lit at normal incidence by light of `wavelength` metres: the exact scalar field of
/// the two-dimensional problem, by angular-spectrum propagation (Rayleigh–Sommerfeld, first kind). The
/// incident intensity is 1. `oversize` ≥ 1 widens the computed window beyond what the screen needs; the
/// result must not depend on it (the tests use it to look for wrap-around). A row without light (no slit,
/// a width of 0) gives 0 everywhere; one too wide for kMaxLinePoints gives NaN.
std::vector<double> SlitRowIntensity(
    const SlitRow &row, double wavelength, double distance, double step, int points, double oversize = 1.0);

/// Whether SlitRowIntensity computes the row: TooWide when its transform needs kMaxLinePoints or more.
NearFieldLimit SlitRowLimit(
    const SlitRow &row, double wavelength, double distance, double step, int points, double oversize = 1.0);

/// An nhor × nver array of circular holes of `radius` metres, centres pitchX and pitchY apart, placed
/// symmetrically about the axis.
struct CircleArray {
    double radius = 0.0;
    double pitchX = 0.0;
    double pitchY = 0.0;
    std::int64_t nhor = 0;
    std::int64_t nver = 0;
};

/// The largest number of holes the bench sums (the controls allow 25).
inline constexpr std::int64_t kMaxCircles = 400;

/// Intensity |U|² at the points (i × step, j × step), i = 0 .. columns − 1, j = 0 .. rows − 1, stored at
/// [j × columns + i], on a screen `distance` metres behind the holes, incident intensity 1. Each hole
/// sends out the field of a circular aperture about its own centre, computed with the exact distance to
/// the screen point and the Fresnel phase across the hole (a series in that phase, exact for the holes of
/// the controls at every distance the bench allows); the holes' fields add with their phases. Too many
/// holes (kMaxCircles) or a radius of 0 give NaN or 0.
std::vector<double> CircleArrayIntensity(
    const CircleArray &array, double wavelength, double distance, double step, int columns, int rows);

/// Whether CircleArrayIntensity computes the array: TooManyHoles beyond kMaxCircles, TooWide when a hole's
/// table over the picture would take more memory than any picture is worth.
NearFieldLimit CircleArrayLimit(
    const CircleArray &array, double wavelength, double distance, double step, int columns, int rows);

} // namespace ondix
