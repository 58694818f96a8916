// The teaching aids in the core: the millimetre ruler, the aids drawn over a finished picture, the intensity
// read out under the pointer, the printed lines that name the aids, and the settings file beside a pattern file.

#include "EngineFixture.h"
#include "TempDir.h"

#include "engine/AidsOverlay.h"
#include "engine/Resolution.h"
#include "engine/RulerOverlay.h"
#include "engine/TheoryMarks.h"
#include "graphs/SectionCurves.h"
#include "pattern_window/Caption.h"
#include "pattern_window/ExtensionsFile.h"
#include "pattern_window/PatternFile.h"
#include "pattern_window/PatternSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

namespace ondix {
namespace {

using test::kNormalHeight;
using test::kNormalWidth;

// A default Rgb is the colour of untouched pixels; a freshly made PatternRaster is expected to
// hold it everywhere.
constexpr Rgb kBlack {};

// Compares one pixel against the ruler colour; used to find the last pixel of a tick and the first
// pixel past it.
bool isRuler(const PatternRaster &raster, int x, int y)
{
    return raster.pixel(x, y) == kRulerColour;
}

TEST(Ruler, TicksEveryMillimetreFromTheCentreAlongTopAndLeft)
{
    // At magnification 3 a millimetre is 19.998 pixels: the ticks of 1, 5 and 10 mm lie 20, 100 and 200 pixels
    // from the centre (168, 148), with their lengths.
    PatternRaster raster(kNormalWidth, kNormalHeight);
    // With 19.998 pixels per millimetre, 1, 5 and 7 mm round to 20, 100 and 140 pixels (7 × 19.998
    // = 139.986).
    DrawRuler(raster, PixelsPerMetreFor(3), kDesignedResolution);
    struct Tick {
        int offset;
        int length;
    };
    // Offset 0 is the centre, drawn as a ten-millimetre tick. Offset 140 is a plain millimetre
    // tick, neither a five nor a ten.
    for (const Tick tick : { Tick { 0, kTenMillimetreTick }, Tick { 20, kMillimetreTick },
             Tick { 100, kFiveMillimetreTick }, Tick { 140, kMillimetreTick } }) {
        for (const int x : { 168 - tick.offset, 168 + tick.offset }) {
            // A tick of length L covers rows 0 to L - 1 down from the top edge, so row L - 1 is
            // ruler and row L is clear.
            EXPECT_TRUE(isRuler(raster, x, tick.length - 1)) << "column " << x;
            EXPECT_FALSE(isRuler(raster, x, tick.length)) << "column " << x;
        }
        // The same ticks are drawn along the left edge, running right from column 0.
        for (const int y : { 148 - tick.offset, 148 + tick.offset }) {
            EXPECT_TRUE(isRuler(raster, tick.length - 1, y)) << "row " << y;
            EXPECT_FALSE(isRuler(raster, tick.length, y)) << "row " << y;
        }
    }
    // Between ticks and away from the edges the picture is untouched.
    EXPECT_EQ(raster.pixel(178, 0), kBlack);
    // Rows 158 and column 178 are 10 pixels, half a millimetre, past a tick, where nothing is
    // drawn.
    EXPECT_EQ(raster.pixel(0, 158), kBlack);
    // Nothing at all lies beyond 20 pixels from both the top and the left edge, so every tick and
    // label stays within the first 20 rows or columns.
    for (int y = 20; y < kNormalHeight; ++y)
        for (int x = 20; x < kNormalWidth; ++x)
            ASSERT_EQ(raster.pixel(x, y), kBlack) << x << ", " << y;
}

TEST(Ruler, LabelsStayAtLeastTwentyFourDesignedPixelsApartAtEveryMagnificationAndResolution)
{
    struct Row {
        int magnification;
        int resolution;
        int step; // millimetres between labels
    };
    // A finer picture labels the same millimetres: its pixels per millimetre and its least spacing both grow.
    const Row rows[] = { { 1, 1, 5 }, { 2, 1, 2 }, { 3, 1, 2 }, { 4, 1, 1 }, { 10, 1, 1 }, { 1, 8, 5 }, { 3, 4, 2 },
        { 4, 4, 1 }, { 10, 7, 1 } };
    for (const Row &row : rows) {
        // This gives pixels per millimetre on the finer picture. For magnification 3 at resolution
        // 1 it is 19998 / 1000 = 19.998.
        const double perMillimetre = PixelsPerMetreFor(row.magnification) / 1000 * row.resolution;
        // At magnification 3 and resolution 1 a step of 1 mm would space labels 19.998 pixels
        // apart, below 24, so the step is 2: 39.996 pixels.
        EXPECT_EQ(RulerLabelStep(perMillimetre, row.resolution), row.step)
            << "magnification " << row.magnification << ", resolution " << row.resolution;
        // The least spacing grows with the resolution, just as the pixels per millimetre do, so
        // the check holds in designed pixels.
        EXPECT_GE(row.step * perMillimetre, 24.0 * row.resolution);
    }
}

TEST(Ruler, AScaleWithoutPixelsDrawsNothing)
{
    struct Row {
        double pixelsPerMetre;
        int resolution;
    };
    // Below one designed pixel per millimetre, also on a finer picture; a resolution below 1 is no picture's.
    const Row rows[] = { { 0.0, 1 }, { 999.0, 1 }, { std::nan(""), 1 }, { HUGE_VAL, 1 }, { 3999.0, 4 }, { 0.0, 0 },
        { 6000.0, 0 }, { 6000.0, -2 } };
    // Each row draws on a fresh 40 × 30 raster and compares it byte for byte with an untouched
    // one. NaN and infinity must also draw nothing. 3999 px/m at resolution 4 is 3.999 pixels per
    // millimetre, under one designed pixel.
    for (const Row &row : rows) {
        PatternRaster raster(40, 30);
        DrawRuler(raster, row.pixelsPerMetre, row.resolution);
        EXPECT_EQ(raster.bytes(), PatternRaster(40, 30).bytes())
            << row.pixelsPerMetre << " px/m at resolution " << row.resolution;
    }
}

TEST(AidsOverlay, EveryAidOffLeavesThePictureAsItWas)
{
    SimulationState state = test::StartState(100, 60, 30);
    test::SetApertures(state, kCircle, 3, 3, 60, 60, 3, 3);
    PatternRaster picture = test::Render(state);
    // A copy of the rendered bytes from before the overlay, to compare against afterwards.
    const auto designed = picture.bytes();
    // A default TeachingAids has every aid off.
    DrawTeachingAids(picture, state, TeachingAids {}, kDesignedResolution);
    EXPECT_EQ(picture.bytes(), designed);
}

TEST(AidsOverlay, MarksFollowTheStateAndTheRulerComesLastOnTop)
{
    SimulationState state = test::StartState(100, 0, 0);
    test::SetApertures(state, kSlit, 1, 1, 100, 100);
    PatternRaster picture = test::Render(state);
    TeachingAids aids;
    aids.theoryMarks = true;
    aids.ruler = true;
    // A gamma below 1 lifts part-lit pixels, which is checked below against a plain render.
    aids.displayGamma = 0.5;
    DrawTeachingAids(picture, state, aids, kDesignedResolution);
    // Red 800 nm through 100 µm at magnification 3: the first dark column lies 160 pixels from the centre.
    EXPECT_EQ(picture.pixel(168 + 160, kNormalHeight - 1), (Rgb { 255, 0, 0 }));
    EXPECT_EQ(picture.pixel(168 + 160, 0), kRulerColour); // the 8 mm tick lies on the same column
    // The gamma lifted every part-lit pixel of the centre row.
    const PatternRaster plain = test::Render(state);
    int lifted = 0;
    // Scans the centre row right of the centre and stops before the mark column 328. Only values
    // strictly between 0 and 255 must rise, because a gamma curve leaves 0 and full brightness
    // where they are.
    for (int x = 168; x < 168 + 150; ++x) {
        const int before = plain.pixel(x, 148).r;
        if (before > 0 && before < 255) {
            EXPECT_GT(picture.pixel(x, 148).r, before) << "column " << x;
            ++lifted;
        }
    }
    // At least one part-lit pixel must have been found; otherwise the loop above would pass with
    // no pixel checked.
    EXPECT_GT(lifted, 0);
}

TEST(PointerIntensity, IsOneAtTheCentreAndZeroWhereTheTheorySaysDark)
{
    struct Case {
        const char *name;
        int kind, nhor, nver, width, factor;
        double x, y;
        double expected;
    };
    // Red light, magnification 3 (19998 px/m at 1 m): sin θ = 800 nm / 100 µm puts the slit's first zero at
    // tan(asin 0.008) × 19998 pixels; the Airy ring of 100 µm at u = 3.8317.
    const double slitZero = std::tan(std::asin(0.008)) * 19998;
    // sin θ = 3.8317 × 800e-9 / (π × 100e-6) ≈ 0.00976, about 195 pixels.
    const double ringZero = std::tan(std::asin(3.8317 * 800e-9 / (std::numbers::pi * 100e-6))) * 19998;
    // With factor 2 the apertures lie 200 µm apart: sin θ = 0.004, about 80 pixels, so order 2
    // falls near the slit's first zero.
    const double gratingOrder = std::tan(std::asin(800e-9 / 200e-6)) * 19998;
    const Case cases[] = {
        { "slit centre", kSlit, 3, 1, 100, 5, 0, 0, 1.0 },
        { "slit first zero", kSlit, 1, 1, 100, 5, slitZero, 40, 0.0 },
        { "rectangle zero along y", kRectangle, 1, 1, 100, 5, 0, slitZero, 0.0 },
        { "circle first ring", kCircle, 1, 1, 100, 5, ringZero * 0.6, ringZero * 0.8, 0.0 },
        { "missing second order", kSlit, 2, 1, 100, 2, 2 * gratingOrder, 0, 0.0 },
    };
    for (const Case &c : cases) {
        SimulationState state = test::StartState(100, 60, 30);
        test::SetApertures(state, c.kind, c.nhor, c.nver, c.width, c.width, c.factor, c.factor);
        const auto relative = RelativeIntensityAt(state, c.x, c.y);
        // Only the red value is compared, because the expected zeros are computed for red light.
        EXPECT_NEAR(relative[0], c.expected, 1e-6) << c.name;
        // All three values must lie in [0, 1], with a small allowance for rounding above 1.
        for (const double value : relative)
            EXPECT_TRUE(value >= 0.0 && value <= 1.0 + 1e-12) << c.name;
    }
}

TEST(PointerIntensity, AStateWithoutApertureOrScaleGivesFiniteZeroes)
{
    SimulationState state = test::StartState(100, 60, 30);
    // With zero apertures across and down, all three values are exactly zero.
    test::SetApertures(state, kRectangle, 0, 0, 100, 100);
    EXPECT_EQ(RelativeIntensityAt(state, 10, 10), (std::array<double, 3> {}));
    state.Nhor = state.Nver = 1;
    // With no pixel scale, only finite values are required, not any particular value.
    state.PixelsPerMetre = 0.0;
    for (const double value : RelativeIntensityAt(state, 0, 0))
        EXPECT_TRUE(std::isfinite(value));
}

TEST(AidsCaption, OneLineForEachPrintedAidBelowTheFiveDesignedOnes)
{
    const SimulationState state = test::StartState(100, 0, 0);
    ExtensionSettings settings;
    // Every aid off gives no caption lines.
    EXPECT_TRUE(ExtensionCaptionLines(state, settings).empty());
    settings.aids.measuring = true; // nothing of these shows on paper
    settings.aids.livePattern = true;
    EXPECT_TRUE(ExtensionCaptionLines(state, settings).empty());
    settings.aids.ruler = true;
    ASSERT_EQ(ExtensionCaptionLines(state, settings).size(), 1U);
    // The first printed line sits at offset 300.
    EXPECT_EQ(ExtensionCaptionLines(state, settings)[0].offset, 300);
    settings.aids.displayGamma = 0.5;
    settings.aids.theoryMarks = true;
    // Lines follow a fixed order, gamma then theory marks then ruler, 60 apart from offset 300, no
    // matter in which order the aids were switched on.
    const auto lines = ExtensionCaptionLines(state, settings);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], (CaptionLine { 300, "display gamma = 0.5" }));
    EXPECT_EQ(lines[1].offset, 360);
    EXPECT_NE(lines[1].text.find("theory marks"), std::string::npos);
    EXPECT_EQ(lines[2].offset, 420);
    EXPECT_NE(lines[2].text.find("ruler"), std::string::npos);
}

TEST(AidsCaption, TheBenchAddsItsLineOnlyWhenItIsNotTheDesignedOne)
{
    struct Row {
        BenchSettings bench;
        const char *text; // nullptr: no line
    };
    // A default bench gives no line. A screen 1 m away without a lens differs only in the lens and
    // still gets one.
    const Row rows[] = {
        { {}, nullptr },
        { { 1.0, false }, "screen 1 m away without a lens: the light that arrives there" },
        { { 0.5, true }, "screen 0.5 m away, in the focal plane of a lens of focal length 0.5 m" },
        { { 12.5, false }, "screen 12.5 m away without a lens: the light that arrives there" },
    };
    const SimulationState state = test::StartState(100, 0, 0);
    for (const Row &row : rows) {
        ExtensionSettings settings;
        settings.aids.ruler = true;
        settings.bench = row.bench;
        const auto lines = ExtensionCaptionLines(state, settings);
        // The ruler line always comes first; the bench line, when there is one, is second at
        // offset 360.
        ASSERT_EQ(lines.size(), row.text ? 2U : 1U);
        if (row.text)
            EXPECT_EQ(lines[1], (CaptionLine { 360, row.text }));
    }
}

// Sets every aid and light field away from its default, so that one round trip exercises each key.
// The aids are set by position.
ExtensionSettings everyAidOn()
{
    ExtensionSettings settings;
    settings.aids = { true, true, true, 0.35, true };
    settings.light.wavelengthNm = { 633, 532, 450 };
    settings.light.trueColour = true;
    settings.light.whiteLight = true;
    settings.light.whiteLightPercent = 40;
    settings.light.physicalBrightness = true;
    settings.light.fullRange = true;
    settings.light.autoExposure = true;
    settings.light.exposureStops = -2.5;
    return settings;
}

TEST(ExtensionsFile, EveryAidRoundTripsAndTheFileNamesOnlyWhatIsOn)
{
    // Encoding and then decoding gives back settings equal to the ones encoded.
    EXPECT_EQ(DecodeExtensionSettings(EncodeExtensionSettings(everyAidOn())).settings, everyAidOn());
    ExtensionSettings rulerOnly;
    rulerOnly.aids.ruler = true;
    const std::string text = EncodeExtensionSettings(rulerOnly);
    EXPECT_NE(text.find("ruler = on\n"), std::string::npos);
    EXPECT_EQ(text.find("marks"), std::string::npos);
    EXPECT_EQ(text.find("gamma"), std::string::npos);
    // The settings file name is the pattern file's full path with ".settings" added.
    EXPECT_EQ(ExtensionSettingsFileName("/tmp/LU2.BPE"), "/tmp/LU2.BPE.settings");
    ExtensionSettings laser;
    laser.light.wavelengthNm = { 633, 500, 400 };
    // A non-default wavelength triple counts as on, even with every aid off.
    EXPECT_TRUE(laser.anyOn());
    EXPECT_NE(EncodeExtensionSettings(laser).find("wavelengths = 633,500,400\n"), std::string::npos);
    ExtensionSettings sharpPrint;
    sharpPrint.print.printerResolution = true;
    EXPECT_TRUE(sharpPrint.anyOn());
    EXPECT_NE(EncodeExtensionSettings(sharpPrint).find("printer-resolution = on\n"), std::string::npos);
    EXPECT_EQ(DecodeExtensionSettings(EncodeExtensionSettings(sharpPrint)).settings, sharpPrint);
    // The printer key is written only when printer resolution is on.
    EXPECT_EQ(EncodeExtensionSettings(rulerOnly).find("printer"), std::string::npos);
}

TEST(ExtensionsFile, TheBenchRoundTripsAndIsWrittenOnlyWhereItDiffers)
{
    struct Row {
        BenchSettings bench;
        const char *text; // the lines after the header
    };
    const Row rows[] = {
        { {}, "" },
        { { 0.5, true }, "screen-distance = 0.5\n" },
        { { 1.0, false }, "lens = off\n" },
        { { 0.05, false }, "screen-distance = 0.05\nlens = off\n" },
        { { 100.0, true }, "screen-distance = 100\n" },
    };
    for (const Row &row : rows) {
        ExtensionSettings settings;
        settings.bench = row.bench;
        const std::string text = EncodeExtensionSettings(settings);
        // Text after the first line end is what follows the header, which is always written. A
        // default bench adds nothing after it.
        EXPECT_EQ(text.substr(text.find('\n') + 1), row.text);
        EXPECT_EQ(DecodeExtensionSettings(text).settings, settings) << row.text;
        // anyOn() is true exactly when the bench writes a line.
        EXPECT_EQ(settings.anyOn(), *row.text != '\0');
    }
    // 0.01 and 1e9 fall outside the accepted range, which includes 0.05 to 100 from the rows
    // above. "maybe" is not a valid lens value and nan is refused. That makes four problems; the
    // last line sets 2 m, and the lens keeps its default.
    const auto decoded = DecodeExtensionSettings("screen-distance = 0.01\nscreen-distance = 1e9\nlens = maybe\n"
                                                 "screen-distance = nan\nscreen-distance = 2\n");
    EXPECT_EQ(decoded.settings.bench, (BenchSettings { 2.0, true }));
    EXPECT_EQ(decoded.problems.size(), 4U);
}

TEST(ExtensionsFile, TheImageAndItsFilterRoundTripAndABadFilterIsNamed)
{
    ExtensionSettings imaging;
    imaging.imaging = { true, "slit:0.5,90" };
    EXPECT_TRUE(imaging.anyOn());
    const std::string text = EncodeExtensionSettings(imaging);
    EXPECT_EQ(text.substr(text.find('\n') + 1), "image = on\nfilter = slit:0.5,90\n");
    EXPECT_EQ(DecodeExtensionSettings(text).settings, imaging);
    EXPECT_EQ(EncodeExtensionSettings(ExtensionSettings {}).find("filter"), std::string::npos);
    // "iris:0" and "image = maybe" are refused. "orders:-1,1" is kept, and image stays off.
    const auto decoded = DecodeExtensionSettings("filter = iris:0\nfilter = orders:-1,1\nimage = maybe\n");
    EXPECT_EQ(decoded.settings.imaging, (ImagingSettings { false, "orders:-1,1" }));
    EXPECT_EQ(decoded.problems.size(), 2U);
}

TEST(ExtensionsFile, BadLinesAreNamedAndSkippedUnknownKeysIgnored)
{
    const auto decoded = DecodeExtensionSettings("# comment\r\n\n  ruler=on  \r\ndisplay-gamma = 0.1\n"
                                                 "theory-marks = yes\nwavelength-of-tomorrow = 42\nno equals sign\n"
                                                 "display-gamma = 0.5x\nlive-pattern = on");
    EXPECT_TRUE(decoded.settings.aids.ruler);
    EXPECT_TRUE(decoded.settings.aids.livePattern);
    EXPECT_FALSE(decoded.settings.aids.theoryMarks);
    EXPECT_EQ(decoded.settings.aids.displayGamma, 1.0);
    ASSERT_EQ(decoded.problems.size(), 4U);
    // Each line has exactly one bad value: a wrong count, an out-of-range number, a wrong
    // separator, a bad percentage, a flag that is not on or off, too many stops, or trailing text.
    // Each gives one problem and leaves everything off.
    for (const char *bad : { "wavelengths = 633,532", "wavelengths = 633,532,450,400", "wavelengths = 379,500,400",
             "wavelengths = 633;532;450", "white-light = 101", "white-light = -1", "true-colour = 1",
             "exposure-stops = 31", "exposure-stops = 2 stops", "auto-exposure = yes" }) {
        const auto light = DecodeExtensionSettings(bad);
        EXPECT_EQ(light.problems.size(), 1U) << bad;
        EXPECT_FALSE(light.settings.anyOn()) << bad;
    }
    EXPECT_NE(decoded.problems[0].find("line 4"), std::string::npos);
    EXPECT_NE(decoded.problems[2].find("line 7 (no equals sign)"), std::string::npos);

    // Thousands of bad lines: the first five are named, the rest counted.
    std::string junk;
    // 5000 bad lines: the first five are named and the remaining 5000 - 5 = 4995 are counted in a
    // sixth entry. The valid ruler line after them still applies.
    for (int line = 0; line < 5000; ++line)
        junk += "x\n";
    const auto many = DecodeExtensionSettings(junk + "ruler = on\n");
    ASSERT_EQ(many.problems.size(), 6U);
    EXPECT_NE(many.problems[4].find("line 5 (x)"), std::string::npos);
    EXPECT_EQ(many.problems[5], "and 4995 more lines that cannot be used are ignored");
    EXPECT_TRUE(many.settings.aids.ruler);
}

// Saves the start-up pattern without a picture, with those settings, as LU2.BPE in the folder.
bool saveWithSettings(const std::filesystem::path &folder, const ExtensionSettings &settings)
{
    const std::array<std::uint8_t, kPatternFileSize> pattern {};
    // The writer derives every file name from the pattern path; commit() reports whether the whole
    // save succeeded.
    PatternSetWriter writer(
        PatternSetNamesOf((folder / "LU2.BPE").string(), false), false, pattern, settings, std::nullopt);
    return writer.commit().ok();
}

TEST(ExtensionsFile, SavingWritesWhenAnAidIsOnAndRemovesAStaleFileWhenAllAreOff)
{
    test::TempDir folder;
    const auto file = folder / "LU2.BPE.settings";
    EXPECT_TRUE(saveWithSettings(folder.path(), ExtensionSettings {}));
    EXPECT_FALSE(std::filesystem::exists(file)); // every aid off: nothing is written
    // Reading a settings file that does not exist reports it as not found.
    EXPECT_FALSE(ReadExtensionSettingsFile(file).found);

    ASSERT_TRUE(saveWithSettings(folder.path(), everyAidOn()));
    const ExtensionSettingsRead read = ReadExtensionSettingsFile(file);
    EXPECT_TRUE(read.found);
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.settings, everyAidOn());

    // Saving again with every aid off removes the file written by the previous save.
    ASSERT_TRUE(saveWithSettings(folder.path(), ExtensionSettings {}));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(ExtensionsFile, AFolderOrAnOversizedFileIsReportedNotUsed)
{
    test::TempDir folder;
    const auto directory = folder / "LU2.BPE.settings";
    std::filesystem::create_directory(directory);
    // Every save needs the settings file's place, also with every aid off (while the files are put in place).
    EXPECT_FALSE(saveWithSettings(folder.path(), ExtensionSettings {}));
    EXPECT_TRUE(std::filesystem::is_directory(directory)); // not removed
    EXPECT_FALSE(saveWithSettings(folder.path(), everyAidOn()));
    // A folder in that place counts as found but gives one problem, and the settings stay at their
    // defaults.
    const ExtensionSettingsRead fromFolder = ReadExtensionSettingsFile(directory);
    EXPECT_TRUE(fromFolder.found);
    EXPECT_EQ(fromFolder.problems.size(), 1U);
    EXPECT_EQ(fromFolder.settings, ExtensionSettings {});

    const auto big = folder / "B.BPE.settings";
    // The '#' lines alone reach the size limit, so the whole file is refused with one problem, and
    // the ruler line after them is not applied.
    std::ofstream(big) << std::string(kExtensionSettingsMaxBytes, '#') << "\nruler = on\n";
    const ExtensionSettingsRead oversized = ReadExtensionSettingsFile(big);
    EXPECT_EQ(oversized.problems.size(), 1U);
    EXPECT_FALSE(oversized.settings.aids.ruler);
}

} // namespace
} // namespace ondix
