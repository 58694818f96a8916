// Rendered pictures against textbook optics: the dark fringes of a slit (d sin θ = mλ), the principal
// maxima of a grating (D sin θ = mλ) with N − 2 weaker maxima between them and the missing orders where
// D is a multiple of d, and the dark rings of the Airy pattern (u = k R sin θ at the zeros of J1). The
// positions come from these conditions and the scale of the picture (a pixel n away from the centre lies
// at tan θ = n / (6666 × magnification) on the plane 1 m away), not from the engine's formulas.

#include "EngineFixture.h"
#include "engine/Patterns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ondix {
namespace {

using test::Render;
using test::SetApertures;
using test::StartState;

constexpr double kWavelength[3] = { 800e-9, 500e-9, 400e-9 };
constexpr const char *kLightName[3] = { "red", "green", "blue" };

/// Pixel distance from the centre at which the diffraction angle has the sine s.
double PixelsAt(double sine, int magnification)
{
    return 6666.0 * magnification * std::tan(std::asin(sine));
}

/// One channel along the row through the centre, rightwards from the centre column.
std::vector<int> ProfileRight(const PatternRaster &raster, int cx, int cy, int light)
{
    std::vector<int> profile;
    for (int x = cx; x < raster.width(); ++x) {
        const Rgb p = raster.pixel(x, cy);
        profile.push_back(light == 0 ? p.r : light == 1 ? p.g : p.b);
    }
    return profile;
}

/// One channel along the column through the centre, downwards.
std::vector<int> ProfileDown(const PatternRaster &raster, int cx, int cy, int light)
{
    std::vector<int> profile;
    for (int y = cy; y < raster.height(); ++y) {
        const Rgb p = raster.pixel(cx, y);
        profile.push_back(light == 0 ? p.r : light == 1 ? p.g : p.b);
    }
    return profile;
}

/// Centre of the run of dark pixels that contains the pixel nearest to `expected`; −1 if that pixel is lit.
double DarkRunCentre(const std::vector<int> &profile, double expected)
{
    const int at = static_cast<int>(std::lround(expected));
    if (at < 0 || at >= static_cast<int>(profile.size()) || profile[static_cast<std::size_t>(at)] != 0)
        return -1;
    int first = at;
    int last = at;
    while (first > 0 && profile[static_cast<std::size_t>(first) - 1] == 0)
        --first;
    while (last + 1 < static_cast<int>(profile.size()) && profile[static_cast<std::size_t>(last) + 1] == 0)
        ++last;
    return 0.5 * (first + last);
}

/// Centre of the brightest plateau within `window` pixels of `expected`.
double BrightestNear(const std::vector<int> &profile, double expected, int window)
{
    const int from = std::max(0, static_cast<int>(expected) - window);
    const int to = std::min(static_cast<int>(profile.size()) - 1, static_cast<int>(expected) + window);
    int best = -1;
    for (int k = from; k <= to; ++k)
        best = std::max(best, profile[static_cast<std::size_t>(k)]);
    int first = -1;
    int last = -1;
    for (int k = from; k <= to; ++k)
        if (profile[static_cast<std::size_t>(k)] == best) {
            if (first < 0)
                first = k;
            last = k;
        }
    return 0.5 * (first + last);
}

/// Local maxima strictly between two positions, counting a plateau of equal values once.
int LocalMaximaBetween(const std::vector<int> &profile, int from, int to)
{
    std::vector<int> runs; // values with repeats removed
    for (int k = from; k <= to; ++k)
        if (runs.empty() || runs.back() != profile[static_cast<std::size_t>(k)])
            runs.push_back(profile[static_cast<std::size_t>(k)]);
    int maxima = 0;
    for (std::size_t k = 1; k + 1 < runs.size(); ++k)
        maxima += runs[k] > runs[k - 1] && runs[k] > runs[k + 1];
    return maxima;
}

TEST(Physics, SingleSlitIsDarkWhereTheWidthHoldsWholeWavelengths)
{
    // d sin θ = m λ, at magnification 1 on the big picture (235 columns from the centre).
    SimulationState state = StartState(100, 100, 100, 10, 1);
    SetApertures(state, kSlit, 1, 1, 100, 100);
    state.PatternKind = kPhoto;
    const PatternRaster raster = Render(state, test::kBigWidth, test::kBigHeight);
    for (int light = 0; light < 3; ++light) {
        const std::vector<int> profile = ProfileRight(raster, state.PatternCentreX, 100, light);
        int fringes = 0;
        for (int m = 1;; ++m) {
            const double expected = PixelsAt(m * kWavelength[light] / 100e-6, 1);
            if (expected > 230)
                break;
            EXPECT_NEAR(DarkRunCentre(profile, expected), expected, 1.0) << kLightName[light] << " m = " << m;
            // Halfway to the next dark column the side maximum is lit.
            const double between = PixelsAt((m + 0.5) * kWavelength[light] / 100e-6, 1);
            if (between < 230)
                EXPECT_GT(profile[static_cast<std::size_t>(std::lround(between))], 0)
                    << kLightName[light] << " m = " << m;
            ++fringes;
        }
        EXPECT_GE(fringes, 3) << kLightName[light];
    }
}

TEST(Physics, GratingMaximaWeakerMaximaBetweenAndMissingOrders)
{
    // Five slits 20 µm wide, 100 µm apart: principal maxima at D sin θ = m λ (53.3 m pixels for red at
    // magnification 1), N − 2 = 3 weaker maxima between neighbours. (The falling single-slit envelope pulls
    // the maxima of the product slightly inwards; with five slits the peaks are narrow enough that this
    // stays below a pixel up to the fourth order.)
    SimulationState state = StartState(100, 0, 0, 1, 1);
    SetApertures(state, kSlit, 5, 1, 20, 20, 5, 5);
    state.PatternKind = kPhoto;
    const PatternRaster raster = Render(state, test::kBigWidth, test::kBigHeight);
    const std::vector<int> profile = ProfileRight(raster, state.PatternCentreX, 50, 0);
    ASSERT_LT(profile[0], 255) << "the test needs an unsaturated centre";
    std::vector<double> maxima = { 0.0 };
    for (int m = 1; m <= 4; ++m) {
        const double expected = PixelsAt(m * 800e-9 / 100e-6, 1);
        maxima.push_back(expected);
        EXPECT_NEAR(BrightestNear(profile, expected, 8), expected, 1.0) << "order " << m;
    }
    for (int m = 0; m < 2; ++m) {
        const int from = static_cast<int>(std::lround(maxima[m]));
        const int to = static_cast<int>(std::lround(maxima[m + 1]));
        EXPECT_EQ(LocalMaximaBetween(profile, from, to), 3) << "between orders " << m << " and " << m + 1;
        // Every weaker maximum is far below the principal maximum on either side.
        for (int k = from + 8; k <= to - 8; ++k)
            EXPECT_LT(profile[static_cast<std::size_t>(k)], profile[static_cast<std::size_t>(to)] / 5 + 2) << k;
    }

    // Centre distance twice the width: every even order falls on a dark column of the single slit.
    SetApertures(state, kSlit, 3, 1, 40, 40, 2, 2);
    const PatternRaster missing = Render(state, test::kBigWidth, test::kBigHeight);
    const std::vector<int> orders = ProfileRight(missing, state.PatternCentreX, 50, 0);
    const double first = PixelsAt(800e-9 / 80e-6, 1);
    const double second = PixelsAt(2 * 800e-9 / 80e-6, 1);
    const double third = PixelsAt(3 * 800e-9 / 80e-6, 1);
    EXPECT_GT(orders[static_cast<std::size_t>(std::lround(first))], 20);
    EXPECT_EQ(orders[static_cast<std::size_t>(std::lround(second))], 0);
    EXPECT_GT(orders[static_cast<std::size_t>(std::lround(third))], 1);
}

TEST(Physics, RectangleGratingMaximaAlongTheAxisAndTheMissingFifthOrder)
{
    // 5 × 1 rectangles, 20 µm × 20 µm, 100 µm apart: along X the maxima of the slit grating; the fifth order
    // falls on the first dark column of one rectangle (D = 5 d).
    SimulationState state = StartState(0, 100, 0, 1, 1);
    SetApertures(state, kRectangle, 5, 1, 20, 20, 5, 5);
    state.PatternKind = kPhoto;
    const PatternRaster raster = Render(state, test::kBigWidth, test::kBigHeight);
    const std::vector<int> profile = ProfileRight(raster, state.PatternCentreX, state.PatternCentreY, 1);
    ASSERT_LT(profile[0], 255);
    for (int m = 1; m <= 4; ++m) {
        const double expected = PixelsAt(m * 500e-9 / 100e-6, 1);
        EXPECT_NEAR(BrightestNear(profile, expected, 6), expected, 1.0) << "order " << m;
        EXPECT_GT(profile[static_cast<std::size_t>(std::lround(expected))], 0) << "order " << m;
    }
    const double fifth = PixelsAt(5 * 500e-9 / 100e-6, 1);
    EXPECT_EQ(profile[static_cast<std::size_t>(std::lround(fifth))], 0);
}

TEST(Physics, AiryDarkRingsOfTheCircle)
{
    // Zeros of J1: u = k R sin θ = 3.8317, 7.0156, 10.1735, 13.3237.
    const double zeros[] = { 3.8317, 7.0156, 10.1735, 13.3237 };

    // Single circle of 160 µm in PHOTO at magnification 3: concentric discs. A pixel whose centre lies d
    // from the centre point takes the colour of the disc radius ceil(d), so a ring appears within a pixel
    // inside its radius. Beyond the first dark ring the rings of a single hole are too faint for the film.
    SimulationState state = StartState(100, 100, 100, 10, 3);
    SetApertures(state, kCircle, 1, 1, 160, 160);
    state.PatternKind = kPhoto;
    const PatternRaster rings = Render(state, test::kBigWidth, test::kBigHeight);
    for (int light = 0; light < 3; ++light) {
        const double k = 2 * M_PI / kWavelength[light];
        const std::vector<int> profile = ProfileRight(rings, state.PatternCentreX, state.PatternCentreY, light);
        const double expected = PixelsAt(zeros[0] / (k * 80e-6), 3);
        EXPECT_NEAR(DarkRunCentre(profile, expected - 0.5) + 0.5, expected, 1.0) << kLightName[light];
    }

    // Two circles of 100 µm side by side (the pixel path), magnification 1: along Y the grating factor is
    // the constant 4, so the dark rings of one hole show on the vertical axis at whole-pixel radii, up to
    // where the blue argument passes 16.1 (about 137 pixels) and the picture ends.
    SetApertures(state, kCircle, 2, 1, 100, 100);
    state.Magnification = 1;
    state.PixelsPerMetre = PixelsPerMetreFor(1);
    const PatternRaster pixels = Render(state, test::kBigWidth, test::kBigHeight);
    const double limit = PixelsAt(16.1 / (2 * M_PI / 400e-9 * 50e-6), 1);
    int checked = 0;
    for (int light = 0; light < 3; ++light) {
        const double k = 2 * M_PI / kWavelength[light];
        const std::vector<int> profile = ProfileDown(pixels, state.PatternCentreX, state.PatternCentreY, light);
        for (double u : zeros) {
            const double expected = PixelsAt(u / (k * 50e-6), 1);
            if (expected > limit - 5)
                continue;
            EXPECT_NEAR(DarkRunCentre(profile, expected), expected, 1.0) << kLightName[light] << " u = " << u;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2 + 3 + 4);
    const int beyond = state.PatternCentreY + static_cast<int>(limit) + 2;
    EXPECT_EQ(pixels.pixel(state.PatternCentreX, beyond), Rgb {});
    EXPECT_NE(pixels.pixel(state.PatternCentreX, beyond - 4), Rgb {});
}

TEST(Physics, CircleArrayMaximaFollowTheCentreDistance)
{
    // Two circles of 20 µm, 100 µm apart: fringes of the pair at Dhor sin θ = m λ along X (53.3 m pixels
    // for red at magnification 1), dark halfway between, where the grating factor cos² vanishes. The Airy
    // envelope pulls the broad maxima of the pair inwards, so only the first is held to a pixel.
    SimulationState state = StartState(100, 0, 0, 10, 1);
    SetApertures(state, kCircle, 2, 1, 20, 20, 5, 5);
    state.PatternKind = kPhoto;
    const PatternRaster raster = Render(state, test::kBigWidth, test::kBigHeight);
    const std::vector<int> profile = ProfileRight(raster, state.PatternCentreX, state.PatternCentreY, 0);
    ASSERT_LT(profile[0], 255);
    for (int m = 1; m <= 4; ++m) {
        const double maximum = PixelsAt(m * 800e-9 / 100e-6, 1);
        if (m == 1)
            EXPECT_NEAR(BrightestNear(profile, maximum, 6), maximum, 1.0);
        EXPECT_GT(profile[static_cast<std::size_t>(std::lround(maximum))], 0) << "order " << m;
        const double dark = PixelsAt((m - 0.5) * 800e-9 / 100e-6, 1);
        EXPECT_NEAR(DarkRunCentre(profile, dark), dark, 1.0) << "order " << m;
    }
}

} // namespace
} // namespace ondix
