#pragma once

#include "engine/PatternRaster.h"
#include "frame/SimulationState.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ondix {

/// The pure colours of the pictures.
namespace colours {
inline constexpr Rgb Red { 255, 0, 0 };
inline constexpr Rgb Green { 0, 255, 0 };
inline constexpr Rgb Blue { 0, 0, 255 };
inline constexpr Rgb Yellow { 255, 255, 0 };
inline constexpr Rgb Magenta { 255, 0, 255 };
inline constexpr Rgb Cyan { 0, 255, 255 };
inline constexpr Rgb White { 255, 255, 255 };
inline constexpr Rgb Black { 0, 0, 0 };
/// Only the background noise of DOT pictures uses it; no dot ever mixes with it.
inline constexpr Rgb NoiseGreen { 0, 128, 0 };
} // namespace colours

/// Wavenumber k = 2π / λ of a light, per metre (800, 500 and 400 nm).
inline double Wavenumber(const SimulationState &state, Light light)
{
    switch (light) {
    case Light::Red:
        return state.WavenumberRed;
    case Light::Green:
        return state.WavenumberGreen;
    case Light::Blue:
        break;
    }
    return state.WavenumberBlue;
}

/// Relative intensity of a light in percent (used unscaled as a weight).
inline std::int32_t Percent(const SimulationState &state, Light light)
{
    return PercentField(state, light);
}

/// a / b, with the IEEE 754 result also for a zero divisor (±∞, or NaN for 0 / 0), but without dividing
/// by zero, which C++ leaves undefined. Only settings that no control produces (a size, distance or
/// magnification of 0, from a damaged pattern file) bring a zero divisor; their pixels come out NaN and
/// so dark (see ChannelValue).
inline double Divide(double a, double b)
{
    if (b != 0.0)
        return a / b;
    if (a == 0.0 || std::isnan(a))
        return std::numeric_limits<double>::quiet_NaN();
    return std::signbit(a) != std::signbit(b) ? -std::numeric_limits<double>::infinity()
                                              : std::numeric_limits<double>::infinity();
}

/// Diffraction angle, in radians, of a point n pixels from the pattern centre along X or Y:
/// arctan(n / (ScreenDistance × PixelsPerMetre)).
inline double PixelAngle(const SimulationState &state, std::int64_t n)
{
    return std::atan(Divide(static_cast<double>(n), state.ScreenDistance * state.PixelsPerMetre));
}

/// Round (nearest integer, a tie to the even neighbour) of a value in [0, 2^31), the range of channel
/// products and pixel radii; the same result as ondix::Round, without its general guards.
inline int RoundSmall(double value)
{
    // For a non-negative value the conversion cuts to the integer below, and value − whole is exact.
    // Written without branches: which way a pixel rounds is as good as random.
    const int whole = static_cast<int>(value);
    const double rest = value - whole;
    return whole + static_cast<int>((rest > 0.5) | ((rest == 0.5) & ((whole & 1) != 0)));
}

/// The exposed product (I × P) × E held to 0..255 as film saturates; a product that is not a number (only
/// damaged settings produce one) gives 0, as does a negative one. Written in the form of the processors'
/// maximum and minimum instructions (which give their second operand for a NaN), so that loops over whole
/// rows of it stay vector code.
inline double SaturatedExposure(double product)
{
    const double positive = product > 0.0 ? product : 0.0;
    return positive < 255.0 ? positive : 255.0;
}

/// Round (ties to even) of a value in [0, 255], as RoundSmall, without a branch: adding and taking away 2^52
/// leaves the nearest whole number, a tie to the even one, because doubles from 2^52 upwards are whole numbers
/// and the default rounding is to the nearest, ties to even.
inline int RoundChannel(double value)
{
    constexpr double kWholeNumbersFrom = 4503599627370496.0; // 2^52
    return static_cast<int>((value + kWholeNumbersFrom) - kWholeNumbersFrom);
}

/// The channel value 0..255 of intensity I of a light with weight P at exposure E, as film saturates:
/// 255 when (I × P) × E exceeds 255, otherwise Round((I × P) × E), ties to even; 0 for a NaN or a negative
/// product. (Round(255) is 255, so saturating first gives the rule.)
inline int ChannelValue(double intensity, std::int32_t percent, std::int32_t exposureTime)
{
    return RoundChannel(SaturatedExposure((intensity * percent) * exposureTime));
}

inline int ChannelValue(const SimulationState &state, double intensity, Light light)
{
    return ChannelValue(intensity, Percent(state, light), state.ExposureTime);
}

/// Sets the four mirrored pixels (cx − i, cy − j), (cx − i, cy + j), (cx + i, cy − j), (cx + i, cy + j), in
/// this order, to the colour; the centre is PatternCentreX, PatternCentreY.
inline void PlotQuadPixel(const SimulationState &state, PatternRaster &raster, int i, int j, Rgb colour)
{
    const int cx = state.PatternCentreX;
    const int cy = state.PatternCentreY;
    raster.setPixel(cx - i, cy - j, colour);
    raster.setPixel(cx - i, cy + j, colour);
    raster.setPixel(cx + i, cy - j, colour);
    raster.setPixel(cx + i, cy + j, colour);
}

/// Round(n × 0.5) for a raster size n ≥ 0: the pattern centre (168, 148 at 336 × 297).
inline int CentreOf(int size)
{
    // Halves go to the even neighbour: 297 × 0.5 = 148.5 gives 148.
    const int half = size / 2;
    return (size % 2 != 0 && half % 2 != 0) ? half + 1 : half;
}

/// The angle beyond which the walks over columns and rows stop (never reached inside a raster).
inline constexpr double kWalkAngleLimit = 1.1;

} // namespace ondix
