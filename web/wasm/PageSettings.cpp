#include "PageSettings.h"

#include <algorithm>
#include <array>

namespace ondix::web {
namespace {

// The renderer's options the page offers: the picture, its teaching aids and its graphs. The others write
// files or choose light and a bench that the page does not show.
constexpr std::array<std::string_view, 21> kPageSettings
    = { "aperture", "nhor", "nver", "dhor", "dver", "Dhor", "Dver", "red", "green", "blue", "magnification", "exposure",
          "type", "noise-filter", "big", "curves", "section", "scale", "gamma", "marks", "ruler" };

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

} // namespace ondix::web
