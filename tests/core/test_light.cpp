// Chosen light: wavelengths that move every fringe, true colours from the CIE 1931 table, white light,
// physical brightness and circles over the whole picture; and, with every option at its designed value,
// the designed pictures byte for byte.

#include "EngineFixture.h"
#include "engine/LightPattern.h"
#include "engine/Patterns.h"
#include "engine/TrueColour.h"
#include "frame/LightOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace ondix {
namespace {

using test::SetApertures;
using test::StartState;
using test::Tables;

PatternRaster RenderWith(SimulationState &state, const LightOptions &options, int width = test::kNormalWidth,
    int height = test::kNormalHeight)
{
    ApplyWavelengths(state, options);
    PatternRaster raster(width, height);
    RandomSource random;
    MakePattern(state, raster, random, Tables(), options);
    return raster;
}

int Channel(Rgb p, int c)
{
    return c == 0 ? p.r : c == 1 ? p.g : p.b;
}

/// The direction, in radians, from the D65 white point to a colour in the CIE xy chromaticity diagram: the
/// hue that mixing with white keeps (its dominant wavelength).
double ChromaticityAngle(const ColourShares &xyz)
{
    const double sum = xyz[0] + xyz[1] + xyz[2];
    return std::atan2(xyz[1] / sum - 0.3290, xyz[0] / sum - 0.3127);
}

/// XYZ of an sRGB-encoded colour (the standard's decoding and its linear-sRGB-to-XYZ matrix).
ColourShares XyzOfEncoded(const ColourShares &encoded)
{
    ColourShares linear {};
    for (int c = 0; c < 3; ++c) {
        const double e = encoded[static_cast<std::size_t>(c)];
        linear[static_cast<std::size_t>(c)] = e <= 0.04045 ? e / 12.92 : std::pow((e + 0.055) / 1.055, 2.4);
    }
    return { 0.4124564 * linear[0] + 0.3575761 * linear[1] + 0.1804375 * linear[2],
        0.2126729 * linear[0] + 0.7151522 * linear[1] + 0.0721750 * linear[2],
        0.0193339 * linear[0] + 0.1191920 * linear[1] + 0.9503041 * linear[2] };
}

// --- the options themselves ---------------------------------------------------------------------------------

TEST(LightOptions, DesignedOnlyWithEverySettingAtItsDefault)
{
    EXPECT_TRUE(LightOptions {}.IsDesigned());
    const std::vector<std::pair<const char *, std::function<void(LightOptions &)>>> changes = {
        { "red 633 nm", [](LightOptions &o) { o.wavelengthNm[0] = 633; } },
        { "blue 450 nm", [](LightOptions &o) { o.wavelengthNm[2] = 450; } },
        { "true colour", [](LightOptions &o) { o.trueColour = true; } },
        { "white light", [](LightOptions &o) { o.whiteLight = true; } },
        { "physical brightness", [](LightOptions &o) { o.physicalBrightness = true; } },
        { "full range", [](LightOptions &o) { o.fullRange = true; } },
    };
    for (const auto &[name, change] : changes) {
        LightOptions options;
        change(options);
        EXPECT_FALSE(options.IsDesigned()) << name;
        // Only the wavelengths leave the painting to the designed routines.
        EXPECT_EQ(options.PaintsAsDesigned(),
            options.trueColour + options.whiteLight + options.physicalBrightness + options.fullRange == 0)
            << name;
    }
    LightOptions whiteOff;
    whiteOff.whiteLightPercent = 40; // not used while white light is off
    EXPECT_TRUE(whiteOff.IsDesigned());
}

TEST(LightOptions, WavelengthRangeAndDesignedWavenumbersBitForBit)
{
    EXPECT_FALSE(IsWavelengthInRange(379));
    EXPECT_TRUE(IsWavelengthInRange(380));
    EXPECT_TRUE(IsWavelengthInRange(800));
    EXPECT_FALSE(IsWavelengthInRange(801));

    const SimulationState started = StartState(0, 0, 0);
    SimulationState state = started;
    state.WavenumberRed = state.WavenumberGreen = state.WavenumberBlue = 1.0;
    ApplyWavelengths(state, LightOptions {});
    EXPECT_EQ(state.WavenumberRed.bytes(), started.WavenumberRed.bytes());
    EXPECT_EQ(state.WavenumberGreen.bytes(), started.WavenumberGreen.bytes());
    EXPECT_EQ(state.WavenumberBlue.bytes(), started.WavenumberBlue.bytes());

    LightOptions laser;
    laser.wavelengthNm = { 633, 532, 450 };
    ApplyWavelengths(state, laser);
    EXPECT_NEAR(2 * std::numbers::pi / state.WavenumberRed * 1e9, 633.0, 1e-6);
    EXPECT_NEAR(2 * std::numbers::pi / state.WavenumberGreen * 1e9, 532.0, 1e-6);
    EXPECT_NEAR(2 * std::numbers::pi / state.WavenumberBlue * 1e9, 450.0, 1e-6);
}

// --- the designed pictures stay as they are -----------------------------------------------------------------

struct PictureCase {
    const char *name;
    int kind;
    int count;
    std::uint8_t type;
};

class DesignedLight : public ::testing::TestWithParam<PictureCase> { };

TEST_P(DesignedLight, OptionsAtTheirDefaultsGiveTheDesignedPictureAndRandomSequence)
{
    const PictureCase c = GetParam();
    SimulationState designed = StartState(100, 70, 40, 5, 2);
    SetApertures(designed, c.kind, c.count, c.count, 60, 80);
    designed.PatternKind = c.type;
    SimulationState chosen = designed;

    PatternRaster expected(test::kNormalWidth, test::kNormalHeight);
    RandomSource expectedRandom;
    MakePattern(designed, expected, expectedRandom, Tables());

    LightOptions options;
    options.wavelengthNm = LightOptions::kDesignedWavelengthsNm; // set explicitly, as a settings file would
    ApplyWavelengths(chosen, options);
    PatternRaster raster(test::kNormalWidth, test::kNormalHeight);
    RandomSource random;
    MakePattern(chosen, raster, random, Tables(), options);
    EXPECT_EQ(raster.bytes(), expected.bytes());
    EXPECT_EQ(random.RandomBelow(1u << 30), expectedRandom.RandomBelow(1u << 30));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DesignedLight,
    ::testing::Values(PictureCase { "slit_photo", kSlit, 3, kPhoto }, PictureCase { "slit_dot", kSlit, 1, kDot },
        PictureCase { "rectangle_photo", kRectangle, 2, kPhoto }, PictureCase { "rectangle_dot", kRectangle, 1, kDot },
        PictureCase { "circle_photo", kCircle, 1, kPhoto }, PictureCase { "circles_photo", kCircle, 3, kPhoto },
        PictureCase { "circle_dot", kCircle, 1, kDot }),
    [](const auto &info) { return std::string(info.param.name); });

// --- chosen wavelengths -------------------------------------------------------------------------------------

TEST(ChosenWavelength, A633nmSlitOf100umIsFirstDarkAt126Point6Pixels)
{
    // sin θ = λ / d = 6.33e-3: 19998 × tan θ = 126.6 pixels at magnification 3, whatever the painting.
    const double expected = 6666.0 * 3 * std::tan(std::asin(633e-9 / 100e-6));
    ASSERT_NEAR(expected, 126.6, 0.05);
    const std::vector<std::pair<const char *, std::function<void(LightOptions &)>>> paintings = {
        { "designed painting", [](LightOptions &) {} },
        { "true colour", [](LightOptions &o) { o.trueColour = true; } },
        { "physical brightness", [](LightOptions &o) { o.physicalBrightness = true; } },
    };
    for (const auto &[name, paint] : paintings) {
        LightOptions options;
        options.wavelengthNm[0] = 633;
        paint(options);
        SimulationState state = StartState(100, 0, 0, 10);
        SetApertures(state, kSlit, 1, 1, 100, 100);
        const PatternRaster raster = RenderWith(state, options);
        const int cx = state.PatternCentreX;
        // The dark run around the expected column, in every channel, and lit columns on either side of it.
        auto lit = [&](int x) {
            const Rgb p = raster.pixel(x, 10);
            return p.r + p.g + p.b > 0;
        };
        int first = cx + static_cast<int>(expected);
        while (!lit(first - 1))
            --first;
        int last = cx + static_cast<int>(expected);
        while (!lit(last + 1))
            ++last;
        EXPECT_FALSE(lit(cx + static_cast<int>(std::lround(expected)))) << name;
        EXPECT_NEAR(0.5 * (first + last) - cx, expected, 1.0) << name;
    }
}

TEST(ChosenWavelength, TheBlueFringeMovesOutInProportion)
{
    // The renderer and the window store the chosen wavelengths into the state; the designed blue fringe moves
    // out in proportion when blue becomes 450 nm.
    LightOptions options;
    options.wavelengthNm[2] = 450;
    SimulationState designed = StartState(0, 0, 100, 10);
    SetApertures(designed, kSlit, 1, 1, 100, 100);
    SimulationState chosen = designed;
    const PatternRaster before = RenderWith(designed, LightOptions {});
    const PatternRaster after = RenderWith(chosen, options);
    const int cx = designed.PatternCentreX;
    auto firstDark = [&](const PatternRaster &raster) {
        int x = cx;
        while (raster.pixel(x, 0).b != 0)
            ++x;
        return x - cx;
    };
    EXPECT_NEAR(firstDark(after), firstDark(before) * 450.0 / 400.0, 1.5);
}

TEST(ChosenWavelength, ACircleNeverReadsPastTheJ1TablesWhateverLightIsShortest)
{
    // 400 nm as the red light is drawn exactly as far as 400 nm as the designed blue light: where its own
    // argument reaches 16.1, not where the longer blue wave's does.
    SimulationState swapped = StartState(100, 0, 0, 10, 1);
    SetApertures(swapped, kCircle, 1, 1, 160, 160);
    SimulationState designed = StartState(0, 0, 100, 10, 1);
    SetApertures(designed, kCircle, 1, 1, 160, 160);
    LightOptions options;
    options.wavelengthNm = { 400, 500, 800 };
    const PatternRaster a = RenderWith(swapped, options);
    const PatternRaster b = RenderWith(designed, LightOptions {});
    int lit = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Rgb p = a.pixel(x, y);
            const Rgb q = b.pixel(x, y);
            ASSERT_EQ(p.g + p.b, 0);
            ASSERT_LE(std::abs(p.r - q.b), 1) << x << "," << y;
            lit += q.b > 0;
        }
    EXPECT_GT(lit, 1000);
}

// --- true colours -------------------------------------------------------------------------------------------

TEST(TrueColour, TableKnotsAndInterpolation)
{
    const ColourShares at555 = ColourMatching(555);
    EXPECT_DOUBLE_EQ(at555[0], 0.512050);
    EXPECT_DOUBLE_EQ(at555[1], 1.0);
    EXPECT_DOUBLE_EQ(at555[2], 0.005750);
    // 532 nm lies 2/5 of the way from 530 to 535 nm.
    const ColourShares at532 = ColourMatching(532);
    EXPECT_NEAR(at532[1], 0.862000 + 0.4 * (0.914850 - 0.862000), 1e-12);
    EXPECT_EQ(ColourMatching(379.9), (ColourShares { 0, 0, 0 }));
    EXPECT_EQ(ColourMatching(781), (ColourShares { 0, 0, 0 }));
}

struct LaserColour {
    int nm;
    int dominant; ///< channel 0 red, 1 green, 2 blue
    ColourShares cie; ///< x̄, ȳ, z̄ from the published CIE 1931 2° table (interpolated between its 5 nm knots)
};

class TrueColourOfLaser : public ::testing::TestWithParam<LaserColour> { };

TEST_P(TrueColourOfLaser, DominantChannelAndTheHueOfTheCieTable)
{
    const LaserColour c = GetParam();
    const ColourShares colour = TrueColourOf(c.nm);
    const auto dominant = std::max_element(colour.begin(), colour.end()) - colour.begin();
    EXPECT_EQ(dominant, c.dominant);
    EXPECT_DOUBLE_EQ(colour[static_cast<std::size_t>(c.dominant)], 1.0); // full light reaches its brightest channel
    for (double share : colour)
        EXPECT_GE(share, 0.0); // desaturated towards white, never a negative channel
    // Desaturating towards white keeps the chromaticity on the line from the white point to the spectral
    // colour: the painted colour has the hue of the table's colour.
    EXPECT_NEAR(ChromaticityAngle(XyzOfEncoded(colour)), ChromaticityAngle(c.cie), 2e-3);
    // and it lies strictly inside the spectral locus (nearer to white)
    const ColourShares painted = XyzOfEncoded(colour);
    const double paintedSum = painted[0] + painted[1] + painted[2];
    const double cieSum = c.cie[0] + c.cie[1] + c.cie[2];
    EXPECT_LT(std::hypot(painted[0] / paintedSum - 0.3127, painted[1] / paintedSum - 0.3290),
        std::hypot(c.cie[0] / cieSum - 0.3127, c.cie[1] / cieSum - 0.3290));
}

INSTANTIATE_TEST_SUITE_P(Lasers, TrueColourOfLaser,
    ::testing::Values(LaserColour { 450, 2, { 0.336200, 0.038000, 1.772110 } },
        LaserColour { 532, 1,
            { 0.6 * 0.165500 + 0.4 * 0.225750, 0.6 * 0.862000 + 0.4 * 0.914850, 0.6 * 0.042160 + 0.4 * 0.029840 } },
        LaserColour { 633, 0,
            { 0.4 * 0.642400 + 0.6 * 0.541900, 0.4 * 0.265000 + 0.6 * 0.217000, 0.4 * 0.000050 + 0.6 * 0.000030 } }),
    [](const auto &info) { return std::to_string(info.param.nm) + "nm"; });

TEST(TrueColour, IntoTheGamutKeepingTheLuminanceAndInvisibleOutsideTheTable)
{
    for (int nm : { 379, 781, 790, 800 })
        EXPECT_EQ(TrueColourOf(nm), (ColourShares { 0, 0, 0 })) << nm;
    for (int nm = 380; nm <= 780; ++nm) {
        const ColourShares mapped = IntoGamut(SpectralLinearRgb(nm));
        EXPECT_GE(std::min({ mapped[0], mapped[1], mapped[2] }), 0.0) << nm;
        EXPECT_NEAR(Luminance(mapped), ColourMatching(nm)[1], 1e-5 * ColourMatching(nm)[1])
            << nm; // the matrices agree to 1e-6
        EXPECT_NEAR(std::max({ TrueColourOf(nm)[0], TrueColourOf(nm)[1], TrueColourOf(nm)[2] }), 1.0, 1e-12) << nm;
    }
    const ColourShares inside { 0.2, 0.5, 0.1 };
    EXPECT_EQ(IntoGamut(inside), inside);
}

/// The luminance Y of a pixel: its sRGB bytes decoded.
double LuminanceOf(Rgb pixel)
{
    return XyzOfEncoded({ pixel.r / 255.0, pixel.g / 255.0, pixel.b / 255.0 })[1];
}

struct EyeSensitivity {
    int nm;
    double v; ///< V(λ), the CIE photopic luminous efficiency (published table)
    double stops; ///< exposure that keeps the painted light below saturation
};

class EqualPowerLuminance : public ::testing::TestWithParam<EyeSensitivity> { };

TEST_P(EqualPowerLuminance, FollowsTheEyesSensitivityAndTheExposureBringsItUp)
{
    const EyeSensitivity c = GetParam();
    const auto centre = [](int nm, double stops) {
        LightOptions options;
        options.trueColour = true;
        options.wavelengthNm[0] = nm;
        options.exposureStops = stops;
        SimulationState state = StartState(100, 0, 0, 10);
        SetApertures(state, kRectangle, 1, 1, 100, 100);
        return RenderWith(state, options).pixel(state.PatternCentreX, state.PatternCentreY);
    };
    const double brightest = LuminanceOf(centre(555, 0.0));
    ASSERT_GT(brightest, 0.3);
    const Rgb painted = centre(c.nm, c.stops);
    EXPECT_LT(std::max({ painted.r, painted.g, painted.b }), 255);
    EXPECT_NEAR(LuminanceOf(painted) / std::exp2(c.stops) / brightest, c.v, 0.03 * c.v) << c.nm;
    // and without the extra exposure, the ends of the visible range are (nearly) black
    if (c.v < 1e-3) {
        const Rgb faint = centre(c.nm, 0.0);
        EXPECT_LE(std::max({ faint.r, faint.g, faint.b }), 3) << c.nm;
    }
}

INSTANTIATE_TEST_SUITE_P(VisibleRange, EqualPowerLuminance,
    ::testing::Values(EyeSensitivity { 380, 0.000039, 12.0 }, EyeSensitivity { 450, 0.038, 1.5 },
        EyeSensitivity { 555, 1.0, 0.0 }, EyeSensitivity { 780, 0.000015, 14.0 }),
    [](const auto &info) { return std::to_string(info.param.nm) + "nm"; });

TEST(TrueColour, The800nmDesignedRedIsInvisibleAnd633nmIsPaintedInItsColour)
{
    LightOptions options;
    options.trueColour = true;
    SimulationState state = StartState(100, 0, 0, 10);
    SetApertures(state, kRectangle, 1, 1, 100, 100);
    const PatternRaster invisible = RenderWith(state, options);
    EXPECT_TRUE(std::all_of(invisible.bytes().begin(), invisible.bytes().end(), [](auto b) { return b == 0; }));

    options.wavelengthNm[0] = 633;
    const PatternRaster red = RenderWith(state, options);
    // The centre, 0.25 × 100 % × 10 = 250 times the light's colour at equal power, into the gamut, encoded.
    const Rgb centre = red.pixel(state.PatternCentreX, state.PatternCentreY);
    const ColourShares linear = IntoGamut(EqualPowerColour(633));
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(Channel(centre, c), 255 * EncodeSrgb(250.0 / 255 * linear[static_cast<std::size_t>(c)]), 1.0) << c;
    EXPECT_GT(centre.r, 150);
}

// --- white light --------------------------------------------------------------------------------------------

TEST(WhiteLight, AGratingOrdersItsSpectrumBlueInsideRedOutside)
{
    // Five slits 20 µm wide, 100 µm apart: the first order runs from 380 nm at 76 px to 780 nm at 156 px.
    LightOptions options;
    options.whiteLight = true;
    options.whiteLightPercent = 100;
    SimulationState state = StartState(0, 0, 0, 3);
    SetApertures(state, kSlit, 5, 1, 20, 20);
    const PatternRaster raster = RenderWith(state, options);
    const int cx = state.PatternCentreX;
    const Rgb centre = raster.pixel(cx, 0);
    EXPECT_EQ(centre, (Rgb { 255, 255, 255 })); // every wavelength adds up to white at the centre

    // Where each channel is strongest within the first order, relative to the others.
    auto strongest = [&](int c) {
        int best = -1;
        double bestShare = -1;
        for (int x = 70; x <= 150; ++x) { // the second order starts at 152 px
            const Rgb p = raster.pixel(cx + x, 0);
            const int sum = p.r + p.g + p.b;
            if (sum < 60)
                continue;
            const double share = Channel(p, c) / static_cast<double>(sum);
            if (share > bestShare) {
                bestShare = share;
                best = x;
            }
        }
        return best;
    };
    const int blue = strongest(2);
    const int green = strongest(1);
    const int red = strongest(0);
    EXPECT_LT(blue, green);
    EXPECT_LT(green, red);
    EXPECT_NEAR(blue, 19998 * 450e-9 / 100e-6, 12);
    EXPECT_NEAR(red, 19998 * 650e-9 / 100e-6, 20);
}

TEST(WhiteLight, ACircleHasAWhiteCentreAndColouredRings)
{
    LightOptions options;
    options.whiteLight = true;
    SimulationState state = StartState(0, 0, 0, 10, 1);
    SetApertures(state, kCircle, 1, 1, 100, 100);
    const PatternRaster raster = RenderWith(state, options);
    const Rgb centre = raster.pixel(state.PatternCentreX, state.PatternCentreY);
    EXPECT_GT(centre.r, 150);
    EXPECT_GE(std::min({ centre.r, centre.g, centre.b }), 0.85 * std::max({ centre.r, centre.g, centre.b }));
    bool coloured = false;
    for (int x = 20; x < 160; ++x) {
        const Rgb p = raster.pixel(state.PatternCentreX + x, state.PatternCentreY);
        coloured |= std::max({ p.r, p.g, p.b }) - std::min({ p.r, p.g, p.b }) > 20;
    }
    EXPECT_TRUE(coloured);
}

// --- colours of a mixture: the sum of the spectrum, mapped to the screen once ----------------------------

/// x̄, ȳ, z̄ from the published CIE 1931 2° table, linearly interpolated between its 5 nm rows.
ColourShares PublishedCie(int nm)
{
    const auto between = [](const ColourShares &a, const ColourShares &b, double part) {
        return ColourShares { a[0] + part * (b[0] - a[0]), a[1] + part * (b[1] - a[1]), a[2] + part * (b[2] - a[2]) };
    };
    switch (nm) {
    case 450:
        return { 0.336200, 0.038000, 1.772110 };
    case 532:
        return between({ 0.165500, 0.862000, 0.042160 }, { 0.225750, 0.914850, 0.029840 }, 0.4);
    case 633:
        return between({ 0.642400, 0.265000, 0.000050 }, { 0.541900, 0.217000, 0.000030 }, 0.6);
    }
    return { 0.0, 0.0, 0.0 };
}

std::array<double, 2> Chromaticity(const ColourShares &xyz)
{
    const double sum = xyz[0] + xyz[1] + xyz[2];
    return { xyz[0] / sum, xyz[1] / sum };
}

/// Whether an XYZ colour has no negative channel in linear sRGB (the standard's matrix).
bool InsideSrgb(const ColourShares &xyz)
{
    return 3.2404542 * xyz[0] - 1.5371385 * xyz[1] - 0.4985314 * xyz[2] >= 0
        && -0.9692660 * xyz[0] + 1.8760108 * xyz[1] + 0.0415560 * xyz[2] >= 0
        && 0.0556434 * xyz[0] - 0.2040259 * xyz[1] + 1.0572252 * xyz[2] >= 0;
}

TEST(MixedLight, TheWhiteLightCentreHasTheChromaticityOfEqualPowerPerNanometre)
{
    // Equal power per nanometre is CIE illuminant E, x = y = 1/3: a little warmer than the screen's D65 white.
    LightOptions options;
    options.whiteLight = true;
    options.autoExposure = true;
    for (int kind : { kSlit, kRectangle, kCircle }) {
        SimulationState state = StartState(0, 0, 0, 3);
        SetApertures(state, kind, kind == kCircle ? 1 : 5, 1, 20, 20);
        const PatternRaster raster = RenderWith(state, options);
        const Rgb centre = raster.pixel(state.PatternCentreX, kind == kSlit ? 0 : state.PatternCentreY);
        EXPECT_EQ(std::max({ centre.r, centre.g, centre.b }), 255) << kind;
        const auto [x, y] = Chromaticity(XyzOfEncoded({ centre.r / 255.0, centre.g / 255.0, centre.b / 255.0 }));
        EXPECT_NEAR(x, 1.0 / 3, 0.003) << kind;
        EXPECT_NEAR(y, 1.0 / 3, 0.003) << kind;
    }
}

TEST(MixedLight, ThreeLasersOnAGratingShowTheColoursOfTheirSpectralSum)
{
    // Five slits 20 µm wide, 100 µm apart, in 633, 532 and 450 nm light of equal power.
    LightOptions options;
    options.trueColour = true;
    options.autoExposure = true;
    options.wavelengthNm = { 633, 532, 450 };
    SimulationState state = StartState(100, 100, 100, 3);
    SetApertures(state, kSlit, 5, 1, 20, 20);
    const PatternRaster raster = RenderWith(state, options);
    const auto gratingShape = [](int nm, int pixels) { // textbook N-slit pattern, 1 at the centre
        const double sine = std::sin(std::atan(pixels / 19998.0));
        const double alpha = std::numbers::pi * 20e-6 * sine / (nm * 1e-9);
        const double beta = std::numbers::pi * 100e-6 * sine / (nm * 1e-9);
        const double slit = alpha == 0 ? 1.0 : std::sin(alpha) / alpha;
        const double grating = beta == 0 ? 1.0 : std::sin(5 * beta) / (5 * std::sin(beta));
        return slit * slit * grating * grating;
    };
    // the centre, the first orders of 450 and 532 nm, and between the 532 and 633 nm orders
    for (int pixels : { 0, 90, 106, 116 }) {
        ColourShares expected { 0.0, 0.0, 0.0 };
        for (int nm : { 633, 532, 450 })
            for (int c = 0; c < 3; ++c)
                expected[static_cast<std::size_t>(c)]
                    += gratingShape(nm, pixels) * PublishedCie(nm)[static_cast<std::size_t>(c)];
        const Rgb p = raster.pixel(state.PatternCentreX + pixels, 0);
        ASSERT_LT(std::min({ p.r, p.g, p.b }), 255) << pixels;
        const ColourShares painted = XyzOfEncoded({ p.r / 255.0, p.g / 255.0, p.b / 255.0 });
        if (InsideSrgb(expected)) { // shown as it is
            EXPECT_NEAR(Chromaticity(painted)[0], Chromaticity(expected)[0], 0.004) << pixels;
            EXPECT_NEAR(Chromaticity(painted)[1], Chromaticity(expected)[1], 0.004) << pixels;
        } else { // brought towards white: the hue stays
            EXPECT_NEAR(ChromaticityAngle(painted), ChromaticityAngle(expected), 0.02) << pixels;
        }
    }
}

// --- automatic exposure -------------------------------------------------------------------------------------

struct ApertureCase {
    const char *name;
    int count; ///< holes across and down
    int micrometres;
};

class AutoExposure : public ::testing::TestWithParam<ApertureCase> { };

TEST_P(AutoExposure, BringsEveryApertureIntoRangeWithPhysicalBrightness)
{
    const ApertureCase c = GetParam();
    LightOptions options;
    options.physicalBrightness = true;
    options.autoExposure = true;
    SimulationState state = StartState(100, 0, 0, 3);
    SetApertures(state, kCircle, c.count, c.count, c.micrometres, c.micrometres);
    const PatternRaster raster = RenderWith(state, options);
    int brightest = 0;
    int lit = 0;
    int burnt = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x) {
            const int red = raster.pixel(x, y).r;
            brightest = std::max(brightest, red);
            lit += red > 0;
            burnt += red == 255;
        }
    EXPECT_EQ(brightest, 255);
    EXPECT_GT(lit, 1000);
    EXPECT_LT(burnt, raster.width() * raster.height() / 20); // a 20 µm hole's Airy disc covers the whole picture
}

INSTANTIATE_TEST_SUITE_P(FaintestAndBrightest, AutoExposure,
    ::testing::Values(ApertureCase { "OneHoleOf20um", 1, 20 }, ApertureCase { "FiveByFiveHolesOf160um", 5, 160 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AutoExposure, TheFactorSpansTheWholeRangeAndStopsMultiplyIt)
{
    LightOptions options;
    options.physicalBrightness = true;
    const auto factor = [&](int count, int micrometres) {
        SimulationState state = StartState(100, 0, 0, 3);
        SetApertures(state, kCircle, count, count, micrometres, micrometres);
        return ExposureFactor(state, test::kNormalWidth, test::kNormalHeight, Tables(), options);
    };
    EXPECT_EQ(factor(1, 20), 1.0);
    options.exposureStops = -2.5;
    EXPECT_DOUBLE_EQ(factor(1, 20), std::exp2(-2.5));
    options.exposureStops = 0.0;
    options.autoExposure = true;
    EXPECT_GT(factor(1, 20) / factor(5, 160), 1e6);
    const double automatic = factor(5, 160);
    options.exposureStops = 3.0;
    EXPECT_DOUBLE_EQ(factor(5, 160), 8.0 * automatic);
    SimulationState dark = StartState(0, 0, 0, 3);
    EXPECT_EQ(ExposureFactor(dark, test::kNormalWidth, test::kNormalHeight, Tables(), options), 8.0);
}

// --- physical brightness ------------------------------------------------------------------------------------

class PhysicalBrightness : public ::testing::TestWithParam<PictureCase> { };

TEST_P(PhysicalBrightness, TwoHolesMakeTheCentreFourTimesAsBright)
{
    const PictureCase c = GetParam();
    LightOptions options;
    options.physicalBrightness = true;
    auto centre = [&](int nhor) {
        SimulationState state = StartState(0, 100, 0, 1);
        SetApertures(state, c.kind, nhor, 1, 100, 100);
        state.PatternKind = c.type;
        const PatternRaster raster = RenderWith(state, options);
        return static_cast<int>(raster.pixel(state.PatternCentreX, test::kNormalHeight / 2 - 1).g);
    };
    const int one = centre(1);
    ASSERT_GT(one, 8);
    EXPECT_NEAR(centre(2), 4 * one, 2.0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PhysicalBrightness,
    ::testing::Values(PictureCase { "slit", kSlit, 1, kPhoto }, PictureCase { "rectangle", kRectangle, 1, kPhoto },
        PictureCase { "circle", kCircle, 1, kPhoto }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PhysicalBrightnessRule, CentreGrowsWithTheAreaSquaredAndFallsAsOneOverLambdaSquared)
{
    LightOptions options;
    options.physicalBrightness = true;
    SimulationState state = StartState(0, 0, 0);
    const double k500 = WavenumberOfWavelength(500);
    for (int kind : { kSlit, kRectangle, kCircle }) {
        SetApertures(state, kind, 1, 1, 100, 100);
        const double small = CentreIntensity(state, options, k500);
        SetApertures(state, kind, 1, 1, 140, 140);
        const double big = CentreIntensity(state, options, k500);
        // A slit's area grows with its width alone; the others with the width squared.
        EXPECT_NEAR(big / small, kind == kSlit ? 1.4 * 1.4 : std::pow(1.4, 4), 1e-9) << kind;
        EXPECT_NEAR(CentreIntensity(state, options, WavenumberOfWavelength(400))
                / CentreIntensity(state, options, WavenumberOfWavelength(800)),
            4.0, 1e-9)
            << kind;
        // Both circle paths (single PHOTO rings and arrays) follow the same rule.
        state.PatternKind = kDot;
        EXPECT_DOUBLE_EQ(CentreIntensity(state, options, k500), big) << kind;
        state.PatternKind = kPhoto;
    }
}

TEST(PhysicalBrightnessRule, ExposureStillScalesAndSaturates)
{
    LightOptions options;
    options.physicalBrightness = true;
    auto centre = [&](int exposure) {
        SimulationState state = StartState(0, 20, 0, exposure);
        SetApertures(state, kRectangle, 1, 1, 100, 100);
        return RenderWith(state, options).pixel(state.PatternCentreX, state.PatternCentreY).g;
    };
    EXPECT_EQ(centre(2), 2 * centre(1));
    EXPECT_EQ(centre(10), 5 * centre(2));
    SimulationState bright = StartState(0, 100, 0, 10);
    SetApertures(bright, kRectangle, 3, 3, 160, 160);
    EXPECT_EQ(RenderWith(bright, options).pixel(bright.PatternCentreX, bright.PatternCentreY).g, 255);
}

// --- full range ---------------------------------------------------------------------------------------------

TEST(FullRange, J1BeyondTheTablesAgreesWithTheLibraryBessel)
{
    for (double u : { 16.11, 17.0, 20.0, 31.4, 50.0, 120.0, 400.0 })
        EXPECT_NEAR(J1FullRange(Tables(), u), std::cyl_bessel_j(1.0, u), 2e-8) << u;
    for (double u : { 0.5, 3.8, 10.0, 16.1 })
        EXPECT_EQ(J1FullRange(Tables(), u), J1Value(Tables(), u)) << u;
}

class FullRangeCircles : public ::testing::TestWithParam<PictureCase> { };

TEST_P(FullRangeCircles, LightBeyondTheDesignedLimitAndKeepTheInside)
{
    // 160 µm circles at magnification 1: the designed picture is black from about 85 pixels out.
    const PictureCase c = GetParam();
    SimulationState designedState = StartState(100, 100, 100, 10, 1);
    SetApertures(designedState, kCircle, c.count, c.count, 160, 160, 2, 2);
    SimulationState fullState = designedState;
    const PatternRaster designed = RenderWith(designedState, LightOptions {});
    LightOptions options;
    options.fullRange = true;
    const PatternRaster full = RenderWith(fullState, options);
    const int cx = designedState.PatternCentreX;
    const int cy = designedState.PatternCentreY;
    int litBeyond = 0;
    int designedLitBeyond = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x) {
            const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const Rgb a = designed.pixel(x, y);
            const Rgb b = full.pixel(x, y);
            if (r > 95) {
                litBeyond += b.r + b.g + b.b > 0;
                designedLitBeyond += a.r + a.g + a.b > 0;
            } else if (r < 75) {
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_LE(std::abs(Channel(a, ch) - Channel(b, ch)), 1) << x << "," << y;
            }
        }
    EXPECT_EQ(designedLitBeyond, 0);
    EXPECT_GT(litBeyond, 1000);
}

INSTANTIATE_TEST_SUITE_P(BothCirclePaths, FullRangeCircles,
    ::testing::Values(PictureCase { "single", kCircle, 1, kPhoto }, PictureCase { "array", kCircle, 3, kPhoto }),
    [](const auto &info) { return std::string(info.param.name); });

// Settings that only a damaged pattern file brings (sizes, distances, counts or magnification 0, the largest
// percentages and exposures) give a defined picture with every chosen light, as they do with the designed one.
TEST(ChosenLight, DamagedSettingsGiveADefinedPicture)
{
    const std::vector<std::function<void(SimulationState &)>> damages = {
        [](SimulationState &s) { s.dhor = 0.0; },
        [](SimulationState &s) { s.Dhor = 0.0; },
        [](SimulationState &s) { s.Nhor = 0; },
        [](SimulationState &s) {
            s.Magnification = 0;
            s.PixelsPerMetre = 0.0;
        },
        [](SimulationState &s) {
            s.RedPercent = s.GreenPercent = s.BluePercent = 65535;
            s.ExposureTime = 65535;
        },
    };
    for (int kind : { int(kSlit), int(kCircle), int(kRectangle), 7 }) // 7: a kind no control produces
        for (int count : { 1, 3 })
            for (std::uint8_t type : { std::uint8_t(kPhoto), std::uint8_t(kDot) })
                for (const auto &damage : damages) {
                    LightOptions options;
                    options.trueColour = options.physicalBrightness = options.fullRange = true;
                    options.wavelengthNm = { 633, 532, 450 };
                    for (bool white : { false, true }) {
                        options.whiteLight = white;
                        SimulationState state = StartState(50, 50, 50, 3);
                        SetApertures(state, kind, count, count, 40, 60);
                        state.PatternKind = type;
                        damage(state);
                        SimulationState again = state;
                        EXPECT_EQ(RenderWith(state, options).bytes(), RenderWith(again, options).bytes());
                    }
                }
}

} // namespace
} // namespace ondix
