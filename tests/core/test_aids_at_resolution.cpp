// The teaching aids on pictures computed at a finer resolution. At resolution 1 they are the designed aids, pixel
// for pixel, drawn here as pictures; at resolution N every designed pixel of a tick, cross or digit is an N × N
// block, and each line is N pixels wide around its exact place on the finer raster.

#include "EngineFixture.h"

#include "engine/AidsOverlay.h"
#include "engine/ColourRendering.h"
#include "engine/MarksOverlay.h"
#include "engine/PixelFont.h"
#include "engine/Resolution.h"
#include "engine/RulerOverlay.h"
#include "engine/TheoryMarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ondix {
namespace {

constexpr Rgb kRed { 255, 0, 0 };
constexpr Rgb kBlue { 0, 0, 255 };

char symbolOf(Rgb colour)
{
    if (colour == Rgb {})
        return '.';
    if (colour == kRed)
        return 'r';
    if (colour == kBlue)
        return 'b';
    return colour == kRulerColour ? '#' : '?';
}

/// The picture as text, one string a row: '.' black, 'r' red, 'b' blue, '#' the ruler's white.
std::vector<std::string> picture(const PatternRaster &raster)
{
    std::vector<std::string> rows;
    for (int y = 0; y < raster.height(); ++y) {
        std::string row;
        for (int x = 0; x < raster.width(); ++x)
            row += symbolOf(raster.pixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

TheoryMark mark(Light light, MarkFeature feature, int order, MarkAxis axis, double pixels)
{
    return { light, 0.0, feature, order, axis, pixels, 0.0 };
}

/// A part of the designed picture (columns x0 .. x1 − 1, rows y0 .. y1 − 1) that comes out enlarged at a finer
/// resolution N: designed pixel (x, y) as the block whose top-left corner is (N x + shiftX, N y + shiftY). A line
/// drawn at a place of the finer raster keeps that place as the middle of its N pixels, so a band across x moves
/// by −N / 2 in x, one across y in y.
struct EnlargedPart {
    int x0, y0, x1, y1;
    bool centredInX, centredInY;
};

struct AidsPicture {
    const char *name;
    int width, height; // designed; even, so that the finer centre is N times the designed one
    std::function<void(PatternRaster &, int resolution)> draw; // at the resolution's pixels per metre
    std::vector<std::string> designed;
    std::vector<EnlargedPart> enlarged; // what the finer picture shows as the designed one enlarged
};

const AidsPicture kPictures[] = {
    { "dark places along x, labelled at top and bottom", 20, 24,
        [](PatternRaster &raster, int n) {
            DrawTheoryMarks(raster, { mark(Light::Red, MarkFeature::Dark, 1, MarkAxis::X, 8.0 * n) }, n);
        },
        {
            "..r...............r.",
            "..r...............r.",
            "..r...............r.",
            "..r...............r.",
            "..r...............r.",
            "....................",
            "....................",
            "..r...............r.",
            ".rr..............rr.",
            "..r...............r.",
            "..r...............r.",
            ".rrr.............rrr",
            "..r...............r.",
            ".rr..............rr.",
            "..r...............r.",
            "..r...............r.",
            ".rrr.............rrr",
            "....................",
            "....................",
            "..r...............r.",
            "..r...............r.",
            "..r...............r.",
            "..r...............r.",
            "..r...............r.",
        },
        { { 0, 0, 20, 24, true, false } } },
    { "missing maxima along y, crossed and labelled left and right", 40, 20,
        [](PatternRaster &raster, int n) {
            DrawTheoryMarks(raster, { mark(Light::Blue, MarkFeature::Missing, 12, MarkAxis::Y, 5.0 * n) }, n);
        },
        {
            "........................................",
            "b.......b......................b.......b",
            ".b.....b........................b.....b.",
            "..b...b.....b..bbb.....b..bbb....b...b..",
            "...b.b.....bb....b....bb....b.....b.b...",
            "bbbbbbbbb...b..bbb.....b..bbb..bbbbbbbbb",
            "...b.b......b..b.......b..b.......b.b...",
            "..b...b....bbb.bbb....bbb.bbb....b...b..",
            ".b.....b........................b.....b.",
            "b.......b......................b.......b",
            "........................................",
            "b.......b......................b.......b",
            ".b.....b........................b.....b.",
            "..b...b.....b..bbb.....b..bbb....b...b..",
            "...b.b.....bb....b....bb....b.....b.b...",
            "bbbbbbbbb...b..bbb.....b..bbb..bbbbbbbbb",
            "...b.b......b..b.......b..b.......b.b...",
            "..b...b....bbb.bbb....bbb.bbb....b...b..",
            ".b.....b........................b.....b.",
            "b.......b......................b.......b",
        },
        { { 0, 0, 40, 20, false, true } } },
    // A ring is drawn anew on the finer raster, N pixels wide; only its label is the designed one enlarged.
    { "ring with its number at the upper right", 24, 24,
        [](PatternRaster &raster, int n) {
            DrawTheoryMarks(raster, { mark(Light::Red, MarkFeature::Dark, 3, MarkAxis::Radial, 6.3 * n) }, n);
        },
        {
            "........................",
            "..................rrr...",
            "....................r...",
            "..................rrr...",
            "....................r...",
            "..................rrr...",
            ".........rrrrrrr........",
            "........rr.....rr.......",
            ".......r.........r......",
            "......rr.........rr.....",
            "......r...........r.....",
            "......r...........r.....",
            "......r...........r.....",
            "......r...........r.....",
            "......r...........r.....",
            "......rr.........rr.....",
            ".......r.........r......",
            "........rr.....rr.......",
            ".........rrrrrrr........",
            "........................",
            "........................",
            "........................",
            "........................",
            "........................",
        },
        {} },
    // 6 px/mm: a label every 5 mm. The top ruler's ticks move in x, the left ruler's in y; only the corner where
    // both lie is left out.
    { "ruler at 6 pixels a millimetre", 80, 32, [](PatternRaster &raster, int n) { DrawRuler(raster, 6000.0 * n, n); },
        {
            "....#.....#.....#.....#.....#.....#.....#.....#.....#.....#.....#.....#.....#...",
            "....#.....#.....#.....#.....#.....#.....#.....#.....#.....#.....#.....#.....#...",
            "..........#.............................#.............................#.........",
            "..........#.............................#.............................#.........",
            "##......................................#.......................................",
            "........................................#.......................................",
            "................................................................................",
            "................................................................................",
            ".........###...........................###...........................###........",
            ".........#.............................#.#...........................#..........",
            "##.......###...........................#.#...........................###........",
            "...........#...........................#.#.............................#........",
            ".........###...........................###...........................###........",
            "................................................................................",
            "........###.....................................................................",
            "........#.#.....................................................................",
            "######..#.#.....................................................................",
            "........#.#.....................................................................",
            "........###.....................................................................",
            "................................................................................",
            "................................................................................",
            "................................................................................",
            "##..............................................................................",
            "................................................................................",
            "................................................................................",
            "................................................................................",
            "................................................................................",
            "................................................................................",
            "##..............................................................................",
            "................................................................................",
            "................................................................................",
            "................................................................................",
        },
        { { 13, 0, 80, 13, true, false }, { 0, 14, 13, 32, false, true } } },
};

void PrintTo(const AidsPicture &aids, std::ostream *out)
{
    *out << aids.name;
}

class AidsPictures : public testing::TestWithParam<AidsPicture> { };

TEST_P(AidsPictures, AtResolutionOneAreTheDesignedPixels)
{
    const AidsPicture &aids = GetParam();
    PatternRaster raster(aids.width, aids.height);
    aids.draw(raster, kDesignedResolution);
    EXPECT_EQ(picture(raster), aids.designed);
}

int litPixels(const PatternRaster &raster)
{
    int count = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            count += raster.pixel(x, y) != Rgb {};
    return count;
}

TEST_P(AidsPictures, AtResolutionFourEveryDesignedPixelIsAFourByFourBlock)
{
    constexpr int n = 4;
    const AidsPicture &aids = GetParam();
    PatternRaster fine(n * aids.width, n * aids.height);
    aids.draw(fine, n);
    int designedLit = 0;
    for (const std::string &row : aids.designed)
        designedLit += static_cast<int>(row.size()) - static_cast<int>(std::count(row.begin(), row.end(), '.'));
    if (!aids.enlarged.empty()) // nothing more, nothing less: no block lies off the raster or on another one
        EXPECT_EQ(litPixels(fine), n * n * designedLit);
    for (const EnlargedPart &part : aids.enlarged)
        for (int y = part.y0; y < part.y1; ++y)
            for (int x = part.x0; x < part.x1; ++x) {
                const int left = n * x - (part.centredInX ? n / 2 : 0);
                const int top = n * y - (part.centredInY ? n / 2 : 0);
                for (int dy = 0; dy < n; ++dy)
                    for (int dx = 0; dx < n; ++dx)
                        ASSERT_EQ(symbolOf(fine.pixel(left + dx, top + dy)), aids.designed[y][x])
                            << "designed pixel " << x << ", " << y << ", fine " << left + dx << ", " << top + dy;
            }
}

// On the finer raster the ring of radius 4 × 6.3 = 25.2 around (48, 48) covers the pixels within 2 of that radius,
// four along each axis; its "3" sits 2 × 4 pixels beyond the point Round(25.2 / √2) = 18 right of and above the
// centre, as the designed "3" enlarged.
TEST(AidsAtResolution, ARingIsAsWideAsTheResolutionAndItsNumberIsEnlarged)
{
    constexpr int n = 4;
    PatternRaster fine(96, 96);
    DrawTheoryMarks(fine, { mark(Light::Red, MarkFeature::Dark, 3, MarkAxis::Radial, 6.3 * n) }, n);
    for (int d = 20; d <= 30; ++d) {
        const char expected = d >= 24 && d <= 27 ? 'r' : '.';
        for (const auto &[x, y] : { std::pair { 48 + d, 48 }, { 48 - d, 48 }, { 48, 48 + d }, { 48, 48 - d } })
            EXPECT_EQ(symbolOf(fine.pixel(x, y)), expected) << x << ", " << y;
    }
    const AidsPicture &designed = kPictures[2];
    constexpr int labelLeft = 48 + 18 + 2 * n, labelTop = 48 - 18 - 2 * n - kDigitHeight * n;
    for (int y = 0; y < kDigitHeight; ++y)
        for (int x = 0; x < kDigitWidth; ++x)
            for (int dy = 0; dy < n; ++dy)
                for (int dx = 0; dx < n; ++dx)
                    ASSERT_EQ(symbolOf(fine.pixel(labelLeft + n * x + dx, labelTop + n * y + dy)),
                        designed.designed[1 + y][18 + x])
                        << "font pixel " << x << ", " << y;
    // Nothing else: every red pixel lies on the ring or in the label.
    for (int y = 0; y < fine.height(); ++y)
        for (int x = 0; x < fine.width(); ++x) {
            const bool onRing = std::abs(std::hypot(x - 48, y - 48) - 25.2) <= 2.0;
            const bool inLabel
                = x >= labelLeft && x < labelLeft + kDigitWidth * n && y >= labelTop && y < labelTop + kDigitHeight * n;
            if (!onRing && !inLabel)
                ASSERT_EQ(fine.pixel(x, y), Rgb {}) << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Designed, AidsPictures, testing::ValuesIn(kPictures), [](const testing::TestParamInfo<AidsPicture> &info) {
        std::string name;
        for (const char *c = info.param.name; *c != '\0'; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

} // namespace
} // namespace ondix
