// The web page reads its settings without Qt; these tests hold it to ondix-render's command line, so that a
// link and a command line with the same values describe the same simulation.

#include "frame/startup/Startup.h"
#include "render/RenderOptions.h"
#include "wasm/PageSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ondix {
namespace {

using Setting = std::pair<std::string, std::string>; // the page's name and value, as in "?red=100"

// The renderer's arguments for the page's settings: red=100 is --red=100, big=1 is --big.
std::vector<std::string> commandLine(const std::vector<Setting> &settings)
{
    // A setting that is not a switch becomes "--name=value", which keeps values that start with a
    // dash attached to their option; a switch is passed bare unless its value is "0", in which
    // case it is left out, since a switch takes no value.
    std::vector<std::string> arguments;
    for (const auto &[name, value] : settings) {
        // OptionSwitches decides which page names are switches; any other name is passed with its
        // value.
        const bool isSwitch = render::OptionSwitches().contains(name);
        if (!isSwitch)
            arguments.push_back("--" + name + "=" + value);
        else if (value != "0")
            arguments.push_back("--" + name);
    }
    // The parser refuses a line with nothing to write, so every line ends with "-o out.png"; here
    // the line is only parsed, never run.
    arguments.push_back("-o");
    arguments.push_back("out.png");
    return arguments;
}

// Gives each side its own start-up state, so that any difference comes from the options alone.
SimulationState startState()
{
    SimulationState state;
    InitialiseState(state, StartupLayout {});
    return state;
}

// Compares the simulation's parameters field by field; the real-valued ones are compared through
// double.
void expectSameSimulation(const SimulationState &page, const SimulationState &renderer)
{
    EXPECT_EQ(page.ApertureKind, renderer.ApertureKind);
    EXPECT_EQ(page.Nhor, renderer.Nhor);
    EXPECT_EQ(page.Nver, renderer.Nver);
    EXPECT_EQ(double(page.dhor), double(renderer.dhor));
    EXPECT_EQ(double(page.dver), double(renderer.dver));
    EXPECT_EQ(double(page.Dhor), double(renderer.Dhor));
    EXPECT_EQ(double(page.Dver), double(renderer.Dver));
    EXPECT_EQ(page.RedPercent, renderer.RedPercent);
    EXPECT_EQ(page.GreenPercent, renderer.GreenPercent);
    EXPECT_EQ(page.BluePercent, renderer.BluePercent);
    EXPECT_EQ(page.Magnification, renderer.Magnification);
    EXPECT_EQ(double(page.PixelsPerMetre), double(renderer.PixelsPerMetre));
    EXPECT_EQ(page.ExposureTime, renderer.ExposureTime);
    EXPECT_EQ(page.PatternKind, renderer.PatternKind);
    EXPECT_EQ(page.NoiseFilter, renderer.NoiseFilter);
    EXPECT_EQ(page.GraphKind, renderer.GraphKind);
    EXPECT_EQ(page.SectionX, renderer.SectionX);
    EXPECT_EQ(page.SectionY, renderer.SectionY);
    EXPECT_EQ(page.GraphScalePercent, renderer.GraphScalePercent);
    EXPECT_EQ(page.RedGraphOn, renderer.RedGraphOn);
    EXPECT_EQ(page.GreenGraphOn, renderer.GreenGraphOn);
    EXPECT_EQ(page.BlueGraphOn, renderer.BlueGraphOn);
}

// One named group of page settings; the name becomes the suffix of the test's name through the
// generator at the instantiation.
struct SameSettings {
    const char *name;
    std::vector<Setting> settings;
};

class PageSettingsMatchRenderer : public testing::TestWithParam<SameSettings> { };

// Builds the options twice, once by feeding each setting to SetPageSetting on default options and
// once by parsing the matching command line, and applies each result to a fresh start-up state.
TEST_P(PageSettingsMatchRenderer, InTheStateAndTheDisplayOptions)
{
    render::RenderOptions page;
    for (const auto &[name, value] : GetParam().settings)
        ASSERT_EQ(web::SetPageSetting(page, name, value), "") << name << "=" << value;
    SimulationState pageState = startState();
    render::ApplyRenderOptions(page, pageState);

    const render::RenderOptions options = render::ParseRenderOptions(commandLine(GetParam().settings));
    SimulationState rendererState = startState();
    render::ApplyRenderOptions(options, rendererState);

    // Besides the state, the display options that never reach SimulationState are compared
    // directly.
    expectSameSimulation(pageState, rendererState);
    EXPECT_EQ(page.bigSize, options.bigSize);
    EXPECT_EQ(page.marks, options.marks);
    EXPECT_EQ(page.ruler, options.ruler);
    EXPECT_EQ(page.displayGamma, options.displayGamma);
    EXPECT_TRUE(render::LightOptionsOf(page) == render::LightOptionsOf(options));
    EXPECT_EQ(page.resolution, options.resolution);
    EXPECT_EQ(page.screenDistance, options.screenDistance);
    EXPECT_EQ(page.noLens, options.noLens);
    EXPECT_EQ(page.shapeText, options.shapeText);
}

// Among the cases: a repeated name, where both sides must keep the later value; "0" for switches,
// which clears them on the page and leaves them out of the command line; values beyond the
// controls, which both sides accept; and a shape with spaces, whose text both sides must store
// alike.
INSTANTIATE_TEST_SUITE_P(Settings, PageSettingsMatchRenderer,
    testing::Values(SameSettings { "StartUp", {} },
        SameSettings { "EveryParameter",
            { { "aperture", "rectangle" }, { "nhor", "5" }, { "nver", "2" }, { "dhor", "115" }, { "dver", "40" },
                { "Dhor", "345" }, { "Dver", "160" }, { "red", "100" }, { "green", "0" }, { "blue", "30" },
                { "magnification", "7" }, { "exposure", "10" }, { "type", "dot" }, { "noise-filter", "1" },
                { "big", "1" }, { "marks", "1" }, { "ruler", "1" }, { "gamma", "0.45" } } },
        SameSettings { "GraphsThroughAPoint",
            { { "aperture", "circle" }, { "green", "60" }, { "curves", "grating" }, { "section", "-20,35" },
                { "scale", "10" } } },
        SameSettings { "LastValueWins", { { "red", "10" }, { "red", "90" }, { "type", "dot" }, { "type", "photo" } } },
        SameSettings { "SwitchesOff",
            { { "big", "0" }, { "noise-filter", "0" }, { "marks", "0" }, { "ruler", "0" }, { "blue", "5" } } },
        SameSettings {
            "ValuesBeyondTheControls", { { "nhor", "65535" }, { "red", "65535" }, { "magnification", "0" } } },
        SameSettings { "GammaOfOne", { { "gamma", "1" }, { "red", "100" } } },
        SameSettings { "ChosenLight",
            { { "aperture", "circle" }, { "wavelengths", "633,532,450" }, { "true-colour", "1" },
                { "physical-brightness", "1" }, { "auto-exposure", "1" }, { "exposure-stops", "-2.5" },
                { "full-range", "1" }, { "red", "100" }, { "resolution", "2" } } },
        SameSettings { "WhiteLight", { { "white-light", "80" }, { "exposure-stops", "3" } } },
        SameSettings { "Bench", { { "distance", "0.3" }, { "no-lens", "1" }, { "red", "100" } } },
        SameSettings { "Shape", { { "shape", " hexagon : 120 " }, { "distance", "2.5" } } }),
    [](const testing::TestParamInfo<SameSettings> &info) { return std::string(info.param.name); });

// A setting that both sides must refuse, with a name for the test.
struct RefusedSetting {
    const char *name;
    Setting setting;
};

class PageRefusesWhatRendererRefuses : public testing::TestWithParam<RefusedSetting> { };

// The page names the setting as its address does, without the renderer's dashes, and says the same.
TEST_P(PageRefusesWhatRendererRefuses, WithTheSameWords)
{
    const auto &[name, value] = GetParam().setting;
    render::RenderOptions page;
    // Values other than the defaults are set first, so that the equality check can tell "left as
    // it was" apart from "reset to defaults".
    page.redPercent = 42;
    page.sectionX = -7;
    const render::RenderOptions before = page;
    const std::string message = web::SetPageSetting(page, name, value);
    // A refusal must leave the options exactly as they were, not half changed.
    EXPECT_TRUE(page == before) << "a refused value leaves the settings as they were";

    try {
        // The command line holds only the refused setting and the output, so this setting alone
        // must cause the refusal.
        render::ParseRenderOptions(commandLine({ GetParam().setting }));
        FAIL() << "the renderer took " << name << "=" << value;
    } catch (const render::UsageError &error) {
        // The page's message is the renderer's without its leading "--", so "red needs a whole
        // number, not \"abc\"" must come back from the renderer as "--red needs a whole number,
        // not \"abc\"".
        EXPECT_EQ("--" + message, error.what());
    }
}

INSTANTIATE_TEST_SUITE_P(Values, PageRefusesWhatRendererRefuses,
    testing::Values(RefusedSetting { "NotANumber", { "red", "abc" } }, RefusedSetting { "Negative", { "red", "-1" } },
        RefusedSetting { "Above16Bits", { "exposure", "65536" } }, RefusedSetting { "TrailingText", { "nhor", "3x" } },
        RefusedSetting { "Decimal", { "dhor", "60.5" } },
        RefusedSetting { "UnknownAperture", { "aperture", "triangle" } },
        RefusedSetting { "UnknownType", { "type", "grain" } },
        RefusedSetting { "UnknownCurves", { "curves", "phase" } }, RefusedSetting { "UnknownScale", { "scale", "50" } },
        RefusedSetting { "SectionWithoutComma", { "section", "12" } },
        RefusedSetting { "SectionNotANumber", { "section", "1,y" } },
        RefusedSetting { "GammaTooSmall", { "gamma", "0.1" } }, RefusedSetting { "GammaTooLarge", { "gamma", "1.5" } },
        RefusedSetting { "GammaWithComma", { "gamma", "0,5" } },
        RefusedSetting { "GammaNotANumber", { "gamma", "nan" } },
        RefusedSetting { "WavelengthsTooShort", { "wavelengths", "633,300,450" } },
        RefusedSetting { "WavelengthsTwo", { "wavelengths", "633,532" } },
        RefusedSetting { "WhiteLightAbove100", { "white-light", "101" } },
        RefusedSetting { "StopsBeyond30", { "exposure-stops", "31" } },
        RefusedSetting { "ResolutionAbove8", { "resolution", "9" } }),
    [](const testing::TestParamInfo<RefusedSetting> &info) { return std::string(info.param.name); });

TEST(PageSettings, RefusesWhatOnlyTheAddressCanGive)
{
    // Starts from default options so that, after the refusals, the page can be compared with a
    // fresh RenderOptions.
    render::RenderOptions page;
    // The renderer's options of files are none of the page's settings; the page shows the image instead of
    // writing it.
    EXPECT_EQ(web::SetPageSetting(page, "o", "out.png"), "unknown setting \"o\"");
    EXPECT_EQ(web::SetPageSetting(page, "mask", "mask.png"), "unknown setting \"mask\"");
    // On the page, image is a switch, so a file name is refused as neither 1 nor 0.
    EXPECT_EQ(web::SetPageSetting(page, "image", "image.png"), "image takes 1 (on) or 0 (off), not \"image.png\"");
    // None of the three refused settings changed anything.
    EXPECT_TRUE(page == render::RenderOptions {});
    EXPECT_EQ(web::SetPageSetting(page, "Red", "100"), "unknown setting \"Red\"");
    EXPECT_EQ(web::SetPageSetting(page, "big", "yes"), "big takes 1 (on) or 0 (off), not \"yes\"");
    // An empty value is refused for a number but counts as on for a switch, as the next line
    // shows.
    EXPECT_EQ(web::SetPageSetting(page, "red", ""), "red needs a whole number, not \"\"");
    EXPECT_EQ(web::SetPageSetting(page, "big", ""), "");
    EXPECT_TRUE(page.bigSize);
    EXPECT_EQ(web::SetPageSetting(page, "image", "1"), "");
    // The image switch turns imageFile on with 1 and off again with 0.
    EXPECT_TRUE(page.imageFile);
    EXPECT_EQ(web::SetPageSetting(page, "image", "0"), "");
    EXPECT_FALSE(page.imageFile);
}

// Settings that each are allowed but cannot go together are refused as the renderer refuses them, the options
// named as in the address; where the page's words must differ (its image is no file, its mask comes from a
// picture the pupil chooses) they say the same in the page's terms.
TEST(PageSettings, RefusesSettingsThatCannotGoTogether)
{
    // An empty refusal means the combination is allowed; rendererSaysTheSame is false where the
    // page's words differ, and then the renderer is not checked.
    struct Case {
        std::vector<Setting> settings;
        std::string refusal;
        bool rendererSaysTheSame = true;
    };
    const std::vector<Case> cases = {
        { { { "white-light", "50" }, { "wavelengths", "633,532,450" } },
            "white-light replaces the three lights: leave out wavelengths" },
        { { { "white-light", "50" }, { "marks", "1" } },
            "the theory marks are those of the three lights: leave out white-light" },
        { { { "full-range", "1" }, { "aperture", "rectangle" } },
            "full-range changes only circles (their rings beyond the designed J1 limit): leave it out for slits "
            "and rectangles",
            false },
        { { { "shape", "hexagon:120" }, { "no-lens", "1" } },
            "shape is drawn in the far field, with the lens: leave out no-lens" },
        { { { "shape", "circle:50" }, { "marks", "1" } },
            "the theory marks are those of the designed apertures, not of shape: leave out marks", false },
        { { { "no-lens", "1" }, { "true-colour", "1" } },
            "no-lens paints the three lights as designed (at any wavelengths): leave out white-light, true-colour and "
            "physical-brightness" },
        { { { "no-lens", "1" }, { "aperture", "circle" }, { "full-range", "1" } },
            "no-lens computes every circle over the whole picture with an exact J1 already: leave out full-range" },
        { { { "filter", "iris:1" } }, "filter stands between the lenses that make the image: give image=1 too", false },
        { { { "image", "1" }, { "no-lens", "1" } },
            "the image needs the lens that draws the pattern in its focal plane: leave out no-lens", false },
        { { { "mask-width", "300" } }, "mask-width is the width of a mask: choose a PNG or BMP mask picture", false },
        { { { "image", "1" }, { "filter", "orders:0,1" }, { "distance", "0.5" } }, "" },
        { { { "full-range", "1" }, { "aperture", "circle" }, { "white-light", "50" } }, "" },
        { { { "wavelengths", "700,550,400" }, { "marks", "1" }, { "true-colour", "1" } }, "" },
    };
    // Each setting on its own must be accepted; the refusal comes only from PageSettingsRefusal,
    // which looks at the whole page together with the state it produced.
    for (const Case &c : cases) {
        render::RenderOptions page;
        for (const auto &[name, value] : c.settings)
            ASSERT_EQ(web::SetPageSetting(page, name, value), "") << name;
        // The options are applied first because PageSettingsRefusal also reads the resulting
        // state.
        SimulationState state = startState();
        render::ApplyRenderOptions(page, state);
        EXPECT_EQ(web::PageSettingsRefusal(page, state), c.refusal);
        // The renderer's words are the same, with its dashes.
        if (c.refusal.empty() || !c.rendererSaysTheSame)
            continue;
        try {
            render::ParseRenderOptions(commandLine(c.settings));
            ADD_FAILURE() << "the renderer took " << c.refusal;
        } catch (const render::UsageError &error) {
            std::string words = error.what();
            // Each search starts again from the beginning after an erase, so every "--" is
            // removed; "--white-light replaces the three lights: leave out --wavelengths" then
            // reads as the page's words.
            for (auto dashes = words.find("--"); dashes != std::string::npos; dashes = words.find("--"))
                words.erase(dashes, 2);
            EXPECT_EQ(words, c.refusal);
        }
    }
}

} // namespace
} // namespace ondix
