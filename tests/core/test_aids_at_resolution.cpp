// The teaching aids on pictures computed at a finer resolution. At resolution 1 they are the designed aids, pixel
// for pixel, drawn here as pictures on a grey ground that shows their halos; at resolution N every designed pixel
// of a tick, cross, digit or halo is an N × N block, and each line is N pixels wide around its exact place on the
// finer raster.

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

using test::Mark;

constexpr Rgb kRed { 255, 0, 0 };
constexpr Rgb kBlue { 0, 0, 255 };
constexpr Rgb kGround { 128, 128, 128 }; ///< neither the halo's black nor its white
constexpr Rgb kBlack {};

char symbolOf(Rgb colour)
{
    if (colour == kGround)
        return '.';
    if (colour == kBlack)
        return 'k';
    if (colour == kRed)
        return 'r';
    if (colour == kBlue)
        return 'b';
    return colour == kRulerColour ? '#' : '?';
}

/// A picture of the given size all in the grey ground.
PatternRaster groundOf(int width, int height)
{
    PatternRaster raster(width, height);
    raster.fillRectangle(0, 0, width, height, kGround);
    return raster;
}

/// The picture as text, one string a row: '.' the grey ground, 'k' black, 'r' red, 'b' blue, '#' white (the ruler
/// and the halo of blue).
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

/// A part of the designed picture (columns x0 .. x1 − 1, rows y0 .. y1 − 1) that comes out enlarged at a finer
/// resolution N: designed pixel (x, y) as the block whose top-left corner is (N x + shiftX, N y + shiftY). A line
/// drawn at a place of the finer raster keeps that place as the middle of its N pixels, so a band across x moves
/// by −N / 2 in x, one across y in y.
struct EnlargedPart {
    int x0, y0, x1, y1;
    bool centredInX, centredInY;

    int area() const { return (x1 - x0) * (y1 - y0); }
};

struct AidsPicture {
    const char *name;
    int width, height; // designed; even, so that the finer centre is N times the designed one
    std::function<void(PatternRaster &, int resolution)> draw; // at the resolution's pixels per metre
    std::vector<std::string> designed;
    std::vector<EnlargedPart> enlarged; // what the finer picture shows as the designed one enlarged

    bool enlargedWhole() const
    {
        int area = 0;
        for (const EnlargedPart &part : enlarged)
            area += part.area();
        return area == width * height;
    }
};

const AidsPicture kPictures[] = {
    { "dark places along x, labelled at top and bottom", 28, 40,
        [](PatternRaster &raster, int n) {
            DrawTheoryMarks(raster, { Mark(Light::Red, MarkFeature::Dark, 1, MarkAxis::X, 8.0 * n) }, n);
        },
        {
            ".....krk.............krk....",
            ".....krk.............krk....",
            ".....krk.............krk....",
            ".....krk.............krk....",
            ".....krk.............krk....",
            ".....kkk.............kkk....",
            "....kkkk............kkkk....",
            "....krrk............krrk....",
            "..kkkrrk..........kkkrrk....",
            "..krrrrk..........krrrrk....",
            "..krrrrk..........krrrrk....",
            "..kkkrrk..........kkkrrk....",
            "....krrk............krrk....",
            "....krrk............krrk....",
            "..kkkrrkkk........kkkrrkkk..",
            "..krrrrrrk........krrrrrrk..",
            "..krrrrrrk........krrrrrrk..",
            "..kkkkkkkk........kkkkkkkk..",
            "............................",
            "............................",
            "............................",
            "............................",
            "....kkkk............kkkk....",
            "....krrk............krrk....",
            "..kkkrrk..........kkkrrk....",
            "..krrrrk..........krrrrk....",
            "..krrrrk..........krrrrk....",
            "..kkkrrk..........kkkrrk....",
            "....krrk............krrk....",
            "....krrk............krrk....",
            "..kkkrrkkk........kkkrrkkk..",
            "..krrrrrrk........krrrrrrk..",
            "..krrrrrrk........krrrrrrk..",
            "..kkkkkkkk........kkkkkkkk..",
            ".....kkk.............kkk....",
            ".....krk.............krk....",
            ".....krk.............krk....",
            ".....krk.............krk....",
            ".....krk.............krk....",
            ".....krk.............krk....",
        },
        { { 0, 0, 28, 40, true, false } } },
    { "missing maxima along y, crossed and labelled left and right", 56, 40,
        [](PatternRaster &raster, int n) {
            DrawTheoryMarks(raster, { Mark(Light::Blue, MarkFeature::Missing, 12, MarkAxis::Y, 10.0 * n) }, n);
        },
        {
            "........................................................",
            "........................................................",
            "........................................................",
            "........................................................",
            "............####..########......####..########..........",
            "##.....###..#bb#..#bbbbbb#......#bb#..#bbbbbb####.....##",
            "b##...##b####bb#..#bbbbbb#....###bb#..#bbbbbb##b##...##b",
            "#b##.##b###bbbb#..#####bb#....#bbbb#..#####bb###b##.##b#",
            "##b###b##.#bbbb#..#####bb#....#bbbb#..#####bb#.##b###b##",
            "###b#b#######bb#..#bbbbbb#....###bb#..#bbbbbb#####b#b###",
            "bbbbbbbbb#..#bb#..#bbbbbb#......#bb#..#bbbbbb##bbbbbbbbb",
            "###b#b####..#bb#..#bb#####......#bb#..#bb#########b#b###",
            "##b###b##.###bb####bb#####....###bb####bb#####.##b###b##",
            "#b##.##b###bbbbbb##bbbbbb#....#bbbbbb##bbbbbb###b##.##b#",
            "b##...##b##bbbbbb##bbbbbb#....#bbbbbb##bbbbbb##b##...##b",
            "##.....###################....###################.....##",
            "........................................................",
            "........................................................",
            "........................................................",
            "........................................................",
            "........................................................",
            "........................................................",
            "........................................................",
            "........................................................",
            "............####..########......####..########..........",
            "##.....###..#bb#..#bbbbbb#......#bb#..#bbbbbb####.....##",
            "b##...##b####bb#..#bbbbbb#....###bb#..#bbbbbb##b##...##b",
            "#b##.##b###bbbb#..#####bb#....#bbbb#..#####bb###b##.##b#",
            "##b###b##.#bbbb#..#####bb#....#bbbb#..#####bb#.##b###b##",
            "###b#b#######bb#..#bbbbbb#....###bb#..#bbbbbb#####b#b###",
            "bbbbbbbbb#..#bb#..#bbbbbb#......#bb#..#bbbbbb##bbbbbbbbb",
            "###b#b####..#bb#..#bb#####......#bb#..#bb#########b#b###",
            "##b###b##.###bb####bb#####....###bb####bb#####.##b###b##",
            "#b##.##b###bbbbbb##bbbbbb#....#bbbbbb##bbbbbb###b##.##b#",
            "b##...##b##bbbbbb##bbbbbb#....#bbbbbb##bbbbbb##b##...##b",
            "##.....###################....###################.....##",
            "........................................................",
            "........................................................",
            "........................................................",
            "........................................................",
        },
        { { 0, 0, 56, 40, false, true } } },
    // A ring is drawn anew on the finer raster, N pixels wide; only its label is the designed one enlarged.
    { "ring with its number at the upper right", 32, 34,
        [](PatternRaster &raster, int n) {
            DrawTheoryMarks(raster, { Mark(Light::Red, MarkFeature::Dark, 3, MarkAxis::Radial, 6.3 * n) }, n);
        },
        {
            ".....................kkkkkkkk...",
            ".....................krrrrrrk...",
            ".....................krrrrrrk...",
            ".....................kkkkkrrk...",
            ".....................kkkkkrrk...",
            ".....................krrrrrrk...",
            ".....................krrrrrrk...",
            ".....................kkkkkrrk...",
            ".....................kkkkkrrk...",
            ".....................krrrrrrk...",
            ".............kkkkkkk.krrrrrrk...",
            "............krrrrrrrkkkkkkkkk...",
            "...........krrkkkkkrrk..........",
            "..........krkk.....kkrk.........",
            ".........krrk.......krrk........",
            ".........krk.........krk........",
            ".........krk.........krk........",
            ".........krk.........krk........",
            ".........krk.........krk........",
            ".........krk.........krk........",
            ".........krrk.......krrk........",
            "..........krkk.....kkrk.........",
            "...........krrkkkkkrrk..........",
            "............krrrrrrrk...........",
            ".............kkkkkkk............",
            "................................",
            "................................",
            "................................",
            "................................",
            "................................",
            "................................",
            "................................",
            "................................",
            "................................",
        },
        {} },
    // 6 px/mm: a label every 5 mm. The top ruler's ticks move in x, the left ruler's in y; only the corner where
    // both lie is left out.
    { "ruler at 6 pixels a millimetre", 80, 56, [](PatternRaster &raster, int n) { DrawRuler(raster, 6000.0 * n, n); },
        {
            "...k#k...k#k...k#k...k#k...k#k...k#k...k#k...k#k...k#k...k#k...k#k...k#k...k#k..",
            "...k#k...k#k...k#k...k#k...k#k...k#k...k#k...k#k...k#k...k#k...k#k...k#k...k#k..",
            "...kkk...k#k...kkk...kkk...kkk...kkk...k#k...kkk...kkk...kkk...kkk...k#k...kkk..",
            "kkk......k#k...........................k#k...........................k#k........",
            "##k......kkk...........................k#k...........................kkk........",
            "kkk....................................k#k......................................",
            ".......................................kkk......................................",
            "......kkkkkkkk......................kkkkkkkk......................kkkkkkkk......",
            "......k######k......................k######k......................k######k......",
            "kkk...k######k......................k######k......................k######k......",
            "##k...k##kkkkk......................k##kk##k......................k##kkkkk......",
            "kkk...k##kkkkk......................k##kk##k......................k##kkkkk......",
            "......k######k......................k##kk##k......................k######k......",
            "......k######k......................k##kk##k......................k######k......",
            "......kkkkk##k......................k##kk##k......................kkkkk##k......",
            "kkk...kkkkk##k......................k##kk##k......................kkkkk##k......",
            "##k...k######k......................k######k......................k######k......",
            "kkk...k######k......................k######k......................k######k......",
            "......kkkkkkkk......................kkkkkkkk......................kkkkkkkk......",
            "................................................................................",
            "................................................................................",
            "kkk.............................................................................",
            "##k....kkkkkkkk.................................................................",
            "kkk....k######k.................................................................",
            ".......k######k.................................................................",
            ".......k##kk##k.................................................................",
            ".......k##kk##k.................................................................",
            "kkkkkkkk##kk##k.................................................................",
            "######kk##kk##k.................................................................",
            "kkkkkkkk##kk##k.................................................................",
            ".......k##kk##k.................................................................",
            ".......k######k.................................................................",
            ".......k######k.................................................................",
            "kkk....kkkkkkkk.................................................................",
            "##k.............................................................................",
            "kkk.............................................................................",
            "................................................................................",
            "................................................................................",
            "................................................................................",
            "kkk.............................................................................",
            "##k.............................................................................",
            "kkk.............................................................................",
            "................................................................................",
            "................................................................................",
            "................................................................................",
            "kkk.............................................................................",
            "##k.............................................................................",
            "kkk.............................................................................",
            "................................................................................",
            "................................................................................",
            "................................................................................",
            "kkk.............................................................................",
            "##k.............................................................................",
            "kkk.............................................................................",
            "................................................................................",
            "................................................................................",
        },
        { { 5, 0, 80, 20, true, false }, { 0, 20, 80, 56, false, true } } },
};

void PrintTo(const AidsPicture &aids, std::ostream *out)
{
    *out << aids.name;
}

class AidsPictures : public testing::TestWithParam<AidsPicture> { };

TEST_P(AidsPictures, AtResolutionOneAreTheDesignedPixels)
{
    const AidsPicture &aids = GetParam();
    PatternRaster raster = groundOf(aids.width, aids.height);
    aids.draw(raster, kDesignedResolution);
    EXPECT_EQ(picture(raster), aids.designed);
}

int drawnPixels(const PatternRaster &raster)
{
    int count = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            count += raster.pixel(x, y) != kGround;
    return count;
}

TEST_P(AidsPictures, AtResolutionFourEveryDesignedPixelIsAFourByFourBlock)
{
    constexpr int n = 4;
    const AidsPicture &aids = GetParam();
    PatternRaster fine = groundOf(n * aids.width, n * aids.height);
    aids.draw(fine, n);
    int designedDrawn = 0;
    for (const std::string &row : aids.designed)
        designedDrawn += static_cast<int>(row.size()) - static_cast<int>(std::count(row.begin(), row.end(), '.'));
    if (aids.enlargedWhole()) // nothing more, nothing less: no block lies off the raster or on another one
        EXPECT_EQ(drawnPixels(fine), n * n * designedDrawn);
    for (const EnlargedPart &part : aids.enlarged)
        for (int y = part.y0; y < part.y1; ++y)
            for (int x = part.x0; x < part.x1; ++x) {
                const int left = n * x - (part.centredInX ? n / 2 : 0);
                const int top = n * y - (part.centredInY ? n / 2 : 0);
                for (int dy = 0; dy < n; ++dy)
                    for (int dx = 0; dx < n; ++dx)
                        if (fine.contains(left + dx, top + dy)) // a block at the edge moves half off the raster
                            ASSERT_EQ(symbolOf(fine.pixel(left + dx, top + dy)), aids.designed[y][x])
                                << "designed pixel " << x << ", " << y << ", fine " << left + dx << ", " << top + dy;
            }
}

// On the finer raster the ring of radius 4 × 6.3 = 25.2 around (64, 68) covers the pixels within 2 of that radius,
// four along each axis, and its halo the four on either side; its "3" sits 2 × 4 pixels beyond the point
// Round(25.2 / √2) = 18 right of and above the centre, as the designed "3" enlarged with its halo.
TEST(AidsAtResolution, ARingIsAsWideAsTheResolutionAndItsNumberIsEnlarged)
{
    constexpr int n = 4;
    const AidsPicture &designed = kPictures[2];
    PatternRaster fine = groundOf(n * designed.width, n * designed.height);
    designed.draw(fine, n);
    for (int d = 16; d <= 34; ++d) {
        const char expected = d >= 24 && d <= 27 ? 'r' : d >= 20 && d <= 31 ? 'k' : '.';
        for (const auto &[x, y] : { std::pair { 64 + d, 68 }, { 64 - d, 68 }, { 64, 68 + d }, { 64, 68 - d } })
            EXPECT_EQ(symbolOf(fine.pixel(x, y)), expected) << x << ", " << y;
    }
    // The designed label's digits begin in column 22, row 1; its halo one pixel further out.
    constexpr int labelLeft = 64 + 18 + 2 * n, labelTop = 68 - 18 - 2 * n - kDigitHeight * n;
    for (int y = -1; y <= kDigitHeight; ++y)
        for (int x = -1; x <= kDigitWidth; ++x)
            for (int dy = 0; dy < n; ++dy)
                for (int dx = 0; dx < n; ++dx)
                    ASSERT_EQ(symbolOf(fine.pixel(labelLeft + n * x + dx, labelTop + n * y + dy)),
                        designed.designed[1 + y][22 + x])
                        << "label pixel " << x << ", " << y;
    // Nothing else: every pixel drawn lies on the ring or in the label, each with its halo.
    for (int y = 0; y < fine.height(); ++y)
        for (int x = 0; x < fine.width(); ++x) {
            const bool onRing = std::abs(std::hypot(x - 64, y - 68) - 25.2) <= 2.0 + n;
            const bool inLabel = x >= labelLeft - n && x < labelLeft + (kDigitWidth + 1) * n && y >= labelTop - n
                && y < labelTop + (kDigitHeight + 1) * n;
            if (!onRing && !inLabel)
                ASSERT_EQ(fine.pixel(x, y), kGround) << x << ", " << y;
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
