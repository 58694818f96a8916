#include "render/RenderOptions.h"

#include "engine/DisplayGamma.h"
#include "frame/Extensions.h"
#include "engine/Resolution.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

namespace ondix::render {
namespace {

// A pattern file stores every value as a 16-bit record, so the renderer accepts the same range: what a
// file can bring, the command line can bring too.
constexpr int kLargestValue = 65535;

int parseInteger(const std::string &option, const std::string &text, int lowest, int highest)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(option + " needs a whole number, not \"" + text + "\"");
    if (value < lowest || value > highest)
        throw UsageError(option + " must lie between " + std::to_string(lowest) + " and " + std::to_string(highest) +
                         ", not " + text);
    return value;
}

int parseChoice(const std::string &option, const std::string &text, const std::map<std::string, int> &choices)
{
    const auto found = choices.find(text);
    if (found != choices.end())
        return found->second;
    std::string names;
    for (const auto &[name, value] : choices)
        names += (names.empty() ? "" : ", ") + name;
    throw UsageError(option + " takes one of " + names + ", not \"" + text + "\"");
}

double parseGamma(const std::string &option, const std::string &text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(option + " needs a number such as 0.5, not \"" + text + "\"");
    if (!IsDisplayGammaInRange(value))
        throw UsageError(option + " must lie between 0.2 and 1, not " + text);
    return value;
}

double parseDistance(const std::string &option, const std::string &text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(option + " needs a distance in metres such as 0.5, not \"" + text + "\"");
    if (!BenchSettings::isDistanceInRange(value))
        throw UsageError(option + " must lie between 0.05 and 100 metres, not " + text);
    return value;
}

std::array<int, 3> parseWavelengths(const std::string &option, const std::string &text)
{
    std::array<int, 3> nanometres {};
    std::size_t start = 0;
    for (std::size_t light = 0; light < nanometres.size(); ++light) {
        const std::size_t comma = text.find(',', start);
        const bool last = light + 1 == nanometres.size();
        if (last != (comma == std::string::npos))
            throw UsageError(option + " needs three wavelengths R,G,B in nanometres, such as 633,532,450, not \"" +
                             text + "\"");
        nanometres[light] = parseInteger(option, text.substr(start, last ? std::string::npos : comma - start),
                                         LightOptions::kShortestWavelengthNm, LightOptions::kLongestWavelengthNm);
        start = comma + 1;
    }
    return nanometres;
}

void parseSection(const std::string &text, RenderOptions &options)
{
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        throw UsageError("--section needs X,Y in pixels from the centre, not \"" + text + "\"");
    options.sectionX = parseInteger("--section", text.substr(0, comma), -kLargestValue, kLargestValue);
    options.sectionY = parseInteger("--section", text.substr(comma + 1), -kLargestValue, kLargestValue);
}

using ValueHandler = std::function<void(const std::string &option, const std::string &value, RenderOptions &)>;

ValueHandler integerInto(std::optional<int> RenderOptions::*field, int lowest = 0, int highest = kLargestValue)
{
    return [=](const std::string &option, const std::string &value, RenderOptions &options) {
        options.*field = parseInteger(option, value, lowest, highest);
    };
}

ValueHandler textInto(std::optional<std::string> RenderOptions::*field)
{
    return [=](const std::string &, const std::string &value, RenderOptions &options) { options.*field = value; };
}

// The options that take a value, by the name the command line gives them ("-o", "--red").
const std::map<std::string, ValueHandler> &optionsWithValue()
{
    static const std::map<std::string, ValueHandler> handlers = {
        {"-o", textInto(&RenderOptions::output)},
        {"--aperture",
         [](const std::string &option, const std::string &value, RenderOptions &options) {
             options.apertureKind =
                 parseChoice(option, value, {{"slit", kSlit}, {"circle", kCircle}, {"rectangle", kRectangle}});
         }},
        {"--nhor", integerInto(&RenderOptions::nhor)},
        {"--nver", integerInto(&RenderOptions::nver)},
        {"--dhor", integerInto(&RenderOptions::dhorMicrometres)},
        {"--dver", integerInto(&RenderOptions::dverMicrometres)},
        {"--Dhor", integerInto(&RenderOptions::DhorMicrometres)},
        {"--Dver", integerInto(&RenderOptions::DverMicrometres)},
        {"--red", integerInto(&RenderOptions::redPercent)},
        {"--green", integerInto(&RenderOptions::greenPercent)},
        {"--blue", integerInto(&RenderOptions::bluePercent)},
        {"--magnification", integerInto(&RenderOptions::magnification)},
        {"--exposure", integerInto(&RenderOptions::exposureTime)},
        {"--type",
         [](const std::string &option, const std::string &value, RenderOptions &options) {
             options.patternKind = parseChoice(option, value, {{"photo", kPhoto}, {"dot", kDot}});
         }},
        {"--curves",
         [](const std::string &option, const std::string &value, RenderOptions &options) {
             options.graphKind =
                 parseChoice(option, value, {{"intensity", 0}, {"form", 1}, {"grating", 2}, {"average", 4}});
         }},
        {"--section", [](const std::string &, const std::string &value, RenderOptions &options) {
             parseSection(value, options);
         }},
        {"--scale",
         [](const std::string &option, const std::string &value, RenderOptions &options) {
             options.graphScalePercent = parseChoice(option, value, {{"100", 100}, {"10", 10}});
         }},
        {"--csv", textInto(&RenderOptions::csvFile)},
        {"--graphs", textInto(&RenderOptions::graphsPrefix)},
        {"--gamma", [](const std::string &option, const std::string &value, RenderOptions &options) {
             options.displayGamma = parseGamma(option, value);
         }},
        {"--distance", [](const std::string &option, const std::string &value, RenderOptions &options) {
             options.screenDistance = parseDistance(option, value);
         }},
        {"--marks-csv", textInto(&RenderOptions::marksCsvFile)},
        {"--wavelengths",
         [](const std::string &option, const std::string &value, RenderOptions &options) {
             options.wavelengthsNm = parseWavelengths(option, value);
         }},
        {"--white-light", integerInto(&RenderOptions::whiteLightPercent, 0, 100)},
        {"--pdf", textInto(&RenderOptions::pdfFile)},
        {"--print-size",
         [](const std::string &option, const std::string &value, RenderOptions &options) {
             options.printSize = parseInteger(option, value, 1, 10);
         }},
        {"--save-bpe", textInto(&RenderOptions::patternFileOut)},
        {"--resolution",
         [](const std::string &option, const std::string &value, RenderOptions &options) {
             options.resolution = parseInteger(option, value, kDesignedResolution, kLargestResolution);
         }},
    };
    return handlers;
}

// The switches, which take no value.
const std::map<std::string, bool RenderOptions::*> &switches()
{
    static const std::map<std::string, bool RenderOptions::*> fields = {
        { "--big", &RenderOptions::bigSize },
        { "--noise-filter", &RenderOptions::noiseFilter },
        { "--marks", &RenderOptions::marks },
        { "--ruler", &RenderOptions::ruler },
        { "--true-colour", &RenderOptions::trueColour },
        { "--physical-brightness", &RenderOptions::physicalBrightness },
        { "--full-range", &RenderOptions::fullRange },
        { "--no-lens", &RenderOptions::noLens },
    };
    return fields;
}

QString bareName(const std::string &option)
{
    return QString::fromStdString(option.substr(option.find_first_not_of('-')));
}

std::string toText(const QString &text)
{
    return QFile::encodeName(text).toStdString();
}

QCommandLineParser &describeOptions(QCommandLineParser &parser)
{
    // "--red=100", "--red 100", "-o OUT" and "--" (everything after it is a file name) as people expect.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList { QStringLiteral("h"), QStringLiteral("help") }));
    for (const auto &[option, handler] : optionsWithValue())
        parser.addOption(QCommandLineOption(bareName(option), QString(), QStringLiteral("value")));
    for (const auto &[option, field] : switches())
        parser.addOption(QCommandLineOption(bareName(option)));
    return parser;
}

// The option whose value is missing: the last argument before any "--", when it names an option that takes
// a value and gives none with "=".
std::string optionWithoutValue(const std::vector<std::string> &arguments)
{
    const auto end = std::find(arguments.begin(), arguments.end(), "--");
    if (end == arguments.begin())
        return {};
    const std::string &last = *(end - 1);
    return optionsWithValue().count(last) != 0 ? last : std::string();
}

[[noreturn]] void refuse(const QCommandLineParser &parser, const std::vector<std::string> &arguments)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        throw UsageError("unknown option \"" + std::string(name.size() == 1 ? "-" : "--") + toText(name) + "\"");
    }
    if (const std::string option = optionWithoutValue(arguments); !option.empty())
        throw UsageError(option + " needs a value");
    throw UsageError(toText(parser.errorText()));
}

bool asksForOutput(const RenderOptions &options)
{
    return options.output || options.csvFile || options.graphsPrefix || options.marksCsvFile || options.pdfFile
        || options.patternFileOut;
}

void checkConsistency(const RenderOptions &options)
{
    if (options.help)
        return;
    if (!asksForOutput(options))
        throw UsageError("nothing to write: give -o OUT (or --csv, --graphs, --marks-csv, --pdf, --save-bpe)");
    if ((options.csvFile || options.graphsPrefix) && !options.graphKind)
        throw UsageError("--csv and --graphs need --curves to say which graph to draw");
    if (options.graphKind && options.noLens)
        throw UsageError("--curves draws the far-field curves, which a screen without a lens does not show: "
                         "leave out --no-lens or --curves");
    if (options.noLens && (options.whiteLightPercent || options.trueColour || options.physicalBrightness))
        throw UsageError("--no-lens paints the three lights as designed (at any --wavelengths): leave out "
                         "--white-light, --true-colour and --physical-brightness");
    if ((options.csvFile || options.graphsPrefix || options.pdfFile) && options.bigSize)
        throw UsageError("graphs and printing work on the normal-size picture: leave out --big");
    if (options.whiteLightPercent && options.wavelengthsNm)
        throw UsageError("--white-light replaces the three lights: leave out --wavelengths");
    if (options.whiteLightPercent && (options.graphKind || options.marks || options.marksCsvFile))
        throw UsageError("the graphs and the theory marks are those of the three lights: leave out --white-light");
}

} // namespace

RenderOptions ParseRenderOptions(const std::vector<std::string> &arguments)
{
    QStringList line = { QStringLiteral("ondix-render") };
    for (const std::string &argument : arguments)
        line << QFile::decodeName(QByteArray::fromStdString(argument));
    QCommandLineParser parser;
    if (!describeOptions(parser).parse(line))
        refuse(parser, arguments);

    RenderOptions options;
    options.help = parser.isSet(QStringLiteral("help"));
    for (const auto &[option, field] : switches())
        options.*field = parser.isSet(bareName(option));
    for (const auto &[option, handler] : optionsWithValue()) {
        if (parser.isSet(bareName(option)))
            handler(option, toText(parser.value(bareName(option))), options);
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        throw UsageError("only one pattern file can be given, not also \"" + toText(files.at(1)) + "\"");
    if (!files.isEmpty())
        options.patternFile = toText(files.constFirst());
    checkConsistency(options);
    return options;
}

void ApplyRenderOptions(const RenderOptions &options, SimulationState &state)
{
    const auto set = [](const std::optional<int> &value, auto &field) {
        if (value)
            field = *value;
    };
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
    if (options.magnification) {
        state.Magnification = *options.magnification;
        state.PixelsPerMetre = PixelsPerMetreFor(state.Magnification);
    }
    if (options.patternKind)
        state.PatternKind = static_cast<std::uint8_t>(*options.patternKind);
    if (options.noiseFilter)
        state.NoiseFilter = 1;

    set(options.graphKind, state.GraphKind);
    state.SectionX = options.sectionX;
    state.SectionY = options.sectionY;
    state.GraphScalePercent = options.graphScalePercent;
    state.RedGraphOn = state.RedPercent > 0 ? 1 : -1;
    state.GreenGraphOn = state.GreenPercent > 0 ? 1 : -1;
    state.BlueGraphOn = state.BluePercent > 0 ? 1 : -1;
    if (options.wavelengthsNm)
        ApplyWavelengths(state, LightOptionsOf(options));
}

LightOptions LightOptionsOf(const RenderOptions &options)
{
    LightOptions light;
    if (options.wavelengthsNm)
        light.wavelengthNm = *options.wavelengthsNm;
    light.trueColour = options.trueColour;
    if (options.whiteLightPercent) {
        light.whiteLight = true;
        light.whiteLightPercent = *options.whiteLightPercent;
    }
    light.physicalBrightness = options.physicalBrightness;
    light.fullRange = options.fullRange;
    return light;
}

std::string RenderUsage()
{
    return R"(Usage: ondix-render [PATTERN.BPE] [options] -o OUT

Makes one Fraunhofer diffraction pattern, as the pattern window's MAKE command would, and writes it as a
picture. The parameters start from the program's start-up values (one slit of 100 um, magnification 3,
exposure 3, PHOTO, and all three lights at 0 %, which gives a dark picture), then take the thirteen values
of PATTERN.BPE if one is given, then the options below.

Example: ondix-render --aperture circle --nhor 2 --nver 2 --red 100 --green 50 -o circles.png

Output
  -o OUT                 the pattern picture; BMP, PNG or PPM by the extension of OUT
  --big                  the big picture (470 x 416) instead of the normal one (336 x 297)
  --resolution N         compute the picture N times wider and higher, 1 to 8 (default 1): the same angles
                         N times sharper, for posters, slides and print (--pdf, --marks and --marks-csv
                         follow it); a DOT picture keeps its grain, each dot N x N pixels

Apertures
  --aperture KIND        slit, rectangle or circle
  --nhor N, --nver N     number of apertures across and down (the window offers 1 to 5)
  --dhor UM, --dver UM   width and height of one aperture in micrometres (the circle's diameter is dhor)
  --Dhor UM, --Dver UM   distance of neighbouring aperture centres in micrometres

Light and picture
  --red P, --green P, --blue P
                         intensity of the 800 nm, 500 nm and 400 nm light in percent (0 to 100)
                         (other wavelengths with --wavelengths)
  --magnification M      magnification of the picture (1 to 10)
  --exposure T           relative exposure time (1 to 10)
  --type TYPE            photo (continuous colour) or dot (grain of coloured dots)
  --noise-filter         leave out the background noise of DOT rectangles and circles
  --gamma G              show faint light brighter (display only): every channel value c of the picture
                         becomes 255 x (c / 255)^G, G from 0.2 to 1 (1: as computed); the printed page
                         names it in an extra caption line

Chosen light (all off unless given)
  --wavelengths R,G,B    the wavelengths of the red, green and blue lights in whole nanometres, 380 to 800
                         (designed: 800,500,400); the pattern, --curves, --csv, --marks and --marks-csv
                         follow them
  --true-colour          paint each light in the colour a person sees (CIE 1931 2 degree observer, sRGB);
                         light outside 380-780 nm is invisible and painted black
  --white-light P        replace the three lights by white light of P percent (0 to 100): 81 wavelengths
                         from 380 to 780 nm at equal power, each in its true colour; not with --wavelengths,
                         the graphs or the marks
  --physical-brightness  centre intensity as a detector sees it: (apertures x area)^2 / wavelength^2, the
                         same rule for every kind, so two holes are four times as bright (a slit counts as
                         a strip 100 um long)
  --full-range           draw circles beyond the designed limit (J1 argument 16.1) with an accurate J1
  The printed page names each of these that is on in an extra caption line.

Bench (a screen at another distance, with or without a lens)
  --distance M           the screen's distance from the apertures in metres, 0.05 to 100 (default 1); with
                         the lens the picture is the far-field pattern in the focal plane of a lens of that
                         focal length, on the same pixel scale
  --no-lens              take the lens away: the picture is the light that arrives on the screen at that
                         distance, the near field when W^2/(lambda z) of the apertures is not small; the
                         printed page names the bench in an extra caption line

Cross-section graphs (normal size only)
  --curves KIND          intensity, form, grating or average
  --section X,Y          the section point in pixels from the pattern centre (default 0,0)
  --scale S              100 (whole curve) or 10 (the weak parts magnified ten times)
  --csv FILE             the plotted values, one row per sample:
                         axis,distance,red,green,blue,average
  --graphs PREFIX        the graph pictures PREFIX-x.png and PREFIX-y.png

Theory
  --marks                draw, over the picture, where textbook optics puts the features of every lit colour,
                         in that colour and labelled with their order m: short ticks at the edges for dark
                         fringes, long ones for principal maxima (crossed when the order is missing), circles
                         for dark rings
  --marks-csv FILE       where textbook optics puts the dark fringes and rings and the principal maxima of
                         every lit colour inside the picture (normal, or big with --big), one row each:
                         colour,wavelength_nm,feature,order,axis,pixels,millimetres
                         (feature dark, bright or missing; axis x, y or r; distances from the centre)
  --ruler                draw a millimetre ruler of the observation plane along the top and left edges of
                         the picture, labelled with the distance from the centre; the printed page names
                         the marks and the ruler in extra caption lines

Printing and saving
  --pdf FILE             a one-page PDF with the picture and its caption, as "Print" lays it out
  --print-size S         size of the printed picture, 1 to 10 (default 8)
  --save-bpe FILE        the pattern file of the resulting settings

  -h, --help             this text

An option's value follows it as the next argument or after "=" (--red=100); every argument after "--" is
taken as the pattern file, even one that begins with "-".

Numbers are whole numbers from 0 to 65535, the range a pattern file can hold, except the gamma and the
distance, which are written with a decimal point (0.5). On a bad argument or an unreadable pattern file ondix-render says why on standard error, writes nothing and exits with status 2.
)";
}

} // namespace ondix::render
