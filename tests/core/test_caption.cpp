/*
 * Tests the caption printed under the diffraction picture. CaptionLines turns a SimulationState
 * into the designed lines, and DisplayGammaCaptionLine, LightCaptionLines, ShapeCaptionText and
 * ExposureFactorText each build a further line or text. PrintedCaption joins the designed lines
 * with the lines that ExtensionSettings call for. Every test starts from the start-up state and
 * changes only the fields it checks. Each line is compared both by its text and by its offset
 * below the picture, so the tests also fix the order of the lines and their fixed distances.
 */
#include "frame/Extensions.h"
#include "frame/startup/Startup.h"
#include "pattern_window/Caption.h"

#include <gtest/gtest.h>

namespace ondix {
namespace {

// Builds a fresh start-up state on every call, so no case sees fields that an earlier case
// changed.
SimulationState startUpState()
{
    SimulationState state;
    InitialiseState(state, StartupLayout {});
    return state;
}

// Drops the offsets so a case can compare only the texts, in their order.
std::vector<std::string> texts(const std::vector<CaptionLine> &lines)
{
    std::vector<std::string> result;
    for (const CaptionLine &line : lines)
        result.push_back(line.text);
    return result;
}

TEST(Caption, LinesOfTheThreeApertureKinds)
{
    struct Case {
        const char *name;
        std::int32_t kind;
        std::vector<std::string> lines;
    };
    // The slit case expects only the horizontal counts and sizes. Kind 7, which is none of the
    // three named kinds, expects an empty name in the light line and no size line, so it gets four
    // lines instead of five.
    const Case cases[] = {
        { "slit", kSlit,
            { "diffraction pattern...",
                "on slit (aperture), illuminated with20 % red light, 50 % green light, 100 % blue light.",
                "N hor = 3 (relativni)čas = 3 (t0)", "d hor =100um", "D hor =500um" } },
        { "circle", kCircle,
            { "diffraction pattern...",
                "on circle (aperture), illuminated with20 % red light, 50 % green light, 100 % blue light.",
                "N hor = 3, N ver = 2, čas = 3 (t0)", "radius =50um", "D hor =500um, D ver =240um" } },
        { "rectangle", kRectangle,
            { "diffraction pattern...",
                "on rectangle (aperture), illuminated with20 % red light, 50 % green light, 100 % blue light.",
                "N hor = 3, N ver = 2, čas = 3 (t0)", "d hor =100um, d ver =60um", "D hor =500um, D ver =240um" } },
        { "kind from a foreign file", 7,
            { "diffraction pattern...",
                "on  (aperture), illuminated with20 % red light, 50 % green light, 100 % blue light.",
                "N hor = 3, N ver = 2, čas = 3 (t0)", "D hor =500um, D ver =240um" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimulationState state = startUpState();
        state.ApertureKind = c.kind;
        state.Nhor = 3;
        state.Nver = 2;
        state.RedPercent = 20;
        state.GreenPercent = 50;
        state.BluePercent = 100;
        // This makes d ver 60 µm and D ver 240 µm, which the expected vertical sizes print. The
        // horizontal sizes come from the start-up state.
        state.dver = 3 * 20.0e-6;
        state.Dver = 4 * state.dver;
        // The whole list is compared, so an extra, missing or reordered line fails the case.
        EXPECT_EQ(texts(CaptionLines(state)), c.lines);
    }
}

TEST(Caption, LinesSitBelowThePictureAtTheirFixedDistances)
{
    SimulationState state = startUpState();
    std::vector<int> offsets;
    for (const CaptionLine &line : CaptionLines(state))
        offsets.push_back(line.offset);
    // The first two lines are 40 apart and the rest are 60 apart.
    EXPECT_EQ(offsets, (std::vector<int> { 20, 60, 120, 180, 240 }));

    // With kind 3 the size line disappears and its offset 180 is simply skipped. The later lines
    // do not move up.
    state.ApertureKind = 3;
    offsets.clear();
    for (const CaptionLine &line : CaptionLines(state))
        offsets.push_back(line.offset);
    EXPECT_EQ(offsets, (std::vector<int> { 20, 60, 120, 240 })); // no size line, the others stay in place
}

TEST(Caption, DisplayGammaLineFollowsTheLastDesignedLine)
{
    const struct {
        double gamma;
        const char *text;
    } cases[] = {
        { 0.5, "display gamma = 0.5" },
        { 0.2, "display gamma = 0.2" },
        { 0.35, "display gamma = 0.35" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(DisplayGammaCaptionLine(c.gamma), (CaptionLine { 300, c.text }));
}

TEST(Caption, SizesAreRoundedToWholeMicrometresTiesToEven)
{
    SimulationState state = startUpState();
    state.ApertureKind = kCircle;
    // dhor holds the diameter, so the radius printed is dhor / 2. Both values are exact ties and
    // one rounds down while the other rounds up, so rounding half up would fail the first check.
    state.dhor = 25.0e-6; // radius 12.5 µm prints as 12
    EXPECT_EQ(CaptionLines(state)[3].text, "radius =12um");
    state.dhor = 35.0e-6; // 17.5 µm prints as 18
    EXPECT_EQ(CaptionLines(state)[3].text, "radius =18um");
}

TEST(Caption, ChosenLightAddsOneLineForEachOptionThatIsOn)
{
    // Default options add no line at all.
    EXPECT_TRUE(LightCaptionLines(LightOptions {}, 300).empty());
    LightOptions options;
    options.wavelengthNm = { 633, 532, 450 }; // named in the light line, not here
    options.trueColour = true;
    options.physicalBrightness = true;
    options.fullRange = true;
    // With a start offset of 360, the three lines land at 360, 420 and 480, each 60 below the one
    // before. The wavelengths add no line of their own.
    const std::vector<CaptionLine> lines = LightCaptionLines(options, 360);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (CaptionLine { 360, "true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible" }));
    EXPECT_EQ(lines[1].text, "physical brightness: centre as (N x area)^2 / wavelength^2");
    EXPECT_EQ(lines[2], (CaptionLine { 480, "full range: circles drawn beyond the J1 argument 16.1" }));

    options = LightOptions {};
    options.whiteLight = true;
    options.whiteLightPercent = 40;
    // White light on its own adds exactly one line at the given offset.
    EXPECT_EQ(LightCaptionLines(options, 300), (std::vector<CaptionLine> { { 300, "white light 380-780 nm, 40 %" } }));
}

// A shape replaces the designed apertures that the five lines still name, so its line comes first under them;
// the five stay as they are.
TEST(Caption, AShapeAddsTheFirstLineUnderTheFiveAndLeavesThemAsTheyAre)
{
    const SimulationState state = startUpState();
    ExtensionSettings settings;
    // Turns on a shape given by text, and the ruler aid, which adds a line of its own after the
    // shape line.
    settings.shape = { true, "hexagon:120", {}, 0, 0 };
    settings.aids.ruler = true;
    const std::vector<CaptionLine> caption = PrintedCaption(state, settings);
    const std::vector<CaptionLine> designed = CaptionLines(state);
    // The output is the designed lines unchanged, then the shape line at 300, then the ruler's
    // line at 360.
    ASSERT_EQ(caption.size(), designed.size() + 2);
    EXPECT_TRUE(std::equal(designed.begin(), designed.end(), caption.begin()));
    EXPECT_EQ(
        caption[designed.size()], (CaptionLine { 300, "aperture hexagon:120 (um) in place of the apertures above" }));
    EXPECT_EQ(caption.back().offset, 360);

    // A mask is named only by its file name, without the folder. Its width of 249.6 µm is printed
    // rounded to 250.
    settings.shape = { true, {}, "/some/folder/pupil.png", 249.6, 0x1234 };
    EXPECT_EQ(
        ShapeCaptionText(settings.shape), "aperture: the mask pupil.png, 250 um wide, in place of the apertures above");
}

// The printed caption says what made the picture: the wavelengths in the light line when the three lights
// had chosen ones, and a line for each option of the chosen light the picture really used. Without the lens
// the bench paints the three lights as designed at their wavelengths, so white light, true colours,
// physical brightness and full range are not named then; full range changes only circles.
TEST(Caption, TheExposureLineStatesTheFactorOnlyWhenTheExposureOptionsAreOn)
{
    LightOptions options;
    // A factor of 4 is passed, but with no exposure option on, no line is printed.
    EXPECT_TRUE(LightCaptionLines(options, 300, 4.0).empty());
    options.exposureStops = 2.0;
    // Two stops give the factor 4, which is printed together with its power of two, 2^2.00.
    EXPECT_EQ(LightCaptionLines(options, 300, 4.0),
        (std::vector<CaptionLine> { { 300, "exposure x 4 (2^2.00) on top of the exposure time" } }));
    options.autoExposure = true;
    // 32768 × 1.5 = 49152 prints as 4.92e+04. Its power of two is 15 + log2 1.5 ≈ 15.58.
    EXPECT_EQ(LightCaptionLines(options, 300, 32768.0 * 1.5),
        (std::vector<CaptionLine> { { 300, "auto exposure: x 4.92e+04 (2^15.58) on top of the exposure time" } }));
    // Factors below one keep three significant digits and a negative exponent: 1/1024 gives
    // 0.000977 and 2^-10.00.
    EXPECT_EQ(ExposureFactorText(1.0 / 1024), "x 0.000977 (2^-10.00)");
}

TEST(Caption, PrintedCaptionNamesOnlyTheLightThePictureUsed)
{
    const std::string designedLine
        = "on circle (aperture), illuminated with100 % red light, 0 % green light, 0 % blue light.";
    const std::string chosenLine = "on circle (aperture), illuminated with100 % red light (633 nm), 0 % green light "
                                   "(532 nm), 0 % blue light (450 nm).";
    const std::string white = "white light 380-780 nm, 40 %";
    const std::string trueColours = "true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible";
    const std::string brightness = "physical brightness: centre as (N x area)^2 / wavelength^2";
    const std::string fullRange = "full range: circles drawn beyond the J1 argument 16.1";
    const std::string noLens = "screen 1 m away without a lens: the light that arrives there";
    struct Row {
        const char *name;
        void (*choose)(LightOptions &);
        bool lens;
        std::int32_t kind;
        std::string lightLine;
        std::vector<std::string> extra;
    };
    const auto wavelengths = [](LightOptions &o) { o.wavelengthNm = { 633, 532, 450 }; };
    const auto whiteLight = [](LightOptions &o) {
        o.wavelengthNm = { 633, 532, 450 };
        o.whiteLight = true;
        o.whiteLightPercent = 40;
    };
    // Sets every light option at once, in the order the fields are declared.
    const auto everything = [](LightOptions &o) { o = { { 633, 532, 450 }, true, true, 40, true, true }; };
    const Row rows[] = {
        { "designed light", [](LightOptions &) {}, true, kCircle, designedLine, {} },
        { "designed light, no lens", [](LightOptions &) {}, false, kCircle, designedLine, { noLens } },
        { "chosen wavelengths", wavelengths, true, kCircle, chosenLine, {} },
        { "chosen wavelengths, no lens", wavelengths, false, kCircle, chosenLine, { noLens } },
        { "white light replaces the wavelengths", whiteLight, true, kCircle, designedLine, { white } },
        { "white light, no lens: the three lights", whiteLight, false, kCircle, chosenLine, { noLens } },
        { "true colours", [](LightOptions &o) { o.trueColour = true; }, true, kCircle, designedLine, { trueColours } },
        { "true colours, no lens", [](LightOptions &o) { o.trueColour = true; }, false, kCircle, designedLine,
            { noLens } },
        { "physical brightness", [](LightOptions &o) { o.physicalBrightness = true; }, true, kCircle, designedLine,
            { brightness } },
        { "physical brightness, no lens", [](LightOptions &o) { o.physicalBrightness = true; }, false, kCircle,
            designedLine, { noLens } },
        { "full range, circle", [](LightOptions &o) { o.fullRange = true; }, true, kCircle, designedLine,
            { fullRange } },
        { "full range, slit", [](LightOptions &o) { o.fullRange = true; }, true, kSlit,
            "on slit (aperture), illuminated with100 % red light, 0 % green light, 0 % blue light.", {} },
        { "everything", everything, true, kCircle, designedLine, { white, trueColours, brightness, fullRange } },
        { "everything, no lens", everything, false, kCircle, chosenLine, { noLens } },
    };
    // Each row starts a fresh state with only red at 100 %, so the light line varies only with the
    // row's options and lens.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SimulationState state = startUpState();
        state.ApertureKind = row.kind;
        state.RedPercent = 100;
        ExtensionSettings settings;
        row.choose(settings.light);
        settings.bench.lens = row.lens;
        const std::vector<CaptionLine> caption = PrintedCaption(state, settings);
        // Every row keeps the five designed lines and adds only that row's extra lines.
        ASSERT_EQ(caption.size(), 5 + row.extra.size());
        EXPECT_EQ(caption[1], (CaptionLine { 60, row.lightLine }));
        std::vector<CaptionLine> designed = CaptionLines(state);
        // Copying in the printed light line checks that the other four designed lines pass through
        // unchanged.
        designed[1] = caption[1];
        EXPECT_EQ(std::vector<CaptionLine>(caption.begin(), caption.begin() + 5), designed);
        // The extra lines start at 300 and follow one another 60 apart.
        for (std::size_t i = 0; i < row.extra.size(); ++i)
            EXPECT_EQ(caption[5 + i], (CaptionLine { 300 + 60 * static_cast<int>(i), row.extra[i] }));
    }
}

} // namespace
} // namespace ondix
