// Where the apertures lie on the to-scale picture of the opaque screen (5 micrometres per pixel), the colour
// of the light mix, and the warnings for arrays larger than the picture.

#include "EngineFixture.h"
#include "plane_window/ApertureLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace ondix {
namespace {

using test::SetApertures;
using test::StartState;

constexpr int kPictureWidth = 473;
constexpr int kPictureHeight = 409;

/// Boxes of width × height pixels with their top left corners at every (x, y) of the two lists, row by row.
std::vector<PixelBox> Grid(std::vector<int> xs, std::vector<int> ys, int width, int height)
{
    std::vector<PixelBox> boxes;
    for (int y : ys)
        for (int x : xs)
            boxes.push_back(PixelBox { x, y, x + width, y + height });
    return boxes;
}

TEST(ApertureLayout, WorkedExamplesOfThePicture)
{
    struct Case {
        const char *name;
        int kind, nhor, nver, size, distanceFactor;
        std::vector<PixelBox> apertures;
        bool beyondY, beyondX;
    };
    const Case cases[] = {
        { "one slit 100 um", kSlit, 1, 1, 100, 5, { { 0, 5, 20, 404 } }, false, false },
        { "3 x 3 rectangles 100 um, 500 um apart", kRectangle, 3, 3, 100, 5,
            Grid({ 0, 100, 200 }, { 0, 100, 200 }, 20, 20), false, false },
        // The slits at x 480 and 640 start beyond the picture: nothing of them would show.
        { "five slits 160 um, 800 um apart", kSlit, 5, 1, 160, 5, Grid({ 0, 160, 320 }, { 5 }, 32, 399), false, true },
        { "five rows of circles 160 um, 800 um apart", kCircle, 1, 5, 160, 5, Grid({ 0 }, { 0, 160, 320 }, 32, 32),
            true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState state = StartState(100, 0, 0);
        SetApertures(state, c.kind, c.nhor, c.nver, c.size, c.size, c.distanceFactor, c.distanceFactor);
        const ApertureLayout layout = LayOutApertures(state, kPictureWidth, kPictureHeight);
        EXPECT_EQ(layout.apertures, c.apertures);
        EXPECT_EQ(layout.ellipses, c.kind == kCircle);
        EXPECT_EQ(layout.beyondY, c.beyondY);
        EXPECT_EQ(layout.beyondX, c.beyondX);
    }
}

TEST(ApertureLayout, WarningsOnlyWhenTheArrayIsLargerThanThePicture)
{
    // Three 20-pixel rectangles 40 pixels apart reach 100 pixels; two rows reach 60.
    SimulationState state = StartState(100, 100, 100);
    SetApertures(state, kRectangle, 3, 2, 100, 100, 2, 2);
    struct Case {
        int width, height;
        bool beyondY, beyondX;
    };
    for (const Case c : { Case { 100, 60, false, false }, Case { 99, 60, false, true }, Case { 100, 59, true, false },
             Case { 99, 59, true, true } }) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const ApertureLayout layout = LayOutApertures(state, c.width, c.height);
        EXPECT_EQ(layout.beyondY, c.beyondY);
        EXPECT_EQ(layout.beyondX, c.beyondX);
    }
}

TEST(ApertureLayout, SlitsIgnoreTheYSettingsAndClearTheYWarning)
{
    SimulationState state = StartState(0, 100, 0);
    SetApertures(state, kSlit, 2, 3, 100, 160, 5, 100);
    const ApertureLayout layout = LayOutApertures(state, kPictureWidth, kPictureHeight);
    EXPECT_EQ(layout.apertures, Grid({ 0, 100 }, { 5 }, 20, 399));
    EXPECT_EQ(layout.beyondY, false);
    EXPECT_EQ(layout.beyondX, false);
}

TEST(ApertureLayout, UnknownKindLeavesTheScreenEmptyAndTheWarningsAsTheyAre)
{
    SimulationState state = StartState(100, 100, 100);
    SetApertures(state, 3, 5, 5, 160, 160);
    const ApertureLayout layout = LayOutApertures(state, kPictureWidth, kPictureHeight);
    EXPECT_TRUE(layout.apertures.empty());
    EXPECT_FALSE(layout.beyondY.has_value());
    EXPECT_FALSE(layout.beyondX.has_value());
}

TEST(ApertureLayout, DamagedArraysLayOutOnlyWhatCanShow)
{
    SimulationState state = StartState(100, 100, 100);
    SetApertures(state, kRectangle, 100000, 100000, 100, 100, 0, 0); // all on one spot
    ApertureLayout layout = LayOutApertures(state, kPictureWidth, kPictureHeight);
    EXPECT_EQ(layout.apertures, Grid({ 0 }, { 0 }, 20, 20));
    EXPECT_EQ(layout.beyondX, false);

    SetApertures(state, kCircle, 0, 0, 100, 100); // no apertures at all
    layout = LayOutApertures(state, kPictureWidth, kPictureHeight);
    EXPECT_TRUE(layout.apertures.empty());

    SetApertures(state, kRectangle, 1, 1, 0, 100); // no width: nothing to fill
    layout = LayOutApertures(state, kPictureWidth, kPictureHeight);
    EXPECT_TRUE(layout.apertures.empty());
}

TEST(ApertureLayout, LightColourIsThePercentTimes255Over100RoundedHalfToEven)
{
    const std::pair<int, int> cases[] = { { 0, 0 }, { 1, 3 }, { 10, 26 }, { 30, 76 }, { 50, 128 }, { 70, 178 },
        { 90, 230 }, { 100, 255 }, { 150, 255 }, { -5, 0 } };
    for (const auto &[percent, component] : cases)
        EXPECT_EQ(PercentColour(percent), component) << percent << " %";

    const ApertureLayout layout = LayOutApertures(StartState(10, 50, 90), kPictureWidth, kPictureHeight);
    EXPECT_EQ(layout.red, 26);
    EXPECT_EQ(layout.green, 128);
    EXPECT_EQ(layout.blue, 230);
}

} // namespace
} // namespace ondix
