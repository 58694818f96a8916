#include "PageSettings.h"

#include <algorithm>
#include <array>

namespace ondix::web {
namespace {

// The renderer's options the page offers: the picture, its teaching aids, its graphs, the chosen light and
// the picture's resolution (a finer picture for a screen with several device pixels per CSS pixel). The
// others write files or set the bench, which the page does not show yet.
constexpr std::array<std::string_view, 29> kPageSettings = { "aperture", "nhor", "nver", "dhor", "dver", "Dhor", "Dver",
    "red", "green", "blue", "magnification", "exposure", "type", "noise-filter", "big", "curves", "section", "scale",
    "gamma", "marks", "ruler", "wavelengths", "true-colour", "white-light", "physical-brightness", "full-range",
    "auto-exposure", "exposure-stops", "resolution" };

bool isPageSetting(std::string_view name)
{
    return std::find(kPageSettings.begin(), kPageSettings.end(), name) != kPageSettings.end();
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string setSwitch(std::string_view name, std::string_view text, bool &value)
{
    if (text.empty() || text == "1" || text == "0") {
        value = text != "0";
        return {};
    }
    return std::string(name) + " takes 1 (on) or 0 (off), not " + quoted(text);
}

} // namespace

std::string SetPageSetting(render::RenderOptions &settings, std::string_view name, std::string_view value)
{
    if (isPageSetting(name)) {
        if (const auto toggle = render::OptionSwitches().find(name); toggle != render::OptionSwitches().end())
            return setSwitch(name, value, settings.*(toggle->second));
        if (const auto read = render::OptionsWithValue().find(name); read != render::OptionsWithValue().end())
            return read->second(name, value, settings);
    }
    return "unknown setting " + quoted(name);
}

std::string PageSettingsRefusal(const render::RenderOptions &settings, const SimulationState &state)
{
    if (settings.fullRange && state.ApertureKind != kCircle)
        return "full-range changes only circles (their rings beyond the designed J1 limit): leave it out for slits "
               "and rectangles";
    if (settings.whiteLightPercent && settings.wavelengthsNm)
        return "white-light replaces the three lights: leave out wavelengths";
    if (settings.whiteLightPercent && settings.marks)
        return "the theory marks are those of the three lights: leave out white-light";
    return {};
}

} // namespace ondix::web
