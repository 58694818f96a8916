// Pictures split between threads and pictures at a finer resolution.

#include "EngineFixture.h"
#include "engine/ColourRendering.h"
#include "engine/Resolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ondix {
namespace {

using test::SetApertures;
using test::StartState;
using test::Tables;

struct Case {
    const char *name;
    int kind;
    int count;
    std::uint8_t type;
    int magnification;
};

// Every routine of the engine: the slit's rows, the single circle's discs, the quadrant rows of rectangles and
// arrays of circles (with magnification 1 the walk stops at 1.1 rad inside the raster, so the quadrant's
// mirror images do not fill it), and DOT, which stays on one thread.
const Case kCases[] = {
    { "slit", kSlit, 1, kPhoto, 3 },
    { "grating", kSlit, 5, kPhoto, 1 },
    { "circle", kCircle, 1, kPhoto, 3 },
    { "circles", kCircle, 3, kPhoto, 2 },
    { "rectangle", kRectangle, 1, kPhoto, 3 },
    { "rectangles_wide_angles", kRectangle, 2, kPhoto, 1 },
    { "rectangle_dot", kRectangle, 2, kDot, 3 },
    { "circle_dot", kCircle, 1, kDot, 3 },
    { "slit_dot", kSlit, 3, kDot, 3 },
};

SimulationState CaseState(const Case &c)
{
    SimulationState state = StartState(100, 60, 30, 5, c.magnification);
    SetApertures(state, c.kind, c.count, c.count, 60, 100);
    state.PatternKind = c.type;
    return state;
}

PatternRaster Threaded(SimulationState &state, int width, int height, int threads)
{
    PatternRaster raster(width, height);
    RandomSource random;
    MakePattern(state, raster, random, Tables(), LightOptions {}, threads);
    return raster;
}

class EveryRoutine : public testing::TestWithParam<Case> { };

TEST_P(EveryRoutine, SamePictureWhateverTheNumberOfThreads)
{
    // Odd and even sizes, and rasters with fewer rows than threads.
    const int sizes[][2] = { { 336, 297 }, { 470, 416 }, { 7, 2 }, { 1, 1 } };
    for (const auto &size : sizes) {
        SimulationState oneState = CaseState(GetParam());
        const PatternRaster one = Threaded(oneState, size[0], size[1], 1);
        for (int threads : { 2, 3, 8 }) {
            SimulationState state = CaseState(GetParam());
            EXPECT_EQ(Threaded(state, size[0], size[1], threads).bytes(), one.bytes())
                << size[0] << " x " << size[1] << ", " << threads << " threads";
            EXPECT_EQ(state.PatternCentreX, oneState.PatternCentreX);
            EXPECT_EQ(state.PatternCentreY, oneState.PatternCentreY);
        }
    }
}

TEST_P(EveryRoutine, ResolutionOneIsTheDesignedPictureAndStateLeftAsTheDesignedRun)
{
    SimulationState designedState = CaseState(GetParam());
    const PatternRaster designed = test::Render(designedState, 336, 297);

    SimulationState state = CaseState(GetParam());
    RandomSource random;
    const PatternRaster picture = MakePatternAtResolution(state, 336, 297, 1, random, Tables(), {});
    EXPECT_EQ(picture.width(), 336);
    EXPECT_EQ(picture.height(), 297);
    EXPECT_EQ(picture.bytes(), designed.bytes());

    // At a finer resolution the state still describes the designed picture: graphs and marks read it.
    SimulationState fineState = CaseState(GetParam());
    RandomSource fineRandom;
    const PatternRaster fine = MakePatternAtResolution(fineState, 336, 297, 3, fineRandom, Tables(), {});
    EXPECT_EQ(fine.width(), 3 * 336);
    EXPECT_EQ(fine.height(), 3 * 297);
    EXPECT_EQ(static_cast<double>(fineState.PixelsPerMetre), static_cast<double>(designedState.PixelsPerMetre));
    EXPECT_EQ(fineState.PatternCentreX, designedState.PatternCentreX);
    EXPECT_EQ(fineState.PatternCentreY, designedState.PatternCentreY);
    EXPECT_EQ(static_cast<double>(fineState.CircleRadius), static_cast<double>(designedState.CircleRadius));
}

TEST_P(EveryRoutine, FinePicturesAreTheSameWhateverTheNumberOfThreads)
{
    SimulationState oneState = CaseState(GetParam());
    RandomSource oneRandom;
    const PatternRaster one = MakePatternAtResolution(oneState, 120, 90, 4, oneRandom, Tables(), {}, 1);
    SimulationState twoState = CaseState(GetParam());
    RandomSource twoRandom;
    EXPECT_EQ(MakePatternAtResolution(twoState, 120, 90, 4, twoRandom, Tables(), {}, 2).bytes(), one.bytes());
}

INSTANTIATE_TEST_SUITE_P(Engine, EveryRoutine, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

/// One red 100 µm aperture of the kind, as a PHOTO picture.
SimulationState RedPhoto(int kind)
{
    SimulationState state = StartState(100, 0, 0);
    SetApertures(state, kind, 1, 1, 100, 100);
    state.PatternKind = kPhoto;
    return state;
}

PatternRaster AtResolution(SimulationState &state, int width, int height, int resolution)
{
    RandomSource random;
    return MakePatternAtResolution(state, width, height, resolution, random, Tables(), {});
}

// At resolution 4 a 336 × 297 picture becomes 1344 × 1188 and every feature lies 4 times as many pixels from
// the centre (1344 / 2 = 672, 1188 / 2 = 594).
TEST(Resolution, FirstDarkColumnOfARedSlitLiesFourTimesFurtherOut)
{
    SimulationState state = RedPhoto(kSlit);
    const PatternRaster picture = AtResolution(state, 336, 297, 4);
    ASSERT_EQ(picture.width(), 1344);
    ASSERT_EQ(picture.height(), 1188);

    // sin θ = 800 nm / 100 µm: 4 × 19998 tan(asin 0.008) = 640.0 pixels.
    const double dark = 4 * 19998.0 * std::tan(std::asin(0.008));
    ASSERT_NEAR(dark, 4 * 160.0, 0.2);
    const int cx = 672;
    for (int y : { 0, 594, 1187 }) {
        EXPECT_EQ(picture.pixel(cx, y), (Rgb { 150, 0, 0 }));
        EXPECT_EQ(picture.pixel(cx + 640, y).r, 0);
        EXPECT_EQ(picture.pixel(cx - 640, y).r, 0);
        EXPECT_GT(picture.pixel(cx + 600, y).r, 0);
        EXPECT_GT(picture.pixel(cx - 600, y).r, 0);
    }
    // Four times the pixels per metre is exact, so every fourth column from the centre shows the angle of a
    // designed column, in the designed colour.
    SimulationState designedState = RedPhoto(kSlit);
    const PatternRaster designed = test::Render(designedState);
    for (int i = 0; i <= 168; ++i) {
        ASSERT_EQ(picture.pixel(cx + 4 * i, 5), designed.pixel(168 + i, 5)) << i;
        ASSERT_EQ(picture.pixel(cx - 4 * i, 5), designed.pixel(168 - i, 5)) << i;
    }
}

TEST(Resolution, AiryRingOfARedCircleLiesFourTimesFurtherOut)
{
    SimulationState state = RedPhoto(kCircle);
    const PatternRaster picture = AtResolution(state, 336, 297, 4);
    ASSERT_EQ(picture.width(), 1344);

    // u = k R sin ψ = 3.8317 at 4 × 195.1 pixels.
    const double ring = 4 * 19998.0 * std::tan(std::asin(3.8317 / (7853981.634 * 5e-5)));
    ASSERT_NEAR(ring, 4 * 195.1, 0.5);
    const int cx = 672;
    const int cy = 594;
    EXPECT_EQ(picture.pixel(cx + 780, cy).r, 0);
    EXPECT_EQ(picture.pixel(cx, cy - 780).r, 0);
    EXPECT_EQ(picture.pixel(cx - 781, cy).r, 0);
    EXPECT_GT(picture.pixel(cx + 480, cy).r, 0);
    // The designed picture has its ring at 195 pixels.
    SimulationState designedState = RedPhoto(kCircle);
    const PatternRaster designed = test::Render(designedState);
    EXPECT_EQ(designed.pixel(168 + 195, 148).r, 0);
}

TEST(Resolution, DotKeepsItsGrainAsBlocksOfTheDesignedDots)
{
    SimulationState state = StartState(100, 100, 100);
    SetApertures(state, kRectangle, 2, 2, 60, 60);
    state.PatternKind = kDot;
    SimulationState designedState = state;
    const PatternRaster designed = test::Render(designedState);
    const PatternRaster fine = AtResolution(state, 336, 297, 3);
    ASSERT_EQ(fine.width(), 3 * 336);
    for (int y = 0; y < fine.height(); y += 7)
        for (int x = 0; x < fine.width(); x += 5)
            ASSERT_EQ(fine.pixel(x, y), designed.pixel(x / 3, y / 3)) << x << ", " << y;
}

TEST(Resolution, EnlargedRepeatsEveryPixelAsABlock)
{
    PatternRaster picture(2, 1);
    picture.setPixel(0, 0, colours::Red);
    picture.setPixel(1, 0, colours::Cyan);
    const PatternRaster large = Enlarged(picture, 3);
    ASSERT_EQ(large.width(), 6);
    ASSERT_EQ(large.height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(large.pixel(x, y), x < 3 ? colours::Red : colours::Cyan);
    EXPECT_TRUE(Enlarged(PatternRaster(0, 4), 2).bytes().empty());
}

TEST(Resolution, RangeIsOneToEight)
{
    EXPECT_FALSE(IsResolutionInRange(0));
    EXPECT_TRUE(IsResolutionInRange(1));
    EXPECT_TRUE(IsResolutionInRange(8));
    EXPECT_FALSE(IsResolutionInRange(9));
}

} // namespace
} // namespace ondix
