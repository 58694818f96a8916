/*
 * Turns the program's arguments into a RenderOptions and refuses bad ones. describeOptions
 * registers every name from the OptionSwitches() and OptionsWithValue() tables with
 * QCommandLineParser, and ParseRenderOptions runs the parse. On a parse failure, refuse turns Qt's
 * complaint into a UsageError. On success, switches are copied into their fields, each value is
 * handed to its table reader, and the single positional argument becomes the pattern file.
 * checkConsistency then rejects combinations the renderer does not accept, and CheckRenderOptions
 * repeats those checks for options completed later. RenderUsage returns the help text, whose
 * layout carries meaning of its own.
 */
#include "render/RenderOptions.h"
#include "graphs/ShapeSection.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

#include <algorithm>

namespace ondix::render {
namespace {

// The command line names an option by one dash and a letter ("-o") or two dashes and a word ("--red").
std::string dashed(const std::string &name)
{
    // A single-letter name gets one dash and any longer name gets two: "o" gives "-o" and "red"
    // gives "--red". Messages and optionWithoutValue compare against exactly this form.
    return (name.size() == 1 ? "-" : "--") + name;
}

QString qtName(const std::string &name)
{
    // Option names are plain ASCII in the tables, so a direct conversion is enough here; argument
    // text goes through toText instead.
    return QString::fromStdString(name);
}

std::string toText(const QString &text)
{
    // QFile::encodeName is the inverse of the decodeName used in ParseRenderOptions, so a file
    // name given in the local 8-bit encoding comes back with the same bytes.
    return QFile::encodeName(text).toStdString();
}

QCommandLineParser &describeOptions(QCommandLineParser &parser)
{
    // "--red=100", "--red 100", "-o OUT" and "--" (everything after it is a file name) as people expect.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Both names belong to one option, so isSet("help") is true for "-h" as well as "--help".
    parser.addOption(QCommandLineOption(QStringList { QStringLiteral("h"), QStringLiteral("help") }));
    parser.addOption(QCommandLineOption(QStringLiteral("no-settings")));
    // The value name only marks these options as taking a value; the table's reader is not used
    // until ParseRenderOptions.
    for (const auto &[name, reader] : OptionsWithValue())
        parser.addOption(QCommandLineOption(qtName(name), QString(), QStringLiteral("value")));
    // Switches are registered without a value, so "--marks=1" is a parse error rather than a
    // value.
    for (const auto &[name, field] : OptionSwitches())
        parser.addOption(QCommandLineOption(qtName(name)));
    return parser;
}

// The option whose value is missing: the last argument before any "--", when it names an option that takes
// a value and gives none with "=".
std::string optionWithoutValue(const std::vector<std::string> &arguments)
{
    // Everything after "--" is a file name, so only the arguments before it can hold the option
    // that lacks its value.
    const auto end = std::find(arguments.begin(), arguments.end(), "--");
    // With no arguments, or with "--" first, there is no candidate.
    if (end == arguments.begin())
        return {};
    // Only the last argument can be missing its value, because any earlier one would have taken
    // the next argument as its value. For example, "--red 100 --green" names "--green".
    const std::string &last = *(end - 1);
    // The comparison is against the exact dashed form, so "--red=" or an abbreviation never
    // matches, and Qt's own text is reported for those instead.
    const bool takesValue = std::any_of(OptionsWithValue().begin(), OptionsWithValue().end(),
        [&](const auto &option) { return dashed(option.first) == last; });
    return takesValue ? last : std::string();
}

[[noreturn]] void refuse(const QCommandLineParser &parser, const std::vector<std::string> &arguments)
{
    // An unknown option is reported before a missing value. Qt gives the name without dashes, so
    // the dash count is rebuilt here the same way dashed builds it.
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        throw UsageError("unknown option \"" + std::string(name.size() == 1 ? "-" : "--") + toText(name) + "\"");
    }
    if (const std::string option = optionWithoutValue(arguments); !option.empty())
        throw UsageError(option + " needs a value");
    // This is the fallback for any other parse failure, reported in Qt's own wording.
    throw UsageError(toText(parser.errorText()));
}

bool asksForOutput(const RenderOptions &options)
{
    // At least one of these seven outputs must be present, or the run would write nothing.
    return options.output || options.csvFile || options.graphsPrefix || options.marksCsvFile || options.pdfFile
        || options.patternFileOut || options.imageFile;
}

// The image is made by a second lens behind the one that draws the pattern, with the filter between them.
void checkImage(const RenderOptions &options)
{
    // A filter without an image would have nothing to act on, since it sits between the two
    // lenses.
    if (options.filterText && !options.imageFile)
        throw UsageError("--filter stands between the lenses that make the image: give --image OUT too");
    // The image needs the far-field pattern in the first lens's focal plane, which --no-lens takes
    // away.
    if (options.imageFile && options.noLens)
        throw UsageError("--image needs the lens that draws the pattern in its focal plane: leave out --no-lens");
}

// A shape of the library or a mask replaces the designed apertures in the picture; what is worked out for the
// designed apertures alone is refused with it.
void checkShape(const RenderOptions &options)
{
    // These first three checks hold whether or not a shape is used: the two sources exclude each
    // other, and the mask and its width come only together.
    if (options.shapeText && options.maskFile)
        throw UsageError("--shape and --mask together: give one of them");
    if (options.maskFile && !options.maskWidthMicrons)
        throw UsageError("--mask needs --mask-width, the mask's width on the aperture plane in micrometres");
    if (options.maskWidthMicrons && !options.maskFile)
        throw UsageError("--mask-width needs --mask");
    // This name is worked out before the early return so that every later message names whichever
    // of the two options was given.
    const std::string shape = options.shapeText ? "--shape" : "--mask";
    // With neither a shape nor a mask, the designed apertures are drawn and none of the following
    // limits apply.
    if (!options.shapeText && !options.maskFile)
        return;
    if (options.noLens)
        throw UsageError(shape + " is drawn in the far field, with the lens: leave out --no-lens");
    // Whether a graph kind fits an arbitrary shape is decided by IsGraphDefinedForShape; the
    // message names only form and grating as the refused kinds.
    if (options.graphKind && !IsGraphDefinedForShape(*options.graphKind))
        throw UsageError("--curves form and grating are the factors of an array of equal apertures, which " + shape
            + " is not: give --curves intensity or average");
    // Either way of asking for the theory marks is refused, whether drawn on the picture or
    // written as CSV.
    if (options.marks || options.marksCsvFile)
        throw UsageError(
            "--marks and --marks-csv are the theory of the designed apertures, not of " + shape + ": leave them out");
}

void checkConsistency(const RenderOptions &options)
{
    // Help skips every check, so "--help" alone is accepted even though it asks for no output.
    if (options.help)
        return;
    // This check runs first, so a command line with no output at all gets this message before any
    // combination complaint.
    if (!asksForOutput(options))
        throw UsageError("nothing to write: give -o OUT (or --csv, --graphs, --marks-csv, --pdf, --save-bpe, --image)");
    // Both of these outputs draw one chosen graph, and without --curves there is no graph to draw.
    if ((options.csvFile || options.graphsPrefix) && !options.graphKind)
        throw UsageError("--csv and --graphs need --curves to say which graph to draw");
    if (options.graphKind && options.noLens)
        throw UsageError("--curves draws the far-field curves, which a screen without a lens does not show: "
                         "leave out --no-lens or --curves");
    if (options.noLens && (options.whiteLightPercent || options.trueColour || options.physicalBrightness))
        throw UsageError("--no-lens paints the three lights as designed (at any --wavelengths): leave out "
                         "--white-light, --true-colour and --physical-brightness");
    if (options.noLens && options.fullRange)
        throw UsageError("--no-lens computes every circle over the whole picture with an exact J1 already: leave "
                         "out --full-range");
    // This refusal covers --big together with any of CSV, graphs or PDF.
    if ((options.csvFile || options.graphsPrefix || options.pdfFile) && options.bigSize)
        throw UsageError("graphs and printing work on the normal-size picture: leave out --big");
    // Checks run in a fixed order and the first failing one throws, so a command line with several
    // faults reports only the earliest.
    checkShape(options);
    checkImage(options);
    // Both options set the lights, so giving both at once is refused.
    if (options.whiteLightPercent && options.wavelengthsNm)
        throw UsageError("--white-light replaces the three lights: leave out --wavelengths");
    if (options.whiteLightPercent && (options.marks || options.marksCsvFile))
        throw UsageError("the theory marks are those of the three lights: leave out --white-light");
}

} // namespace

RenderOptions ParseRenderOptions(const std::vector<std::string> &arguments)
{
    // QCommandLineParser treats the first element as the program name and skips it, so a name is
    // put in front of the real arguments.
    QStringList line = { QStringLiteral("ondix-render") };
    for (const std::string &argument : arguments)
        line << QFile::decodeName(QByteArray::fromStdString(argument));
    QCommandLineParser parser;
    // parse() returns false on error instead of exiting as process() would, leaving refuse to
    // throw a UsageError that the caller reports.
    if (!describeOptions(parser).parse(line))
        refuse(parser, arguments);

    RenderOptions options;
    // help and no-settings are registered apart from the tables, so they are read here by name.
    options.help = parser.isSet(QStringLiteral("help"));
    options.noSettings = parser.isSet(QStringLiteral("no-settings"));
    // Each switch is written explicitly, as false when it was not given, through the table's
    // pointer to a member of RenderOptions.
    for (const auto &[name, field] : OptionSwitches())
        options.*field = parser.isSet(qtName(name));
    // Value options are read in table order, and the first reader that returns a non-empty refusal
    // stops parsing. When an option is given twice, QCommandLineParser::value returns the last
    // value.
    for (const auto &[name, read] : OptionsWithValue()) {
        if (!parser.isSet(qtName(name)))
            continue;
        // The reader receives the dashed name for its messages, the value text, and the options it
        // writes into; an empty string means the value was accepted.
        if (const std::string refusal = read(dashed(name), toText(parser.value(qtName(name))), options);
            !refusal.empty())
            throw UsageError(refusal);
    }
    const QStringList files = parser.positionalArguments();
    // A second positional argument is refused and named, even one that follows "--".
    if (files.size() > 1)
        throw UsageError("only one pattern file can be given, not also \"" + toText(files.at(1)) + "\"");
    // With no positional argument, patternFile stays as RenderOptions default-constructs it.
    if (!files.isEmpty())
        options.patternFile = toText(files.constFirst());
    // Consistency is judged only after every field is filled, since many checks compare two
    // options.
    checkConsistency(options);
    return options;
}

void CheckRenderOptions(const RenderOptions &options)
{
    // Help still short-circuits here, exactly as it does during parsing.
    checkConsistency(options);
}

std::string RenderUsage()
{
    // Raw string whose layout is exactly what ManPageFromUsage reads: the first line is the
    // synopsis; an unindented line followed by indented ones is a heading; a line indented fewer
    // than eight blanks is an option row, split into tag and description at the first gap of two
    // blanks; a line indented eight or more continues the row above. Keep that indentation when
    // editing.
    return R"(Usage: ondix-render [PATTERN.BPE] [options] -o OUT

Makes one Fraunhofer diffraction pattern, as the pattern window's MAKE command would, and writes it as a
picture. The parameters start from the program's start-up values (one slit of 100 um, magnification 3,
exposure 3, PHOTO, and all three lights at 0 %, which gives a dark picture), then take the thirteen values
of PATTERN.BPE if one is given and the settings saved beside it in PATTERN.BPE.settings, then the options
below.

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
  --auto-exposure        expose the picture so that its brightest pixel just reaches full brightness, however
                         faint or bright the light (with physical brightness the centres of a 20 um hole
                         and of 5 x 5 holes of 160 um differ by more than 10^7)
  --exposure-stops S     multiply the exposure by a further 2^S, S from -30 to 30 (2: four times longer,
                         -1: half), also on top of --auto-exposure; the printed page states the factor
  The printed page names each of these that is on in an extra caption line.

Bench (a screen at another distance, with or without a lens)
  --distance M           the screen's distance from the apertures in metres, 0.05 to 100 (default 1); with
                         the lens the picture is the far-field pattern in the focal plane of a lens of that
                         focal length, on the same pixel scale
  --no-lens              take the lens away: the picture is the light that arrives on the screen at that
                         distance, the near field when W^2/(lambda z) of the apertures is not small; the
                         printed page names the bench in an extra caption line

Image (a second lens behind the pattern, with a filter in the focal plane between the lenses)
  --image OUT            the image of the apertures that a second lens of the same focal length makes of
                         the pattern: inverted, at magnification 1, each light coherent; the picture's size
                         that of the pattern, its scale chosen so that the apertures fill it with a margin
                         (.bmp, .png or .ppm); the printed page names it in an extra caption line
  --filter FILTER        what stands in the focal plane, sizes in mm of the pattern's plane (as the ruler):
                         iris:R passes within R mm of the centre, stop:R blocks within R mm, slit:W,ANGLE
                         passes a slit W mm wide through the centre at ANGLE degrees, orders:LIST passes
                         the listed orders of a grating of slits (orders:-1,0,1), mask:FILE passes as a
                         PNG picture of the pattern's size (white passes, black blocks, grey partly); none
                         by default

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
                         for dark rings; marks and labels are outlined in black (blue ones in white), so that
                         they show on every ground, and no label covers another
  --marks-csv FILE       where textbook optics puts the dark fringes and rings and the principal maxima of
                         every lit colour inside the picture (normal, or big with --big), one row each:
                         colour,wavelength_nm,feature,order,axis,pixels,millimetres
                         (feature dark, bright or missing; axis x, y or r; distances from the centre)
  --ruler                draw a millimetre ruler of the observation plane along the top and left edges of
                         the picture, white outlined in black, labelled with the distance from the centre
                         (the marks' labels make way for its labels); the printed page names
                         the marks and the ruler in extra caption lines

Any shape (in place of the designed apertures; far field only; graphs of the intensity and the average, no marks)
  --shape SHAPE          a shape of the library, sizes in micrometres: circle:D, rectangle:W,H, hexagon:W
                         (across the corners), triangle:W, annulus:OUTER,INNER, cross:W,L, wire:W (an
                         opaque wire across a 2 mm laser beam), disc-obstacle:D, double-slit:W1,W2,D, the
                         grating slits:N,W,D (N up to 2000 slits W wide, D apart), the square array of holes
                         square-array:N,D,P and disorder:N,D[,SEED] (N holes of diameter D at random places
                         in a 2 mm square)
  --mask FILE            a PNG or BMP mask: white open, black opaque, grey letting through its luminance / 255
  --mask-width UM        the width the mask covers on the aperture plane in micrometres (1 to 50000)
  --save-bpe writes the shape, or the mask by its name and CRC-32, into the settings file.

Printing and saving
  --pdf FILE             a one-page PDF with the picture and its caption, as "Print" lays it out
  --lang CODE            the caption and the messages in a language: en, de, fr, es, it, sl, pt, pl
  --print-size S         size of the printed picture, 1 to 10 (default 8)
  --save-bpe FILE        the pattern file of the resulting settings, as the pattern window's "Save" writes
                         it: with the picture beside it (the M or B of FILE's name in place of its last
                         character, .BMP; at the designed resolution, without marks or ruler) and, when an
                         option of the chosen light, the bench, the gamma, the marks, the ruler or a shape
                         is given, the settings file FILE.settings; refused for settings the window's controls
                         cannot hold and where the picture's name is that of another pattern file's picture
  --no-settings          leave out the settings file beside PATTERN.BPE

  -h, --help             this text

An option's value follows it as the next argument or after "=" (--red=100); every argument after "--" is
taken as the pattern file, even one that begins with "-".

The settings file beside PATTERN.BPE (the chosen light, the bench, the gamma, the marks, the ruler and the
shape, as the pattern window saved them) counts as if its settings were given before the options: an option of the
command line replaces the file's setting of the same kind (--wavelengths or --white-light its light,
--gamma its gamma, --distance its distance, --shape or --mask its shape), switches add to the file's, and a combination refused on the
command line is refused with the file's settings too. A settings file saved with another pattern file is
not used.

Numbers are whole numbers from 0 to 65535, the range a pattern file can hold, except the gamma and the
distance, which are written with a decimal point (0.5). On a bad argument or an unreadable pattern file ondix-render says why on standard error, writes nothing and exits with status 2.
)";
}

} // namespace ondix::render
