/*
 * Turns option names and their value texts into a RenderOptions record, then carries that record
 * into the simulation state and the light, shape and teaching-aid settings. Each option that takes
 * a value maps, in OptionsWithValue, to a reader that into() builds from a parse function. The
 * parse function checks syntax and range into a local value, and into() stores that value in the
 * record's field only when no refusal text comes back. Switches map straight to bool fields.
 * ApplyRenderOptions and the *Of functions read the finished record.
 */
#include "render/options/Options.h"

#include "engine/DisplayGamma.h"
#include "engine/Resolution.h"
#include "engine/shapes/ShapeLibrary.h"
#include "pattern_window/ExtensionsFile.h"
#include "engine/imaging/ImageFilter.h"

#include <charconv>
#include <cstddef>
#include <tuple>
#include <utility>

namespace ondix::render {
namespace {

// A pattern file stores every value as a 16-bit record, so the options take the same range: what a file can
// bring, the command line and the page's address can bring too.
constexpr int kLargestValue = 65535;

// Quoting shows where the value starts and ends, so an empty or spaced value still shows in the
// message.
std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Each reader below stores what it read in `value` and returns an empty text, or returns what is wrong.

std::string parseInteger(std::string_view name, std::string_view text, int lowest, int highest, int &value)
{
    // from_chars takes a leading minus but no plus or spaces. The end check refuses trailing text,
    // so "12px" fails, and a number beyond int such as "99999999999" fails through the error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::string(name) + " needs a whole number, not " + quoted(text);
    // Both bounds are inclusive: within 0..65535, "65535" is taken and "65536" gets the range
    // message, which shows the text without quotes.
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
    // The refusal lists the choices in the map's key order, not the order they were written in, so
    // the aperture's choices read "circle, rectangle, slit".
    std::string names;
    for (const auto &[choice, number] : choices)
        names += (names.empty() ? "" : ", ") + choice;
    return std::string(name) + " takes one of " + names + ", not " + quoted(text);
}

// A decimal number written with a point ("0.5") and nothing after it.
bool parseDecimal(std::string_view text, double &value)
{
    // In its general format, from_chars for a double also takes an exponent such as "5e-1". It
    // refuses a leading plus, spaces and trailing text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The gamma, distance, stops and mask-width readers share this shape: first a decimal syntax
// check, then a range test from the engine, each with its own refusal.
std::string parseGamma(std::string_view name, std::string_view text, double &value)
{
    if (!parseDecimal(text, value))
        return std::string(name) + " needs a number such as 0.5, not " + quoted(text);
    if (!IsDisplayGammaInRange(value))
        return std::string(name) + " must lie between 0.2 and 1, not " + std::string(text);
    return {};
}

std::string parseDistance(std::string_view name, std::string_view text, double &value)
{
    if (!parseDecimal(text, value))
        return std::string(name) + " needs a distance in metres such as 0.5, not " + quoted(text);
    if (!BenchSettings::isDistanceInRange(value))
        return std::string(name) + " must lie between 0.05 and 100 metres, not " + std::string(text);
    return {};
}

std::string parseStops(std::string_view name, std::string_view text, double &value)
{
    if (!parseDecimal(text, value))
        return std::string(name) + " needs a number of stops such as 2 or -3.5, not " + quoted(text);
    if (!IsExposureStopsInRange(value))
        return std::string(name) + " must lie between -30 and 30 stops, not " + std::string(text);
    return {};
}

std::string parseShape(std::string_view name, std::string_view text, std::string &value)
{
    // The text is parsed only to check it; the record keeps the text as given, not the parsed
    // shape.
    if (const ShapeParse parse = ParseShapeText(text); !parse.shape)
        return std::string(name) + ": " + parse.error;
    value = text;
    return {};
}

std::string parseFilter(std::string_view name, std::string_view text, std::string &value)
{
    // As with the shape, only the checked text is kept, but this refusal also names the text ahead
    // of the parser's error.
    const FilterParse parse = ParseFilterText(text);
    if (!parse.filter)
        return std::string(name) + " " + std::string(text) + ": " + parse.error;
    value = text;
    return {};
}

std::string parseMaskWidth(std::string_view name, std::string_view text, double &value)
{
    if (!parseDecimal(text, value))
        return std::string(name) + " needs the mask's width on the aperture plane in micrometres, such as 250, not "
            + quoted(text);
    if (!IsMaskWidthInRange(value))
        return std::string(name) + " must lie between 1 and 50000 micrometres, not " + std::string(text);
    return {};
}

std::string parseWavelengths(std::string_view name, std::string_view text, std::array<int, 3> &nanometres)
{
    std::size_t start = 0;
    for (std::size_t light = 0; light < nanometres.size(); ++light) {
        const std::size_t comma = text.find(',', start);
        const bool last = light + 1 == nanometres.size();
        // The first two fields must each end at a comma and the third must have none. "633,532"
        // fails at the second field, which finds no comma. "633,532,450,1" fails at the third,
        // which still finds one.
        if (last != (comma == std::string_view::npos))
            return std::string(name) + " needs three wavelengths R,G,B in nanometres, such as 633,532,450, not "
                + quoted(text);
        // The last field runs to the end of the text. An empty field, as in "633,,450", reaches
        // parseInteger and is refused there.
        const std::string_view wavelength = text.substr(start, last ? std::string_view::npos : comma - start);
        // The first field that fails ends the read. The array is into()'s local value, so a partly
        // filled array never reaches the options.
        std::string refusal = parseInteger(name, wavelength, LightOptions::kShortestWavelengthNm,
            LightOptions::kLongestWavelengthNm, nanometres[light]);
        if (!refusal.empty())
            return refusal;
        start = comma + 1;
    }
    return {};
}

std::string parseSection(std::string_view name, std::string_view text, std::pair<int, int> &point)
{
    // Only the first comma splits the text: "12,-7" gives (12, −7), while "12,7,3" sends "7,3" to
    // parseInteger, which refuses it.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::string(name) + " needs X,Y in pixels from the centre, not " + quoted(text);
    std::string refusal = parseInteger(name, text.substr(0, comma), -kLargestValue, kLargestValue, point.first);
    // Y is read only once X was taken, so the refusal names the first bad half.
    if (refusal.empty())
        refusal = parseInteger(name, text.substr(comma + 1), -kLargestValue, kLargestValue, point.second);
    return refusal;
}

// The option's reader: what `read` makes of the text goes into the field, and nothing when it refuses.
template <class Value, class Field, class Read> OptionValueReader into(Field RenderOptions::*field, Read read)
{
    // The value is parsed into a default-built local and moved into the field only on success, so
    // a refusal leaves the options untouched. Value may differ from Field: an int goes into
    // std::optional<int>, or into a plain int such as graphScalePercent.
    return [=](std::string_view name, std::string_view text, RenderOptions &options) {
        Value value {};
        std::string refusal = read(name, text, value);
        if (refusal.empty())
            options.*field = std::move(value);
        return refusal;
    };
}

// By default a value runs from 0 to 65535; callers narrow this, as white-light does to 0..100 and
// print-size to 1..10.
template <class Field>
OptionValueReader integerInto(Field RenderOptions::*field, int lowest = 0, int highest = kLargestValue)
{
    return into<int>(field, [=](std::string_view name, std::string_view text, int &value) {
        return parseInteger(name, text, lowest, highest, value);
    });
}

template <class Field> OptionValueReader choiceInto(Field RenderOptions::*field, Choices choices)
{
    // The choices are moved into the closure, so each reader owns its own table.
    return into<int>(field, [choices = std::move(choices)](std::string_view name, std::string_view text, int &value) {
        return parseChoice(name, text, choices, value);
    });
}

OptionValueReader textInto(std::optional<std::string> RenderOptions::*field)
{
    // Any text is taken, an empty one included; nothing here checks that the file can be read or
    // written.
    return into<std::string>(field, [](std::string_view, std::string_view text, std::string &value) {
        value = text;
        return std::string();
    });
}

// The section point fills two fields, which into() cannot do because it writes one. Both
// coordinates are set together or neither is.
OptionValueReader sectionReader()
{
    return [](std::string_view name, std::string_view text, RenderOptions &options) {
        std::pair<int, int> point;
        std::string refusal = parseSection(name, text, point);
        if (refusal.empty())
            std::tie(options.sectionX, options.sectionY) = point;
        return refusal;
    };
}

} // namespace

const std::map<std::string, OptionValueReader, std::less<>> &OptionsWithValue()
{
    // The map is built on the first call and kept. The transparent comparator allows lookup by
    // string_view. Keys are case-sensitive, so "dhor" and "Dhor" are separate options.
    static const std::map<std::string, OptionValueReader, std::less<>> readers = {
        { "o", textInto(&RenderOptions::output) },
        { "aperture",
            choiceInto(&RenderOptions::apertureKind,
                { { "slit", kSlit }, { "circle", kCircle }, { "rectangle", kRectangle } }) },
        { "nhor", integerInto(&RenderOptions::nhor) },
        { "nver", integerInto(&RenderOptions::nver) },
        { "dhor", integerInto(&RenderOptions::dhorMicrometres) },
        { "dver", integerInto(&RenderOptions::dverMicrometres) },
        { "Dhor", integerInto(&RenderOptions::DhorMicrometres) },
        { "Dver", integerInto(&RenderOptions::DverMicrometres) },
        { "red", integerInto(&RenderOptions::redPercent) },
        { "green", integerInto(&RenderOptions::greenPercent) },
        { "blue", integerInto(&RenderOptions::bluePercent) },
        { "magnification", integerInto(&RenderOptions::magnification) },
        { "exposure", integerInto(&RenderOptions::exposureTime) },
        { "type", choiceInto(&RenderOptions::patternKind, { { "photo", kPhoto }, { "dot", kDot } }) },
        { "curves",
            choiceInto(
                &RenderOptions::graphKind, { { "intensity", 0 }, { "form", 1 }, { "grating", 2 }, { "average", 4 } }) },
        { "section", sectionReader() },
        { "scale", choiceInto(&RenderOptions::graphScalePercent, { { "100", 100 }, { "10", 10 } }) },
        { "csv", textInto(&RenderOptions::csvFile) },
        { "graphs", textInto(&RenderOptions::graphsPrefix) },
        { "gamma", into<double>(&RenderOptions::displayGamma, parseGamma) },
        { "distance", into<double>(&RenderOptions::screenDistance, parseDistance) },
        { "marks-csv", textInto(&RenderOptions::marksCsvFile) },
        { "wavelengths", into<std::array<int, 3>>(&RenderOptions::wavelengthsNm, parseWavelengths) },
        { "white-light", integerInto(&RenderOptions::whiteLightPercent, 0, 100) },
        { "exposure-stops", into<double>(&RenderOptions::exposureStops, parseStops) },
        { "pdf", textInto(&RenderOptions::pdfFile) },
        { "print-size", integerInto(&RenderOptions::printSize, 1, 10) },
        { "save-bpe", textInto(&RenderOptions::patternFileOut) },
        { "shape", into<std::string>(&RenderOptions::shapeText, parseShape) },
        { "mask", textInto(&RenderOptions::maskFile) },
        { "mask-width", into<double>(&RenderOptions::maskWidthMicrons, parseMaskWidth) },
        { "image", textInto(&RenderOptions::imageFile) },
        { "filter", into<std::string>(&RenderOptions::filterText, parseFilter) },
        { "resolution", integerInto(&RenderOptions::resolution, kDesignedResolution, kLargestResolution) },
    };
    return readers;
}

const std::map<std::string, bool RenderOptions::*, std::less<>> &OptionSwitches()
{
    // These follow the same lookup rules as the options with a value: built once, case-sensitive,
    // searchable by string_view.
    static const std::map<std::string, bool RenderOptions::*, std::less<>> fields = {
        { "big", &RenderOptions::bigSize },
        { "noise-filter", &RenderOptions::noiseFilter },
        { "marks", &RenderOptions::marks },
        { "ruler", &RenderOptions::ruler },
        { "true-colour", &RenderOptions::trueColour },
        { "physical-brightness", &RenderOptions::physicalBrightness },
        { "full-range", &RenderOptions::fullRange },
        { "auto-exposure", &RenderOptions::autoExposure },
        { "no-lens", &RenderOptions::noLens },
    };
    return fields;
}

void ApplyRenderOptions(const RenderOptions &options, SimulationState &state)
{
    // Only parameters that were given are copied, so unset ones keep what the start-up state or
    // the pattern file put there.
    const auto set = [](const std::optional<int> &value, auto &field) {
        if (value)
            field = *value;
    };
    // For example, --dhor 250 stores 250 / 1000000.0 = 0.00025 metres in state.dhor. The double
    // divisor avoids integer division.
    const auto setLength = [](const std::optional<int> &micrometres, Real6 &field) {
        if (micrometres)
            field = *micrometres / 1000000.0;
    };
    set(options.apertureKind, state.ApertureKind);
    set(options.nhor, state.Nhor);
    set(options.nver, state.Nver);
    setLength(options.dhorMicrometres, state.dhor);
    setLength(options.dverMicrometres, state.dver);
    setLength(options.DhorMicrometres, state.Dhor);
    setLength(options.DverMicrometres, state.Dver);
    set(options.redPercent, state.RedPercent);
    set(options.greenPercent, state.GreenPercent);
    set(options.bluePercent, state.BluePercent);
    set(options.exposureTime, state.ExposureTime);
    // PixelsPerMetre follows from the magnification, so the two change together. Setting only
    // Magnification would leave the old scale in place.
    if (options.magnification) {
        state.Magnification = *options.magnification;
        state.PixelsPerMetre = PixelsPerMetreFor(state.Magnification);
    }
    if (options.patternKind)
        state.PatternKind = static_cast<std::uint8_t>(*options.patternKind);
    // This switch can only turn the noise filter on; without it the state keeps its own setting.
    if (options.noiseFilter)
        state.NoiseFilter = 1;

    set(options.graphKind, state.GraphKind);
    // Unlike the optional parameters, the section point and the graph scale always overwrite the
    // state. Without --section or --scale they become (0, 0) and 100.
    state.SectionX = options.sectionX;
    state.SectionY = options.sectionY;
    state.GraphScalePercent = options.graphScalePercent;
    // A colour's curve is drawn when its light is on; white light lights all three channels of its picture.
    const bool whiteLight = options.whiteLightPercent.value_or(0) > 0;
    // These read the state's percentages after they were applied, so a colour lit only by the
    // pattern file also counts. Red 0 with --white-light 40 gives RedGraphOn 1; red 0 with
    // --white-light 0 or none gives −1.
    state.RedGraphOn = state.RedPercent > 0 || whiteLight ? 1 : -1;
    state.GreenGraphOn = state.GreenPercent > 0 || whiteLight ? 1 : -1;
    state.BlueGraphOn = state.BluePercent > 0 || whiteLight ? 1 : -1;
    // The state changes only when wavelengths were given, but ApplyWavelengths gets every light
    // option along with them.
    if (options.wavelengthsNm)
        ApplyWavelengths(state, LightOptionsOf(options));
}

LightOptions LightOptionsOf(const RenderOptions &options)
{
    LightOptions light;
    // Each field keeps LightOptions' default unless its option was given. Missing stops become 0,
    // a factor of 2^0 = 1.
    if (options.wavelengthsNm)
        light.wavelengthNm = *options.wavelengthsNm;
    light.trueColour = options.trueColour;
    // Any value given, 0 included, turns white light on; only the graph switches above need a
    // value above 0.
    if (options.whiteLightPercent) {
        light.whiteLight = true;
        light.whiteLightPercent = *options.whiteLightPercent;
    }
    light.physicalBrightness = options.physicalBrightness;
    light.fullRange = options.fullRange;
    light.autoExposure = options.autoExposure;
    light.exposureStops = options.exposureStops.value_or(0.0);
    return light;
}

ShapeSettings ShapeSettingsOf(const RenderOptions &options)
{
    ShapeSettings shape;
    // Either a shape text or a mask file turns the custom aperture on; when both are given, both
    // texts are passed on.
    shape.on = options.shapeText || options.maskFile;
    shape.text = options.shapeText.value_or(std::string());
    shape.maskFile = options.maskFile.value_or(std::string());
    shape.maskWidthMicrons = options.maskWidthMicrons.value_or(0.0);
    return shape;
}

TeachingAids TeachingAidsOf(const RenderOptions &options)
{
    TeachingAids aids;
    // With no gamma given the value is 1, and Round(255 × (c / 255)^1) leaves every channel as
    // computed.
    aids.displayGamma = options.displayGamma.value_or(1.0);
    aids.theoryMarks = options.marks;
    aids.ruler = options.ruler;
    return aids;
}

} // namespace ondix::render
