/*
 * Takes the web page's settings by name into the renderer's options, and explains why settings
 * that were each accepted cannot be used together. SetPageSetting handles "image" itself, then
 * accepts only names in the page's list. It sends switches to the renderer's switch table, which
 * holds a member pointer into the options, and other names to the renderer's value readers.
 * PageSettingsRefusal runs the shape checks, then the bench checks, then the light checks, and
 * returns the first refusal it meets. Each check returns an empty text when nothing conflicts.
 */
#include "PageSettings.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ondix::web {
namespace {

// The renderer's options the page offers: the picture, its teaching aids, its graphs, the chosen light, the
// picture's resolution (a finer picture for a screen with several device pixels per CSS pixel), the bench, any
// shape and the filter of the image. The others write files.
constexpr std::array<std::string_view, 34> kPageSettings = { "aperture", "nhor", "nver", "dhor", "dver", "Dhor", "Dver",
    "red", "green", "blue", "magnification", "exposure", "type", "noise-filter", "big", "curves", "section", "scale",
    "gamma", "marks", "ruler", "wavelengths", "true-colour", "white-light", "physical-brightness", "full-range",
    "auto-exposure", "exposure-stops", "resolution", "distance", "no-lens", "shape", "mask-width", "filter" };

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
    // An empty value counts as on: "" gives true because it is not "0", and "0" gives false. Any
    // other text, such as "yes", is refused and leaves value unchanged.
    if (text.empty() || text == "1" || text == "0") {
        value = text != "0";
        return {};
    }
    return std::string(name) + " takes 1 (on) or 0 (off), not " + quoted(text);
}

} // namespace

std::string SetPageSetting(render::RenderOptions &settings, std::string_view name, std::string_view value)
{
    if (name == "image") {
        bool shown = false;
        std::string refusal = setSwitch(name, value, shown);
        if (refusal.empty())
            settings.imageFile = shown ? std::optional<std::string>("page") : std::nullopt;
        return refusal;
    }
    // A name the renderer knows but the page does not list, such as one that writes a file, also
    // ends at "unknown setting".
    if (isPageSetting(name)) {
        // The switch table is searched first, so a name in both tables would be read as a switch.
        if (const auto toggle = render::OptionSwitches().find(name); toggle != render::OptionSwitches().end())
            return setSwitch(name, value, settings.*(toggle->second));
        if (const auto read = render::OptionsWithValue().find(name); read != render::OptionsWithValue().end())
            return read->second(name, value, settings);
    }
    return "unknown setting " + quoted(name);
}

namespace {

// A shape or a mask draws its far field, without graphs or theory marks.
std::string shapeRefusal(const render::RenderOptions &settings)
{
    // These first three checks settle the pairing of mask and mask-width. Only after them, when
    // exactly one of shape or mask is present, do the messages below name it.
    if (settings.shapeText && settings.maskFile)
        return "shape and mask together: give one of them";
    if (settings.maskFile && !settings.maskWidthMicrons)
        return "the mask needs mask-width, its width on the aperture plane in micrometres";
    if (settings.maskWidthMicrons && !settings.maskFile)
        return "mask-width is the width of a mask: choose a PNG or BMP mask picture";
    const std::string shape = settings.shapeText ? "shape" : "the mask";
    if (!settings.shapeText && !settings.maskFile)
        return {};
    if (settings.noLens)
        return shape + " is drawn in the far field, with the lens: leave out no-lens";
    if (settings.marks)
        return "the theory marks are those of the designed apertures, not of " + shape + ": leave out marks";
    return {};
}

// Without the lens the three lights are painted as designed; the image needs the lens.
std::string benchRefusal(const render::RenderOptions &settings)
{
    // This check comes before the no-lens test, so a filter without an image is refused even with
    // the lens.
    if (settings.filterText && !settings.imageFile)
        return "filter stands between the lenses that make the image: give image=1 too";
    if (!settings.noLens)
        return {};
    if (settings.imageFile)
        return "the image needs the lens that draws the pattern in its focal plane: leave out no-lens";
    if (settings.whiteLightPercent || settings.trueColour || settings.physicalBrightness)
        return "no-lens paints the three lights as designed (at any wavelengths): leave out white-light, "
               "true-colour and physical-brightness";
    if (settings.fullRange)
        return "no-lens computes every circle over the whole picture with an exact J1 already: leave out full-range";
    return {};
}

} // namespace

std::string PageSettingsRefusal(const render::RenderOptions &settings, const SimulationState &state)
{
    if (std::string refusal = shapeRefusal(settings); !refusal.empty())
        return refusal;
    if (std::string refusal = benchRefusal(settings); !refusal.empty())
        return refusal;
    // This check needs the state made from the settings, because only the aperture kind it holds
    // tells circles apart from slits and rectangles.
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
