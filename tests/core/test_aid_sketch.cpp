// What makes the teaching aids readable in a classroom: every tick, ring and digit in a halo of the opposite
// brightness, so that it shows on any ground, labels that never lie over one another, and digits large enough for a
// projector.

#include "EngineFixture.h"

#include "engine/AidSketch.h"
#include "engine/AidsOverlay.h"
#include "engine/MarksOverlay.h"
#include "engine/Resolution.h"
#include "engine/RulerOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace ondix {
namespace {

using test::kBigHeight;
using test::kBigWidth;
using test::kNormalHeight;
using test::kNormalWidth;
using test::Mark;

constexpr Rgb kRed { 255, 0, 0 };
constexpr Rgb kGreen { 0, 255, 0 };
constexpr Rgb kBlue { 0, 0, 255 };
constexpr Rgb kBlack {};
constexpr Rgb kWhite { 255, 255, 255 };

/// The relative luminance of an sRGB colour as a screen shows it (IEC 61966-2-1, ITU-R BT.709 weights).
double luminance(Rgb colour)
{
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

/// The contrast ratio of two colours (WCAG 2): 1 for equal brightness, 21 for black against white.
double contrast(Rgb a, Rgb b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

/// The least contrast WCAG asks of large text and of the parts of graphics that must be seen.
constexpr double kVisible = 3.0;

// A tick of each aid's colour on a ground of black, of white and of its own colour: the tick differs clearly from
// its halo, and one of the two from the ground, so the tick's shape is seen on every ground.
TEST(AidHalo, EveryAidStandsOutOnBlackWhiteAndABandOfItsOwnColour)
{
    struct Aid {
        const char *name;
        Rgb colour;
        int column; // where its tick lies, from the top edge down
        std::function<void(PatternRaster &)> draw;
    };
    const auto markOf = [](Light light) {
        return [light](PatternRaster &raster) {
            DrawTheoryMarks(raster, { Mark(light, MarkFeature::Dark, 1, MarkAxis::X, 100.0) }, kDesignedResolution);
        };
    };
    const Aid aids[] = {
        { "red mark", kRed, 68, markOf(Light::Red) },
        { "green mark", kGreen, 68, markOf(Light::Green) },
        { "blue mark", kBlue, 68, markOf(Light::Blue) },
        { "ruler", kRulerColour, 168,
            [](PatternRaster &raster) { DrawRuler(raster, PixelsPerMetreFor(3), kDesignedResolution); } },
    };
    for (const Aid &aid : aids)
        for (const Rgb ground : { kBlack, kWhite, aid.colour }) {
            PatternRaster raster(kNormalWidth, kNormalHeight);
            raster.fillRectangle(0, 0, kNormalWidth, kNormalHeight, ground);
            aid.draw(raster);
            const Rgb tick = raster.pixel(aid.column, 1);
            const std::string where = std::string(aid.name) + " on (" + std::to_string(ground.r) + ", "
                + std::to_string(ground.g) + ", " + std::to_string(ground.b) + ")";
            EXPECT_EQ(tick, aid.colour) << where;
            for (const int side : { -1, 1 }) {
                const Rgb halo = raster.pixel(aid.column + side, 1);
                EXPECT_GE(contrast(tick, halo), kVisible) << where;
                EXPECT_GE(std::max(contrast(tick, ground), contrast(halo, ground)), kVisible) << where;
            }
        }
}

// Three 100 µm slits 500 µm apart in pure red at the longest exposure: the first principal maxima lie
// tan(asin(800 nm / 500 µm)) × 19998 = 32.0 pixels from the centre column 168, in a band of saturated red. Their
// ticks are red on red, but their halos set them off from the band.
TEST(AidHalo, TheFirstOrderTicksOfARedGratingShowOnItsSaturatedBand)
{
    SimulationState state = test::StartState(100, 0, 0, 10);
    test::SetApertures(state, kSlit, 3, 1, 100, 100);
    const PatternRaster plain = test::Render(state);
    PatternRaster marked = plain;
    TeachingAids aids;
    aids.theoryMarks = true;
    DrawTeachingAids(marked, state, aids, kDesignedResolution);
    for (const int column : { 168 - 32, 168 + 32 })
        for (const int row : { 2, kNormalHeight - 3 }) {
            for (int x = column - 2; x <= column + 2; ++x)
                ASSERT_EQ(plain.pixel(x, row), kRed) << "the band at " << x << ", " << row;
            EXPECT_EQ(marked.pixel(column, row), kRed);
            for (const int side : { -1, 1 })
                EXPECT_GE(contrast(marked.pixel(column + side, row), kRed), kVisible) << column << ", " << row;
        }
}

// A label is a number in the built-in font at two designed pixels a font pixel: an "8" fills its whole box, ten
// designed pixels high and six wide, as many times larger as the picture is finer.
TEST(AidLabels, DigitsAreTenDesignedPixelsHigh)
{
    for (const int n : { 1, 2, 3 }) {
        PatternRaster raster(n * kNormalWidth, n * kNormalHeight);
        DrawTheoryMarks(raster, { Mark(Light::Red, MarkFeature::Dark, 8, MarkAxis::X, 100.0 * n) }, n);
        // The label below the top tick of column 168 − 100 = 68.
        int top = raster.height(), bottom = -1, left = raster.width(), right = -1;
        for (int y = n * (kDarkTickLength + 1); y < n * 40; ++y)
            for (int x = n * 56; x < n * 80; ++x)
                if (raster.pixel(x, y) == kRed) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_EQ(bottom - top + 1, 10 * n) << "resolution " << n;
        EXPECT_EQ(right - left + 1, 6 * n) << "resolution " << n;
    }
}

// Red 800 nm through 100 µm and blue 400 nm in its second order fall on the same dark column 168 + 160: the red "1"
// keeps its place below the tick, and the blue "2", whose place the lower order takes, moves one label and the
// spacing between labels (10 + 4 pixels) further in.
TEST(AidLabels, ALabelWhosePlaceIsTakenMovesFurtherIn)
{
    PatternRaster raster(kNormalWidth, kNormalHeight);
    DrawTheoryMarks(raster,
        { Mark(Light::Red, MarkFeature::Dark, 1, MarkAxis::X, 160.0),
            Mark(Light::Blue, MarkFeature::Dark, 2, MarkAxis::X, 160.0) },
        kDesignedResolution);
    const int labelLeft = 328 - 3;
    const int redTop = kDarkTickLength + 2;
    const int blueTop = redTop + 14;
    EXPECT_EQ(raster.pixel(labelLeft + 2, redTop), kRed); // the top of the "1"
    EXPECT_NE(raster.pixel(labelLeft, redTop), kRed);
    for (int x = labelLeft; x < labelLeft + 6; ++x)
        EXPECT_EQ(raster.pixel(x, blueTop), kBlue) << x; // the top of the "2"
}

// With the ruler on as well, a red slit's first dark column 168 + 160 lies under the ruler's 8 mm tick: the ruler's
// "8" keeps its place, the mark's "1" moves to just below it, the spacing between labels (4 pixels) under its digits.
TEST(AidLabels, TheRulersLabelsComeFirstAndAMarksLabelMovesBelowThem)
{
    SimulationState state = test::StartState(100, 0, 0);
    TeachingAids aids;
    aids.theoryMarks = true;
    aids.ruler = true;
    const std::vector<PlacedLabel> labels
        = SketchTeachingAids(state, aids, kNormalWidth, kNormalHeight, kDesignedResolution).placedLabels();
    const auto at = [&](int number, Rgb colour, int column, int top) {
        return std::any_of(labels.begin(), labels.end(), [&](const PlacedLabel &label) {
            return label.number == number && label.colour == colour && label.box.left == column - 3
                && label.box.top == top;
        });
    };
    EXPECT_TRUE(at(8, kRulerColour, 328, kTenMillimetreTick + 2));
    EXPECT_TRUE(at(1, kRed, 328, kTenMillimetreTick + 2 + 10 + 4));
    EXPECT_TRUE(at(1, kRed, 328, kNormalHeight - kDarkTickLength - 2 - 10)); // at the bottom edge nothing is in the way
}

// With marks and ruler on, no label's digits with their halo lie over another's, for a table of crowded pictures.
TEST(AidLabels, NoTwoLabelsOverlap)
{
    struct Row {
        const char *name;
        int kind, nhor, nver, width, factor;
        int red, green, blue, magnification;
        bool big;
        int resolution;
    };
    const Row rows[] = {
        { "three slits of the start-up sizes", kSlit, 3, 1, 100, 5, 100, 0, 0, 3, false, 1 },
        { "3 × 3 circles in three lights", kCircle, 3, 3, 60, 3, 100, 60, 30, 3, false, 1 },
        { "five 160 µm slits 800 µm apart at magnification 10", kSlit, 5, 1, 160, 5, 100, 100, 100, 10, false, 1 },
        { "the same at magnification 1, orders 3 pixels apart", kSlit, 5, 1, 160, 5, 100, 100, 100, 1, false, 1 },
        { "3 × 3 circles, big", kCircle, 3, 3, 60, 3, 100, 60, 30, 3, true, 1 },
        { "2 × 3 rectangles at resolution 2", kRectangle, 2, 3, 40, 4, 100, 100, 100, 3, false, 2 },
    };
    TeachingAids aids;
    aids.theoryMarks = true;
    aids.ruler = true;
    for (const Row &row : rows) {
        SimulationState state = test::StartState(row.red, row.green, row.blue, 3, row.magnification);
        test::SetApertures(state, row.kind, row.nhor, row.nver, row.width, row.width, row.factor, row.factor);
        const int n = row.resolution;
        const int width = n * (row.big ? kBigWidth : kNormalWidth);
        const int height = n * (row.big ? kBigHeight : kNormalHeight);
        const std::vector<PlacedLabel> labels = SketchTeachingAids(state, aids, width, height, n).placedLabels();
        ASSERT_GT(labels.size(), 10U) << row.name;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const AidBox seen = labels[i].box.grown(n); // the digits with their halo
            EXPECT_TRUE((AidBox { 0, 0, width, height }.contains(labels[i].box))) << row.name;
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                ASSERT_FALSE(seen.overlaps(labels[j].box.grown(n)))
                    << row.name << ": " << labels[i].number << " at " << labels[i].box.left << ", " << labels[i].box.top
                    << " and " << labels[j].number << " at " << labels[j].box.left << ", " << labels[j].box.top;
        }
    }
}

} // namespace
} // namespace ondix
