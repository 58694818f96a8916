// The colour of light as a person sees it. The CIE 1931 2° standard observer gives the X, Y, Z tristimulus
// values of each wavelength; the sRGB matrix turns them into the display's linear red, green and blue. Light
// adds linearly in these channels, so the lights of a picture are summed first and only the sum is brought into
// the screen's gamut, exposed and sRGB-encoded: mapping each wavelength on its own before the sum would add
// white to every one of them and make a mixture paler than it is.
//
// Why the painted colour is sRGB-encoded: a light's hue on the screen is only right when the display receives
// encoded values (linear shares sent as they are would show 633 nm as a deep red where the eye sees an orange
// red). The encoding is applied to the pixel's colour, not to the intensity rule: a pixel's linear channel stays
// proportional to intensity × percentage × exposure and saturates at 255 as in every other picture, so exposure
// and the graphs keep their meaning.

#include "engine/TrueColour.h"

#include <algorithm>
#include <cmath>

namespace ondix {

namespace {

constexpr double kFirstNm = 380.0;
constexpr double kLastNm = 780.0;
constexpr double kStepNm = 5.0;

// x̄, ȳ, z̄ of the CIE 1931 2° standard observer, 380 to 780 nm in steps of 5 nm, as the CIE publishes them
// (CIE 015:2018 Colorimetry and ISO/CIE 11664-1:2019; ȳ is the photopic sensitivity V(λ)).
constexpr double kColourMatching[81][3] = {
    { 0.001368, 0.000039, 0.006450 }, // 380
    { 0.002236, 0.000064, 0.010550 }, { 0.004243, 0.000120, 0.020050 }, { 0.007650, 0.000217, 0.036210 },
    { 0.014310, 0.000396, 0.067850 }, // 400
    { 0.023190, 0.000640, 0.110200 }, { 0.043510, 0.001210, 0.207400 }, { 0.077630, 0.002180, 0.371300 },
    { 0.134380, 0.004000, 0.645600 }, // 420
    { 0.214770, 0.007300, 1.039050 }, { 0.283900, 0.011600, 1.385600 }, { 0.328500, 0.016840, 1.622960 },
    { 0.348280, 0.023000, 1.747060 }, // 440
    { 0.348060, 0.029800, 1.782600 }, { 0.336200, 0.038000, 1.772110 }, { 0.318700, 0.048000, 1.744100 },
    { 0.290800, 0.060000, 1.669200 }, // 460
    { 0.251100, 0.073900, 1.528100 }, { 0.195360, 0.090980, 1.287640 }, { 0.142100, 0.112600, 1.041900 },
    { 0.095640, 0.139020, 0.812950 }, // 480
    { 0.058010, 0.169300, 0.616200 }, { 0.032010, 0.208020, 0.465180 }, { 0.014700, 0.258600, 0.353300 },
    { 0.004900, 0.323000, 0.272000 }, // 500
    { 0.002400, 0.407300, 0.212300 }, { 0.009300, 0.503000, 0.158200 }, { 0.029100, 0.608200, 0.111700 },
    { 0.063270, 0.710000, 0.078250 }, // 520
    { 0.109600, 0.793200, 0.057250 }, { 0.165500, 0.862000, 0.042160 }, { 0.225750, 0.914850, 0.029840 },
    { 0.290400, 0.954000, 0.020300 }, // 540
    { 0.359700, 0.980300, 0.013400 }, { 0.433450, 0.994950, 0.008750 }, { 0.512050, 1.000000, 0.005750 },
    { 0.594500, 0.995000, 0.003900 }, // 560
    { 0.678400, 0.978600, 0.002750 }, { 0.762100, 0.952000, 0.002100 }, { 0.842500, 0.915400, 0.001800 },
    { 0.916300, 0.870000, 0.001650 }, // 580
    { 0.978600, 0.816300, 0.001400 }, { 1.026300, 0.757000, 0.001100 }, { 1.056700, 0.694900, 0.001000 },
    { 1.062200, 0.631000, 0.000800 }, // 600
    { 1.045600, 0.566800, 0.000600 }, { 1.002600, 0.503000, 0.000340 }, { 0.938400, 0.441200, 0.000240 },
    { 0.854450, 0.381000, 0.000190 }, // 620
    { 0.751400, 0.321000, 0.000100 }, { 0.642400, 0.265000, 0.000050 }, { 0.541900, 0.217000, 0.000030 },
    { 0.447900, 0.175000, 0.000020 }, // 640
    { 0.360800, 0.138200, 0.000010 }, { 0.283500, 0.107000, 0.000000 }, { 0.218700, 0.081600, 0.000000 },
    { 0.164900, 0.061000, 0.000000 }, // 660
    { 0.121200, 0.044580, 0.000000 }, { 0.087400, 0.032000, 0.000000 }, { 0.063600, 0.023200, 0.000000 },
    { 0.046770, 0.017000, 0.000000 }, // 680
    { 0.032900, 0.011920, 0.000000 }, { 0.022700, 0.008210, 0.000000 }, { 0.015840, 0.005723, 0.000000 },
    { 0.011359, 0.004102, 0.000000 }, // 700
    { 0.008111, 0.002929, 0.000000 }, { 0.005790, 0.002091, 0.000000 }, { 0.004109, 0.001484, 0.000000 },
    { 0.002899, 0.001047, 0.000000 }, // 720
    { 0.002049, 0.000740, 0.000000 }, { 0.001440, 0.000520, 0.000000 }, { 0.001000, 0.000361, 0.000000 },
    { 0.000690, 0.000249, 0.000000 }, // 740
    { 0.000476, 0.000172, 0.000000 }, { 0.000332, 0.000120, 0.000000 }, { 0.000235, 0.000085, 0.000000 },
    { 0.000166, 0.000060, 0.000000 }, // 760
    { 0.000117, 0.000042, 0.000000 }, { 0.000083, 0.000030, 0.000000 }, { 0.000059, 0.000021, 0.000000 },
    { 0.000042, 0.000015, 0.000000 }, // 780
};

// XYZ to linear sRGB (IEC 61966-2-1, D65 white).
constexpr double kXyzToLinearSrgb[3][3] = {
    { 3.2404542, -1.5371385, -0.4985314 },
    { -0.9692660, 1.8760108, 0.0415560 },
    { 0.0556434, -0.2040259, 1.0572252 },
};

} // namespace

bool IsVisibleWavelength(double nanometres)
{
    return nanometres >= kFirstNm && nanometres <= kLastNm;
}

ColourShares ColourMatching(double nanometres)
{
    if (!IsVisibleWavelength(nanometres))
        return { 0.0, 0.0, 0.0 };
    const double position = (nanometres - kFirstNm) / kStepNm;
    const int knot = std::min(static_cast<int>(position), 79);
    const double part = position - knot;
    ColourShares xyz {};
    for (int c = 0; c < 3; ++c)
        xyz[c] = kColourMatching[knot][c] + part * (kColourMatching[knot + 1][c] - kColourMatching[knot][c]);
    return xyz;
}

ColourShares SpectralLinearRgb(double nanometres)
{
    const ColourShares xyz = ColourMatching(nanometres);
    ColourShares rgb {};
    for (int c = 0; c < 3; ++c)
        rgb[c] = kXyzToLinearSrgb[c][0] * xyz[0] + kXyzToLinearSrgb[c][1] * xyz[1] + kXyzToLinearSrgb[c][2] * xyz[2];
    return rgb;
}

double Luminance(const ColourShares &linear)
{
    return 0.2126729 * linear[0] + 0.7151522 * linear[1] + 0.0721750 * linear[2];
}

ColourShares IntoGamut(const ColourShares &linear)
{
    const double lowest = std::min({ linear[0], linear[1], linear[2] });
    if (!(lowest < 0.0))
        return linear;
    const double luminance = Luminance(linear);
    if (!(luminance > 0.0))
        return { 0.0, 0.0, 0.0 };
    // luminance + share × (channel − luminance) keeps the luminance for any share, and the share below brings
    // the lowest channel to zero.
    const double share = luminance / (luminance - lowest);
    ColourShares mapped {};
    for (int c = 0; c < 3; ++c)
        mapped[c] = std::max(luminance + share * (linear[c] - luminance), 0.0);
    return mapped;
}

namespace {

double brightestChannel(const ColourShares &colour)
{
    return std::max({ colour[0], colour[1], colour[2] });
}

/// The largest channel that monochromatic light of unit power reaches in the gamut, over the visible range in
/// steps of 1 nm (it lies near 555 nm, where the eye is most sensitive).
double brightestSpectralChannel()
{
    double brightest = 0.0;
    for (int nm = static_cast<int>(kFirstNm); nm <= static_cast<int>(kLastNm); ++nm)
        brightest = std::max(brightest, brightestChannel(IntoGamut(SpectralLinearRgb(nm))));
    return brightest;
}

} // namespace

ColourShares EqualPowerColour(double nanometres)
{
    static const double brightest = brightestSpectralChannel();
    ColourShares rgb = SpectralLinearRgb(nanometres);
    for (double &share : rgb)
        share /= brightest;
    return rgb;
}

double EncodeSrgb(double linear)
{
    if (linear <= 0.0031308)
        return 12.92 * linear;
    return 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

ColourShares TrueColourOf(double nanometres)
{
    ColourShares rgb = IntoGamut(SpectralLinearRgb(nanometres));
    const double brightest = brightestChannel(rgb);
    if (!(brightest > 0.0))
        return { 0.0, 0.0, 0.0 };
    for (double &share : rgb)
        share = EncodeSrgb(share / brightest);
    return rgb;
}

} // namespace ondix
