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
    std::vector<std::string> arguments;
    for (const auto &[name, value] : settings) {
        const bool isSwitch = name == "big" || name == "noise-filter" || name == "marks" || name == "ruler";
        if (!isSwitch)
            arguments.push_back("--" + name + "=" + value);
        else if (value != "0")
            arguments.push_back("--" + name);
    }
    arguments.push_back("-o");
    arguments.push_back("out.png");
    return arguments;
}

SimulationState startState()
{
    SimulationState state;
    InitialiseState(state, StartupLayout {});
    return state;
}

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

struct SameSettings {
    const char *name;
    std::vector<Setting> settings;
};

class PageSettingsMatchRenderer : public testing::TestWithParam<SameSettings> { };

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

    expectSameSimulation(pageState, rendererState);
    EXPECT_EQ(page.bigSize, options.bigSize);
    EXPECT_EQ(page.marks, options.marks);
    EXPECT_EQ(page.ruler, options.ruler);
    EXPECT_EQ(page.displayGamma, options.displayGamma);
}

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
        SameSettings { "GammaOfOne", { { "gamma", "1" }, { "red", "100" } } }),
    [](const testing::TestParamInfo<SameSettings> &info) { return std::string(info.param.name); });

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
    page.redPercent = 42;
    page.sectionX = -7;
    const render::RenderOptions before = page;
    const std::string message = web::SetPageSetting(page, name, value);
    EXPECT_TRUE(page == before) << "a refused value leaves the settings as they were";

    try {
        render::ParseRenderOptions(commandLine({ GetParam().setting }));
        FAIL() << "the renderer took " << name << "=" << value;
    } catch (const render::UsageError &error) {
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
        RefusedSetting { "GammaNotANumber", { "gamma", "nan" } }),
    [](const testing::TestParamInfo<RefusedSetting> &info) { return std::string(info.param.name); });

TEST(PageSettings, RefusesWhatOnlyTheAddressCanGive)
{
    render::RenderOptions page;
    // The renderer's options of files, chosen light and the bench are none of the page's settings.
    EXPECT_EQ(web::SetPageSetting(page, "o", "out.png"), "unknown setting \"o\"");
    EXPECT_EQ(web::SetPageSetting(page, "wavelengths", "633,532,450"), "unknown setting \"wavelengths\"");
    EXPECT_EQ(web::SetPageSetting(page, "no-lens", "1"), "unknown setting \"no-lens\"");
    EXPECT_TRUE(page == render::RenderOptions {});
    EXPECT_EQ(web::SetPageSetting(page, "Red", "100"), "unknown setting \"Red\"");
    EXPECT_EQ(web::SetPageSetting(page, "big", "yes"), "big takes 1 (on) or 0 (off), not \"yes\"");
    EXPECT_EQ(web::SetPageSetting(page, "red", ""), "red needs a whole number, not \"\"");
    EXPECT_EQ(web::SetPageSetting(page, "big", ""), "");
    EXPECT_TRUE(page.bigSize);
}

} // namespace
} // namespace ondix
