#include "frame/startup/Startup.h"
#include "pattern_window/Caption.h"

#include <gtest/gtest.h>

namespace ondix {
namespace {

SimulationState startUpState()
{
    SimulationState state;
    InitialiseState(state, StartupLayout {});
    return state;
}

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
        state.dver = 3 * 20.0e-6;
        state.Dver = 4 * state.dver;
        EXPECT_EQ(texts(CaptionLines(state)), c.lines);
    }
}

TEST(Caption, LinesSitBelowThePictureAtTheirFixedDistances)
{
    SimulationState state = startUpState();
    std::vector<int> offsets;
    for (const CaptionLine &line : CaptionLines(state))
        offsets.push_back(line.offset);
    EXPECT_EQ(offsets, (std::vector<int> { 20, 60, 120, 180, 240 }));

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
    state.dhor = 25.0e-6; // radius 12.5 µm prints as 12
    EXPECT_EQ(CaptionLines(state)[3].text, "radius =12um");
    state.dhor = 35.0e-6; // 17.5 µm prints as 18
    EXPECT_EQ(CaptionLines(state)[3].text, "radius =18um");
}

TEST(Caption, ChosenLightAddsOneLineForEachOptionThatIsOn)
{
    EXPECT_TRUE(LightCaptionLines(LightOptions {}, 300).empty());
    LightOptions options;
    options.wavelengthNm = { 633, 532, 450 };
    options.trueColour = true;
    options.physicalBrightness = true;
    options.fullRange = true;
    const std::vector<CaptionLine> lines = LightCaptionLines(options, 360);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (CaptionLine { 360, "wavelengths: red 633 nm, green 532 nm, blue 450 nm" }));
    EXPECT_EQ(lines[1].text, "true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible");
    EXPECT_EQ(lines[2].text, "physical brightness: centre as (N x area)^2 / wavelength^2");
    EXPECT_EQ(lines[3], (CaptionLine { 540, "full range: circles drawn beyond the J1 argument 16.1" }));

    // White light replaces the three lights, so their wavelengths are not named.
    options = LightOptions {};
    options.whiteLight = true;
    options.whiteLightPercent = 40;
    options.wavelengthNm = { 633, 532, 450 };
    EXPECT_EQ(LightCaptionLines(options, 300), (std::vector<CaptionLine> { { 300, "white light 380-780 nm, 40 %" } }));
}

} // namespace
} // namespace ondix
