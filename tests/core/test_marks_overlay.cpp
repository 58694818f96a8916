#include "EngineFixture.h"

#include "engine/MarksOverlay.h"
#include "engine/Resolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace ondix {
namespace {

using test::Mark;

constexpr Rgb kRed { 255, 0, 0 };
constexpr Rgb kBlue { 0, 0, 255 };
constexpr Rgb kBlack {};
constexpr Rgb kWhite { 255, 255, 255 };

// The normal picture: centre column 168, centre row 148.
constexpr int kWidth = 336;
constexpr int kHeight = 297;

/// Every pixel for which `near` is false is still black.
void expectBlackAwayFrom(const PatternRaster &raster, const std::function<bool(int x, int y)> &near)
{
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (!near(x, y))
                ASSERT_EQ(raster.pixel(x, y), kBlack) << "pixel " << x << ", " << y;
}

TEST(MarksOverlay, DarkPlacesAlongXAreShortTicksAtTopAndBottomBothSidesOfTheCentre)
{
    PatternRaster raster(kWidth, kHeight);
    DrawTheoryMarks(raster, { Mark(Light::Red, MarkFeature::Dark, 1, MarkAxis::X, 159.99) }, kDesignedResolution);
    for (const int x : { 8, 328 }) {
        for (int y = 0; y < kDarkTickLength; ++y) {
            EXPECT_EQ(raster.pixel(x, y), kRed) << x << ", " << y;
            EXPECT_EQ(raster.pixel(x, kHeight - 1 - y), kRed) << x << ", " << y;
        }
        EXPECT_EQ(raster.pixel(x, kDarkTickLength), kBlack); // the tick's halo, black around red
        EXPECT_EQ(raster.pixel(x, kDarkTickLength + 2), kRed); // the top of the label "1"
    }
    // Ticks and labels (six pixels wide, centred on the tick) stay within a few pixels of their column; the rest of
    // the picture is untouched.
    expectBlackAwayFrom(raster, [](int x, int) { return std::abs(x - 8) <= 4 || std::abs(x - 328) <= 4; });
}

TEST(MarksOverlay, MaximaAlongYAreLongTicksAndAMissingOneIsCrossed)
{
    PatternRaster raster(kWidth, kHeight);
    DrawTheoryMarks(raster,
        { Mark(Light::Blue, MarkFeature::Bright, 1, MarkAxis::Y, 40.2),
            Mark(Light::Blue, MarkFeature::Missing, 2, MarkAxis::Y, 80.0) },
        kDesignedResolution);
    for (const int y : { 108, 188, 68, 228 }) {
        for (int x = 0; x < kMaximumTickLength; ++x) {
            EXPECT_EQ(raster.pixel(x, y), kBlue) << x << ", " << y;
            EXPECT_EQ(raster.pixel(kWidth - 1 - x, y), kBlue) << x << ", " << y;
        }
        EXPECT_EQ(raster.pixel(kMaximumTickLength, y), kWhite); // the tick's halo, white around blue
    }
    const int half = kMaximumTickLength / 2;
    EXPECT_EQ(raster.pixel(0, 68 - half), kBlue); // the x through the missing order's tick
    EXPECT_EQ(raster.pixel(2 * half, 68 + half), kBlue);
    EXPECT_EQ(raster.pixel(0, 108 - half), kBlack); // a bright order is not crossed
    expectBlackAwayFrom(raster, [](int x, int) { return x < 20 || x >= kWidth - 20; });
}

TEST(MarksOverlay, RingsAreCirclesAroundTheCentreWithTheirNumber)
{
    PatternRaster raster(kWidth, kHeight);
    DrawTheoryMarks(raster, { Mark(Light::Red, MarkFeature::Dark, 1, MarkAxis::Radial, 100.3) }, kDesignedResolution);
    for (const auto &[x, y] : { std::pair { 268, 148 }, { 68, 148 }, { 168, 48 }, { 168, 248 } })
        EXPECT_EQ(raster.pixel(x, y), kRed) << x << ", " << y;
    EXPECT_EQ(raster.pixel(267, 148), kBlack);
    EXPECT_EQ(raster.pixel(269, 148), kBlack);
    // Only the ring and its label, at the upper right just outside it.
    expectBlackAwayFrom(raster, [](int x, int y) {
        const double r = std::hypot(x - 168, y - 148);
        return std::abs(r - 100.3) <= 1.0 || (x > 168 && y < 148 && r < 115.0);
    });
}

TEST(MarksOverlay, OrdersAreWrittenInDigits)
{
    PatternRaster one(kWidth, kHeight);
    PatternRaster twelve(kWidth, kHeight);
    DrawTheoryMarks(one, { Mark(Light::Red, MarkFeature::Dark, 1, MarkAxis::X, 100.0) }, kDesignedResolution);
    DrawTheoryMarks(twelve, { Mark(Light::Red, MarkFeature::Dark, 12, MarkAxis::X, 100.0) }, kDesignedResolution);
    const auto labelPixels = [](const PatternRaster &raster) {
        int count = 0;
        for (int y = kDarkTickLength; y < kDarkTickLength + 20; ++y)
            for (int x = 56; x < 80; ++x)
                count += raster.pixel(x, y) == kRed;
        return count;
    };
    // Every pixel of the font is a 2 × 2 block.
    EXPECT_EQ(labelPixels(one), 4 * 8); // the "1": 1 + 2 + 1 + 1 + 3 font pixels
    EXPECT_EQ(labelPixels(twelve), 4 * (8 + 11)); // and the "2": 3 + 1 + 3 + 1 + 3

    PatternRaster negative(kWidth, kHeight); // no listed mark has one, but a caller's mistake draws no sign
    DrawTheoryMarks(negative, { Mark(Light::Red, MarkFeature::Dark, -1, MarkAxis::X, 100.0) }, kDesignedResolution);
    EXPECT_EQ(labelPixels(negative), 4 * 8);
}

} // namespace
} // namespace ondix
