#include "PageSettings.h"

#include "engine/DisplayGamma.h"

#include <charconv>
#include <functional>
#include <map>

namespace ondix::web {
namespace {

// The renderer takes the range a pattern file can hold (16-bit records); so does the page, so that every
// link a renderer command line can be turned into gives the same picture.
constexpr int kLargestValue = 65535;

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Each reader stores the value it read and returns an empty text, or returns what is wrong with the text.
// (The page is built without exceptions, which would make the module larger and slower.)
std::string parseInteger(std::string_view name, std::string_view text, int lowest, int highest, int &value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::string(name) + " needs a whole number, not " + quoted(text);
    if (value < lowest || value > highest)
        return std::string(name) + " must lie between " + std::to_string(lowest) + " and " + std::to_string(highest)
            + ", not " + std::string(text);
    return {};
}

using Choices = std::map<std::string, int, std::less<>>;

std::string parseChoice(std::string_view name, std::string_view text, const Choices &choices, int &value)
{
    const auto found = choices.find(text);
    if (found != choices.end()) {
        value = found->second;
        return {};
    }
    std::string names;
    for (const auto &[choice, number] : choices)
        names += (names.empty() ? "" : ", ") + choice;
    return std::string(name) + " takes one of " + names + ", not " + quoted(text);
}

std::string parseSwitch(std::string_view name, std::string_view text, bool &value)
{
    if (text.empty() || text == "1" || text == "0") {
        value = text != "0";
        return {};
    }
    return std::string(name) + " takes 1 (on) or 0 (off), not " + quoted(text);
}

std::string parseGamma(std::string_view name, std::string_view text, double &value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::string(name) + " needs a number such as 0.5, not " + quoted(text);
    if (!IsDisplayGammaInRange(value))
        return std::string(name) + " must lie between 0.2 and 1, not " + std::string(text);
    return {};
}

std::string parseSection(std::string_view name, std::string_view text, PageSettings &settings)
{
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::string(name) + " needs X,Y in pixels from the centre, not " + quoted(text);
    std::string error = parseInteger(name, text.substr(0, comma), -kLargestValue, kLargestValue, settings.sectionX);
    if (error.empty())
        error = parseInteger(name, text.substr(comma + 1), -kLargestValue, kLargestValue, settings.sectionY);
    return error;
}

using Handler = std::function<std::string(std::string_view name, std::string_view value, PageSettings &)>;

Handler integerInto(std::optional<int> PageSettings::*field)
{
    return [=](std::string_view name, std::string_view value, PageSettings &settings) {
        int number = 0;
        std::string error = parseInteger(name, value, 0, kLargestValue, number);
        settings.*field = number;
        return error;
    };
}

Handler choiceInto(std::optional<int> PageSettings::*field, Choices choices)
{
    return [=](std::string_view name, std::string_view value, PageSettings &settings) {
        int number = 0;
        std::string error = parseChoice(name, value, choices, number);
        settings.*field = number;
        return error;
    };
}

Handler switchInto(bool PageSettings::*field)
{
    return [=](std::string_view name, std::string_view value, PageSettings &settings) {
        return parseSwitch(name, value, settings.*field);
    };
}

const std::map<std::string, Handler, std::less<>> &handlers()
{
    static const std::map<std::string, Handler, std::less<>> byName = {
        { "aperture",
            choiceInto(&PageSettings::apertureKind,
                { { "slit", kSlit }, { "circle", kCircle }, { "rectangle", kRectangle } }) },
        { "nhor", integerInto(&PageSettings::nhor) },
        { "nver", integerInto(&PageSettings::nver) },
        { "dhor", integerInto(&PageSettings::dhorMicrometres) },
        { "dver", integerInto(&PageSettings::dverMicrometres) },
        { "Dhor", integerInto(&PageSettings::DhorMicrometres) },
        { "Dver", integerInto(&PageSettings::DverMicrometres) },
        { "red", integerInto(&PageSettings::redPercent) },
        { "green", integerInto(&PageSettings::greenPercent) },
        { "blue", integerInto(&PageSettings::bluePercent) },
        { "magnification", integerInto(&PageSettings::magnification) },
        { "exposure", integerInto(&PageSettings::exposureTime) },
        { "type", choiceInto(&PageSettings::patternKind, { { "photo", kPhoto }, { "dot", kDot } }) },
        { "noise-filter", switchInto(&PageSettings::noiseFilter) },
        { "big", switchInto(&PageSettings::bigSize) },
        { "curves",
            choiceInto(
                &PageSettings::graphKind, { { "intensity", 0 }, { "form", 1 }, { "grating", 2 }, { "average", 4 } }) },
        { "section", parseSection },
        { "scale",
            [](std::string_view name, std::string_view value, PageSettings &settings) {
                return parseChoice(name, value, { { "100", 100 }, { "10", 10 } }, settings.graphScalePercent);
            } },
        { "gamma",
            [](std::string_view name, std::string_view value, PageSettings &settings) {
                double gamma = 0.0;
                std::string error = parseGamma(name, value, gamma);
                settings.displayGamma = gamma;
                return error;
            } },
        { "marks", switchInto(&PageSettings::marks) },
        { "ruler", switchInto(&PageSettings::ruler) },
    };
    return byName;
}

} // namespace

std::string SetPageSetting(PageSettings &settings, std::string_view name, std::string_view value)
{
    const auto found = handlers().find(name);
    if (found == handlers().end())
        return "unknown setting " + quoted(name);
    // A refused value leaves every setting as it was.
    PageSettings changed = settings;
    std::string error = found->second(name, value, changed);
    if (error.empty())
        settings = changed;
    return error;
}

void ApplyPageSettings(const PageSettings &settings, SimulationState &state)
{
    const auto set = [](const std::optional<int> &value, auto &field) {
        if (value)
            field = *value;
    };
    const auto setLength = [](const std::optional<int> &micrometres, Real6 &field) {
        if (micrometres)
            field = *micrometres / 1000000.0;
    };
    set(settings.apertureKind, state.ApertureKind);
    set(settings.nhor, state.Nhor);
    set(settings.nver, state.Nver);
    setLength(settings.dhorMicrometres, state.dhor);
    setLength(settings.dverMicrometres, state.dver);
    setLength(settings.DhorMicrometres, state.Dhor);
    setLength(settings.DverMicrometres, state.Dver);
    set(settings.redPercent, state.RedPercent);
    set(settings.greenPercent, state.GreenPercent);
    set(settings.bluePercent, state.BluePercent);
    set(settings.exposureTime, state.ExposureTime);
    if (settings.magnification) {
        state.Magnification = *settings.magnification;
        state.PixelsPerMetre = PixelsPerMetreFor(state.Magnification);
    }
    if (settings.patternKind)
        state.PatternKind = static_cast<std::uint8_t>(*settings.patternKind);
    if (settings.noiseFilter)
        state.NoiseFilter = 1;

    set(settings.graphKind, state.GraphKind);
    state.SectionX = settings.sectionX;
    state.SectionY = settings.sectionY;
    state.GraphScalePercent = settings.graphScalePercent;
    state.RedGraphOn = state.RedPercent > 0 ? 1 : -1;
    state.GreenGraphOn = state.GreenPercent > 0 ? 1 : -1;
    state.BlueGraphOn = state.BluePercent > 0 ? 1 : -1;
}

TeachingAids TeachingAidsOf(const PageSettings &settings)
{
    TeachingAids aids;
    aids.displayGamma = settings.displayGamma.value_or(1.0);
    aids.theoryMarks = settings.marks;
    aids.ruler = settings.ruler;
    return aids;
}

} // namespace ondix::web
