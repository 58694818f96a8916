// The engine's colour rule, the three aperture routines and their DOT pictures, against worked numbers
// (centre intensities, first dark columns and rings) and the edge cases that catch real faults.

#include "EngineFixture.h"
#include "engine/ChannelValues.h"
#include "engine/ColourRendering.h"
#include "engine/DotRendering.h"
#include "engine/Patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ondix {
namespace {

using test::Render;
using test::SetApertures;
using test::StartState;
using test::Tables;

TEST(ChannelValue, SaturatesAndRoundsHalvesToEven)
{
    struct Case {
        const char *name;
        double intensity;
        int percent;
        int exposure;
        int expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        { "above 255 saturates", 0.9, 100, 3, 255 },
        { "exactly 255", 0.85, 100, 3, 255 },
        { "just below 255", 2.54, 100, 1, 254 },
        { "2.5 goes to 2", 0.025, 100, 1, 2 },
        { "3.5 goes to 4", 0.035, 100, 1, 4 },
        { "0.5 goes to 0", 0.5, 1, 1, 0 },
        { "percent 0 is dark", 1e6, 0, 10, 0 },
        { "not a number is dark", nan, 100, 3, 0 },
        { "infinite saturates", inf, 100, 3, 255 },
        { "huge weights saturate", 1.0, 65535, 65535, 255 },
        { "a negative weight is dark", 1.0, -5, 3, 0 },
        { "centre of the 100 um slit", 0.49999999999994, 100, 3, 150 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChannelValue(c.intensity, c.percent, c.exposure), c.expected) << c.name;
}

TEST(PatternGeometry, CentreRoundsHalvesToEvenAndAngleFollowsTheScale)
{
    EXPECT_EQ(CentreOf(336), 168);
    EXPECT_EQ(CentreOf(297), 148);
    EXPECT_EQ(CentreOf(470), 235);
    EXPECT_EQ(CentreOf(416), 208);
    EXPECT_EQ(CentreOf(1), 0);
    EXPECT_EQ(CentreOf(3), 2);
    const SimulationState state = StartState(0, 0, 0);
    EXPECT_DOUBLE_EQ(PixelAngle(state, 0), 0.0);
    EXPECT_DOUBLE_EQ(PixelAngle(state, 160), std::atan(160.0 / 19998.0));
}

TEST(RandomSource, DiscardAdvancesLikeTheDrawsItSkips)
{
    for (std::uint64_t count : { 0ull, 1ull, 2ull, 7ull, 1000ull, 123457ull }) {
        RandomSource drawn;
        drawn.RandomBelow(5);
        RandomSource skipped = drawn;
        for (std::uint64_t k = 0; k < count; ++k)
            drawn.RandomBelow(3);
        skipped.discard(count);
        EXPECT_EQ(skipped.seed(), drawn.seed()) << count;
    }
    // The generator's period is 2^32: skipping a whole period returns to the start.
    RandomSource source;
    source.RandomBelow(9);
    const std::uint32_t before = source.seed();
    source.discard(std::uint64_t { 1 } << 32);
    EXPECT_EQ(source.seed(), before);
}

TEST(RandomSource, StartsFromSeedZero)
{
    RandomSource source;
    EXPECT_EQ(source.seed(), 0u);
    // seed 1 after the first draw, so (1 × n) div 2^32 = 0; then 134775814.
    EXPECT_EQ(source.RandomBelow(1000), 0u);
    EXPECT_EQ(source.RandomBelow(1u << 31), 134775814u / 2);
}

// --- slit ---------------------------------------------------------------------------------------------------

TEST(SlitPattern, SingleSlitCentreAndFirstDarkColumnOfRed)
{
    SimulationState state = StartState(100, 0, 0);
    SetApertures(state, kSlit, 1, 1, 100, 100);
    state.PatternKind = kPhoto;
    const PatternRaster raster = Render(state);

    EXPECT_EQ(state.PatternCentreX, 168);
    // I = 5000 × 100 µm = 0.5 at the centre, v = 0.5 × 100 × 3 = 150, on every row.
    for (int y : { 0, 148, 296 })
        EXPECT_EQ(raster.pixel(168, y), (Rgb { 150, 0, 0 }));
    // sin θ = 800 nm / 100 µm = 0.008: i = 19998 tan(asin 0.008) ≈ 160.
    const double darkColumn = 19998.0 * std::tan(std::asin(0.008));
    ASSERT_NEAR(darkColumn, 160.0, 0.1);
    EXPECT_EQ(raster.pixel(168 + 160, 10).r, 0);
    EXPECT_EQ(raster.pixel(168 - 160, 10).r, 0);
    EXPECT_GT(raster.pixel(168 + 150, 10).r, 0);
    // The walk visits i = 0 .. 168; the right column 336 lies outside, the first column 0 is drawn.
    EXPECT_EQ(raster.pixel(0, 5), raster.pixel(335, 5));
}

TEST(SlitPattern, DotPictureWithoutLightStillGetsOneDotOfEachLightPerSide)
{
    struct Size {
        int width, height, columnDistances, centre;
    };
    for (const Size size : { Size { test::kNormalWidth, test::kNormalHeight, 169, 168 },
             Size { test::kBigWidth, test::kBigHeight, 236, 235 } }) {
        SimulationState state = StartState(0, 0, 0);
        SetApertures(state, kSlit, 1, 1, 100, 100);
        state.PatternKind = kDot;
        state.PatternCentreY = 77; // the slit leaves the row of the centre alone
        PatternRaster raster(size.width, size.height);
        RandomSource random;
        MakeSlitPattern(state, raster, random);
        EXPECT_EQ(state.PatternCentreX, size.centre);
        EXPECT_EQ(state.PatternCentreY, 77);
        // Every column distance 0 .. cx: three lights, one pass each of two draws.
        RandomSource expected;
        expected.discard(static_cast<std::uint64_t>(size.columnDistances) * 3 * 2);
        EXPECT_EQ(random.seed(), expected.seed()) << size.width;
        for (int x = 1; x < size.width; ++x) {
            int lit = 0;
            for (int y = 0; y < size.height; ++y)
                lit += raster.pixel(x, y) != Rgb {};
            EXPECT_GE(lit, 1) << x;
            EXPECT_LE(lit, x == size.centre ? 6 : 3) << x;
        }
    }
}

TEST(SlitPattern, FullChannelPutsADotOfThatLightOnNearlyEveryRow)
{
    SimulationState state = StartState(100, 0, 0, 10);
    SetApertures(state, kSlit, 1, 1, 160, 160);
    state.PatternKind = kDot;
    const PatternRaster raster = Render(state);
    // Centre v = 255: 2551 red dots over 297 rows leave a row empty with probability about e^-8.6.
    int red = 0;
    for (int y = 0; y < test::kNormalHeight; ++y)
        red += raster.pixel(168, y).r == 255;
    EXPECT_GE(red, 290);
}

// --- rectangle ----------------------------------------------------------------------------------------------

TEST(RectanglePattern, SquareCentreAndFirstDarkLinesOfRed)
{
    SimulationState state = StartState(100, 0, 0);
    SetApertures(state, kRectangle, 1, 1, 100, 100);
    state.PatternKind = kPhoto;
    const PatternRaster raster = Render(state, test::kBigWidth, test::kBigHeight);
    EXPECT_EQ(state.PatternCentreX, 235);
    EXPECT_EQ(state.PatternCentreY, 208);
    // I = 25e6 × (100 µm)² = 0.25, v = 75.
    EXPECT_EQ(raster.pixel(235, 208), (Rgb { 75, 0, 0 }));
    EXPECT_EQ(raster.pixel(235 + 160, 208).r, 0);
    EXPECT_EQ(raster.pixel(235, 208 - 160).r, 0);
    EXPECT_GT(raster.pixel(235 + 120, 208).r, 0);
    // Symmetric about both axes.
    EXPECT_EQ(raster.pixel(235 + 37, 208 + 11), raster.pixel(235 - 37, 208 - 11));
    // The first row and column receive no computed pixel.
    EXPECT_EQ(raster.pixel(0, 208), Rgb {});
    EXPECT_EQ(raster.pixel(235, 0), Rgb {});
}

TEST(RectanglePattern, ExposureScalesEveryChannelBeforeSaturation)
{
    SimulationState state = StartState(100, 100, 100, 3);
    SetApertures(state, kRectangle, 1, 1, 160, 160);
    state.PatternKind = kPhoto;
    const PatternRaster at3 = Render(state);
    state.ExposureTime = 10;
    const PatternRaster at10 = Render(state);
    int clipped3 = 0;
    int clipped10 = 0;
    for (std::size_t k = 0; k < at3.bytes().size(); ++k) {
        const int v3 = at3.bytes()[k];
        const int v10 = at10.bytes()[k];
        clipped3 += v3 == 255;
        clipped10 += v10 == 255;
        if (v10 < 255)
            EXPECT_NEAR(v10, v3 * 10.0 / 3.0, 10.0 / 6.0 + 0.5) << k;
    }
    EXPECT_GT(clipped10, clipped3);
}

// --- circle -------------------------------------------------------------------------------------------------

TEST(CirclePattern, RingPathCentreFirstDarkRingAndBrightnessOfThePixelPath)
{
    SimulationState state = StartState(100, 0, 0);
    SetApertures(state, kCircle, 1, 1, 100, 100);
    state.PatternKind = kPhoto;
    const PatternRaster photo = Render(state, test::kBigWidth, test::kBigHeight);
    EXPECT_DOUBLE_EQ(state.CircleRadius, state.dhor * 0.5);
    // Next to the centre I → π R² 25e6 = 0.196, v ≈ 59.
    EXPECT_NEAR(photo.pixel(235, 208).r, 59, 1);
    // u = k R sin ψ = 3.8317 near r = 195.
    const double ring = 19998.0 * std::tan(std::asin(3.8317 / (7853981.634 * 5e-5)));
    ASSERT_NEAR(ring, 195.1, 0.2);
    EXPECT_EQ(photo.pixel(235 + 195, 208).r, 0);
    EXPECT_EQ(photo.pixel(235, 208 - 195).r, 0);
    EXPECT_GT(photo.pixel(235 + 120, 208).r, 0);

    // The pixel path (DOT) gives (5000 π R)² = 0.617 at the centre: v = 185. Away from the centre it is
    // π times as bright as the rings: at 60 pixels the ring shows v ≈ 41, the pixel path ≈ 130, unsaturated.
    state.PatternKind = kDot;
    const QuadrantValues dot = CircleQuadrantValues(state, Tables());
    EXPECT_EQ(dot.at(0, 0).r, 185);
    const int ringValue = photo.pixel(235 + 59, 208).r; // pixel centre 59.5 from the centre: the disc of radius 60
    EXPECT_NEAR(dot.at(60, 0).r, M_PI * ringValue, M_PI * 0.5 + 0.5);
    EXPECT_GT(ringValue, 20);
}

TEST(CirclePattern, RingDiscsAreCentredOnTheCornerBetweenTheFourCentrePixels)
{
    // Each disc fills the ellipse inscribed in its bounding square (cx − r, cy − r) .. (cx + r, cy + r), whose
    // right and bottom edges are exclusive: its centre is the corner shared by the pixels (cx − 1, cy − 1)
    // and (cx, cy). So the picture is mirrored about that corner, column cx + k matching cx − 1 − k and row
    // cy + m matching cy − 1 − m, and the four pixels round the corner share the smallest disc's colour.
    for (const bool big : { false, true }) {
        SimulationState state = StartState(100, 60, 30, 10);
        SetApertures(state, kCircle, 1, 1, 60, 60);
        state.PatternKind = kPhoto;
        const int width = big ? test::kBigWidth : test::kNormalWidth;
        const int height = big ? test::kBigHeight : test::kNormalHeight;
        const PatternRaster raster = Render(state, width, height);
        const int cx = state.PatternCentreX;
        const int cy = state.PatternCentreY;
        for (int y = 0; y < height; ++y)
            for (int k = 0; k < std::min(cx, width - cx); ++k)
                ASSERT_EQ(raster.pixel(cx + k, y), raster.pixel(cx - 1 - k, y)) << width << ": " << k << "," << y;
        for (int x = 0; x < width; ++x)
            for (int m = 0; m < std::min(cy, height - cy); ++m)
                ASSERT_EQ(raster.pixel(x, cy + m), raster.pixel(x, cy - 1 - m)) << width << ": " << x << "," << m;
        EXPECT_NE(raster.pixel(cx, cy), Rgb {});
    }
}

TEST(CirclePattern, BeyondTheJ1TablesTheRasterStaysBlack)
{
    // dhor = 160 µm at magnification 1: the blue argument passes 16.1 near 85 pixels.
    SimulationState state = StartState(100, 100, 100, 10, 1);
    SetApertures(state, kCircle, 1, 1, 160, 160);
    state.PatternKind = kPhoto;
    const PatternRaster raster = Render(state);
    const double limit = 6666.0 * std::tan(std::asin(16.1 / (15707963.27 * 80e-6)));
    ASSERT_NEAR(limit, 85.4, 0.3);
    EXPECT_NE(raster.pixel(168 + 84, 148), Rgb {});
    for (int r : { 87, 100, 140 })
        EXPECT_EQ(raster.pixel(168 + r, 148), Rgb {}) << r;
}

TEST(CirclePattern, ArrayTakesThePixelPathWithAxisLimits)
{
    // Nhor = 2, Nver = 1: the centre column uses Nhor² = 4, the centre row Nver² = 1.
    SimulationState state = StartState(100, 0, 0, 1);
    SetApertures(state, kCircle, 2, 1, 40, 40);
    state.PatternKind = kPhoto;
    const PatternRaster raster = Render(state);
    // Centre: (5000 π R)² × 4 with R = 20 µm: 0.0987 × 4 = 0.395, v = 39 at P 100, E 1.
    const double centre = std::pow(5000 * M_PI * 20e-6, 2) * 4;
    EXPECT_EQ(raster.pixel(168, 148).r, ChannelValue(centre, 100, 1));
    EXPECT_EQ(raster.pixel(168, 148).r, 39);
    // Along Y the grating factor stays 4 and only the Airy factor falls: 4 (2 J1(u)/u)² (5000 π R)² / 4 × ...
    const double u = 7853981.634 * 20e-6 * std::sin(std::atan(30 / 19998.0));
    const double j1 = std::cyl_bessel_j(1.0, u);
    EXPECT_NEAR(
        raster.pixel(168, 148 + 30).r, 100 * 4 * std::pow(31415.926535897932 * 20e-6, 2) * std::pow(j1 / u, 2), 1.0);
}

// --- DOT rendering ------------------------------------------------------------------------------------------

TEST(DotRendering, PassesPerChannelValue)
{
    const int cases[][2] = { { 0, 0 }, { 7, 0 }, { 8, 0 }, { 9, 1 }, { 24, 2 }, { 40, 2 }, { 56, 4 }, { 255, 16 } };
    for (const auto &c : cases)
        EXPECT_EQ(DotPasses(c[0]), c[1]) << c[0];

    // Each pass puts one dot into each quadrant, two draws per dot; n + 1 passes when n > 0.
    const SimulationState state = StartState(0, 0, 0);
    SimulationState centred = state;
    centred.PatternCentreX = 168;
    centred.PatternCentreY = 148;
    const int draws[][4]
        = { { 8, 0, 0, 0 }, { 24, 0, 0, 3 * 4 * 2 }, { 0, 40, 0, 3 * 4 * 2 }, { 255, 255, 255, 3 * 17 * 4 * 2 } };
    for (const auto &c : draws) {
        PatternRaster raster(test::kNormalWidth, test::kNormalHeight);
        RandomSource random;
        RandomSource expected;
        ScatterQuadDots(centred, raster, random, DotPalette {}, 5, 7, c[0], c[1], c[2]);
        expected.discard(static_cast<std::uint64_t>(c[3]));
        EXPECT_EQ(random.seed(), expected.seed()) << c[0] << " " << c[1] << " " << c[2];
    }
}

TEST(DotRendering, DotsFallIntoTheBlockLeadingAwayFromTheCentre)
{
    SimulationState state = StartState(0, 0, 0);
    state.PatternCentreX = 168;
    state.PatternCentreY = 148;
    struct Case {
        int i, j, width, height;
    };
    for (const Case c : { Case { 0, 0, 2, 2 }, Case { 0, 9, 2, 3 }, Case { 12, 0, 3, 2 }, Case { 12, 9, 3, 3 } }) {
        PatternRaster raster(test::kNormalWidth, test::kNormalHeight);
        RandomSource random;
        ScatterQuadDots(state, raster, random, DotPalette {}, c.i, c.j, 255, 0, 0);
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x) {
                if (raster.pixel(x, y) == Rgb {})
                    continue;
                const int dx = std::abs(x - 168);
                const int dy = std::abs(y - 148);
                EXPECT_TRUE(dx >= c.i && dx < c.i + c.width && dy >= c.j && dy < c.j + c.height)
                    << c.i << "," << c.j << ": dot at " << x << "," << y;
            }
    }
}

TEST(DotRendering, AdditiveMixingTable)
{
    using namespace colours;
    struct Case {
        Rgb before;
        Rgb red, green, blue; // the pixel after a dot of each light
    };
    const Case cases[] = {
        { Black, Red, Green, Blue },
        { Red, Red, Yellow, Magenta },
        { Green, Yellow, Green, Cyan },
        { Blue, Magenta, Cyan, Blue },
        { Yellow, Yellow, Yellow, White },
        { Magenta, Magenta, White, Magenta },
        { Cyan, White, Cyan, Cyan },
        { White, White, White, White },
        { NoiseGreen, NoiseGreen, NoiseGreen, NoiseGreen },
        { Rgb { 10, 20, 30 }, Rgb { 10, 20, 30 }, Rgb { 10, 20, 30 }, Rgb { 10, 20, 30 } },
    };
    const DotPalette palette;
    for (const Case &c : cases) {
        const Rgb expected[3] = { c.red, c.green, c.blue };
        for (Light light : kLights) {
            PatternRaster raster(4, 4);
            raster.setPixel(1, 2, c.before);
            AddChannel(raster, palette, 1, 2, light);
            EXPECT_EQ(raster.pixel(1, 2), expected[static_cast<int>(light)])
                << int(c.before.r) << "," << int(c.before.g) << "," << int(c.before.b) << " light " << int(light);
        }
    }
    // A dot outside the raster has no effect.
    PatternRaster raster(4, 4);
    AddChannel(raster, palette, -1, 2, Light::Red);
    AddChannel(raster, palette, 4, 0, Light::Red);
    EXPECT_EQ(raster.bytes(), PatternRaster(4, 4).bytes());
}

TEST(DotRendering, CalibrationLearnsTheColoursAndLeavesItsPixelBlack)
{
    PatternRaster raster(test::kNormalWidth, test::kNormalHeight);
    raster.setPixel(100, 100, colours::NoiseGreen);
    const DotPalette palette = CalibrateDotPalette(raster);
    EXPECT_EQ(palette.entries, DotPalette {}.entries);
    EXPECT_EQ(raster.pixel(100, 100), Rgb {});

    PatternRaster small(50, 50);
    EXPECT_EQ(CalibrateDotPalette(small).entries, DotPalette {}.entries);
}

TEST(DotRendering, NoiseCountsAndColours)
{
    SimulationState state = StartState(7, 0, 3, 2);
    state.PatternCentreX = 168;
    state.PatternCentreY = 148;
    PatternRaster raster(test::kNormalWidth, test::kNormalHeight);
    RandomSource random;
    DrawNoise(state, raster, random);
    // 10 × 2 × 7 red and 10 × 2 × 3 blue dots, two draws each.
    RandomSource expected;
    expected.discard(2 * (140 + 60));
    EXPECT_EQ(random.seed(), expected.seed());
    int red = 0, blue = 0, other = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x) {
            const Rgb p = raster.pixel(x, y);
            red += p == colours::Red;
            blue += p == colours::Blue;
            other += !(p == colours::Red || p == colours::Blue || p == Rgb {});
        }
    EXPECT_EQ(other, 0);
    EXPECT_LE(red, 140);
    EXPECT_GT(red, 120);
    EXPECT_LE(blue, 60);
    EXPECT_GT(blue, 50);
}

TEST(DotRendering, NoiseFromADamagedFileFillsItsAreaAndKeepsTheSequence)
{
    // 10 × 65535 × 65535 ≈ 4.3e10 dots of each light: the area is covered long before, the rest of the
    // draws only move the seed on, exactly as far as placing every dot would.
    SimulationState state = StartState(65535, 0, 65535, 65535);
    state.PatternCentreX = 168;
    state.PatternCentreY = 148;
    PatternRaster raster(test::kNormalWidth, test::kNormalHeight);
    RandomSource random;
    random.RandomBelow(7);
    RandomSource expected = random;
    DrawNoise(state, raster, random);
    const std::uint64_t dots = std::uint64_t { 10 } * 65535 * 65535;
    expected.discard(2 * 2 * dots);
    EXPECT_EQ(random.seed(), expected.seed());
    // Blue comes last and covers the area 2 cx × 2 cy = 336 × 296; the last row stays black.
    for (int y = 0; y < test::kNormalHeight; ++y)
        for (int x = 0; x < test::kNormalWidth; ++x)
            ASSERT_EQ(raster.pixel(x, y), y < 296 ? colours::Blue : Rgb {}) << x << "," << y;
}

TEST(DotRendering, NoiseDotOnTheCalibrationPixelIsLost)
{
    // A wide square at magnification 1 and exposure 1 sends no pattern dots as far as (100, 100), so only
    // noise could colour it. Find a start of the random sequence whose noise hits that pixel.
    SimulationState state = StartState(100, 100, 100, 1, 1);
    SetApertures(state, kRectangle, 1, 1, 160, 160);
    state.PatternKind = kDot;
    state.PatternCentreX = 168;
    state.PatternCentreY = 148;
    std::uint32_t seed = 0;
    for (;; ++seed) {
        PatternRaster noise(test::kNormalWidth, test::kNormalHeight);
        RandomSource random;
        random.setSeed(seed);
        DrawNoise(state, noise, random);
        if (noise.pixel(100, 100) != Rgb {})
            break;
        ASSERT_LT(seed, 10000u);
    }
    PatternRaster raster(test::kNormalWidth, test::kNormalHeight);
    RandomSource random;
    random.setSeed(seed);
    MakeRectanglePattern(state, raster, random);
    EXPECT_EQ(raster.pixel(100, 100), Rgb {});
    EXPECT_NE(raster.pixel(168, 148), Rgb {});
}

TEST(DotRendering, WithoutLightARectangleDotPictureStaysBlack)
{
    SimulationState state = StartState(0, 0, 0);
    SetApertures(state, kRectangle, 2, 2, 100, 100);
    state.PatternKind = kDot;
    PatternRaster raster(test::kNormalWidth, test::kNormalHeight);
    RandomSource random;
    MakeRectanglePattern(state, raster, random);
    EXPECT_EQ(raster.bytes(), PatternRaster(test::kNormalWidth, test::kNormalHeight).bytes());
    EXPECT_EQ(random.seed(), 0u);
}

TEST(DotRendering, FirstPictureIsTheSameInEveryRunAndTheSecondDiffers)
{
    for (int kind : { kSlit, kCircle, kRectangle }) {
        SimulationState state = StartState(60, 80, 100, 5);
        SetApertures(state, kind, 2, 2, 60, 60, 3, 3);
        state.PatternKind = kDot;
        RandomSource first;
        RandomSource again;
        PatternRaster a(test::kNormalWidth, test::kNormalHeight);
        PatternRaster b(test::kNormalWidth, test::kNormalHeight);
        PatternRaster c(test::kNormalWidth, test::kNormalHeight);
        MakePattern(state, a, first, Tables());
        MakePattern(state, b, again, Tables());
        EXPECT_EQ(a.bytes(), b.bytes()) << kind;
        MakePattern(state, c, first, Tables());
        EXPECT_NE(a.bytes(), c.bytes()) << kind;
    }
}

// --- dispatch and settings no control produces -------------------------------------------------------------

TEST(MakePattern, UnknownKindDrawsNothing)
{
    SimulationState state = StartState(100, 100, 100);
    state.ApertureKind = 7;
    const PatternRaster raster = Render(state);
    EXPECT_EQ(raster.bytes(), PatternRaster(test::kNormalWidth, test::kNormalHeight).bytes());
}

TEST(MakePattern, DamagedSettingsFinishWithoutFaults)
{
    // Values that only a foreign pattern file brings; run under the sanitizers this also shows that no NaN
    // or out-of-range real reaches an integer conversion.
    struct Case {
        const char *name;
        int nhor, nver, width, distance, percent, exposure, magnification;
        std::uint8_t patternKind;
        int noise;
    };
    const Case cases[] = {
        { "zero sizes", 1, 1, 0, 0, 100, 3, 3, kPhoto, 0 },
        { "zero sizes dot", 2, 2, 0, 0, 100, 3, 3, kDot, 0 },
        { "zero counts", 0, 0, 100, 5, 100, 3, 3, kPhoto, 0 },
        { "huge counts", 65535, 65535, 100, 5, 100, 3, 3, kDot, 1 },
        { "zero magnification", 1, 1, 100, 5, 100, 3, 0, kPhoto, 0 },
        { "zero magnification dot", 3, 3, 100, 5, 100, 3, 0, kDot, 0 },
        { "huge magnification", 2, 2, 100, 5, 100, 3, 65535, kPhoto, 0 },
        { "huge light and exposure", 2, 2, 100, 5, 65535, 65535, 3, kDot, 0 },
        { "huge light single", 1, 1, 100, 5, 65535, 65535, 3, kDot, 0 },
        { "unknown picture type", 2, 2, 100, 5, 100, 3, 3, 7, 0 },
        { "exposure zero", 1, 1, 100, 5, 100, 0, 3, kDot, 0 },
        { "negative light", 1, 1, 100, 5, -100, 3, 3, kDot, 0 },
    };
    for (const Case &c : cases) {
        for (int kind : { kSlit, kCircle, kRectangle }) {
            SimulationState state = StartState(c.percent, c.percent, c.percent, c.exposure, 1);
            state.Magnification = c.magnification;
            state.PixelsPerMetre = PixelsPerMetreFor(c.magnification);
            state.ApertureKind = kind;
            state.Nhor = c.nhor;
            state.Nver = c.nver;
            state.dhor = c.width * 1e-6;
            state.dver = c.width * 1e-6;
            state.Dhor = c.distance * state.dhor;
            state.Dver = c.distance * state.dver;
            state.PatternKind = c.patternKind;
            state.NoiseFilter = c.noise;
            Render(state, test::kBigWidth, test::kBigHeight);
            SUCCEED() << c.name << " kind " << kind;
        }
    }
}

TEST(MakePattern, TinyRastersAreSafe)
{
    for (int kind : { kSlit, kCircle, kRectangle })
        for (std::uint8_t type : { kPhoto, kDot })
            for (auto size : { std::pair { 0, 0 }, std::pair { 1, 1 }, std::pair { 2, 1 }, std::pair { 3, 2 },
                     std::pair { 1, 300 } }) {
                SimulationState state = StartState(100, 100, 100);
                SetApertures(state, kind, 1, 1, 100, 100);
                state.PatternKind = type;
                const PatternRaster raster = Render(state, size.first, size.second);
                EXPECT_EQ(state.PatternCentreX, CentreOf(size.first));
            }
}

} // namespace
} // namespace ondix
