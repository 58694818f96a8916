/*
 * Tests the display gamma lookup. DisplayGammaTable maps each 8-bit value v to the rounded value
 * of 255 × (v / 255)^gamma, IsDisplayGammaInRange accepts only gammas from 0.2 to 1, and
 * ApplyDisplayGamma passes every channel of a PatternRaster through the table.
 */
#include "engine/DisplayGamma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ondix {
namespace {

TEST(DisplayGamma, TableKeepsBlackAndFullLightAndLiftsFaintLight)
{
    const struct {
        double gamma;
        int value, shown;
    } cases[] = {
        { 0.5, 0, 0 },
        { 0.5, 255, 255 },
        { 0.2, 0, 0 },
        { 0.2, 255, 255 },
        { 0.5, 64, 128 }, // 255 × √(64 / 255) = 127.75
        { 0.5, 1, 16 }, // 255 × √(1 / 255) = 15.97: a barely lit pixel becomes visible
        { 0.2, 1, 84 }, // 255 × (1 / 255)^0.2 = 84.2
        { 1.0, 64, 64 },
        { 1.0, 1, 1 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(DisplayGammaTable(c.gamma)[static_cast<std::size_t>(c.value)], c.shown)
            << "gamma " << c.gamma << ", value " << c.value;
}

// Checks all 256 entries. Gamma 1 must give back each value unchanged. Gamma 0.5 must never lower
// a value, and each entry must be at least as large as the one before it, so the order of
// brightness is kept.
TEST(DisplayGamma, TableOfOneIsTheIdentityAndBelowOneNeverDarkens)
{
    const auto identity = DisplayGammaTable(1.0);
    const auto lifted = DisplayGammaTable(0.5);
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(identity[static_cast<std::size_t>(c)], c);
        EXPECT_GE(lifted[static_cast<std::size_t>(c)], c);
        if (c > 0)
            EXPECT_GE(lifted[static_cast<std::size_t>(c)], lifted[static_cast<std::size_t>(c - 1)]);
    }
}

TEST(DisplayGamma, OnlyGammasFromOneFifthToOneAreOffered)
{
    for (const double gamma : { 0.2, 0.5, 1.0 })
        EXPECT_TRUE(IsDisplayGammaInRange(gamma)) << gamma;
    // Zero, negative values, values just outside either end, NaN and infinity are all refused.
    for (const double gamma : { 0.0, 0.19, 1.01, 2.0, -0.5, std::numeric_limits<double>::quiet_NaN(),
             std::numeric_limits<double>::infinity() })
        EXPECT_FALSE(IsDisplayGammaInRange(gamma)) << gamma;
}

TEST(DisplayGamma, EveryChannelOfThePictureGoesThroughTheTable)
{
    PatternRaster raster(3, 2);
    raster.setPixel(0, 0, { 1, 64, 255 });
    raster.setPixel(2, 1, { 0, 4, 100 });
    // The copy is run through gamma 1 to show that the identity table leaves every byte as it was.
    PatternRaster unchanged = raster;

    ApplyDisplayGamma(unchanged, 1.0);
    EXPECT_EQ(unchanged.bytes(), raster.bytes());

    ApplyDisplayGamma(raster, 0.5);
    EXPECT_EQ(raster.pixel(0, 0), (Rgb { 16, 128, 255 }));
    EXPECT_EQ(raster.pixel(2, 1), (Rgb { 0, 32, 160 })); // 255 × √(4 / 255) = 31.9, 255 × √(100 / 255) = 159.7
    // A pixel that was never set stays black, because the table maps 0 to 0.
    EXPECT_EQ(raster.pixel(1, 0), (Rgb { 0, 0, 0 }));
}

} // namespace
} // namespace ondix
