#include "render/RenderJob.h"

#include "engine/AidsOverlay.h"
#include "engine/LightPattern.h"
#include "engine/Patterns.h"
#include "engine/Resolution.h"
#include "engine/TheoryMarks.h"
#include "engine/TrueColour.h"
#include "engine/imaging/ImageFormation.h"
#include "engine/nearfield/Bench.h"
#include "engine/shapes/ShapeLibrary.h"
#include "frame/PatternArea.h"
#include "frame/SafeFile.h"
#include "frame/startup/Simulation.h"
#include "frame/startup/Startup.h"
#include "graphs/MixtureCurves.h"
#include "graphs/SectionCsv.h"
#include "graphs/ShapeSection.h"
#include "graphs/ui/GraphPlotter.h"
#include "pattern_window/Caption.h"
#include "pattern_window/PatternFile.h"
#include "pattern_window/PatternSet.h"
#include "pattern_window/pictures/MaskFile.h"
#include "pattern_window/pictures/PictureFile.h"
#include "pattern_window/ui/PrintLayout.h"
#include "pattern_window/ui/RasterImage.h"
#include "render/ImageOutput.h"
#include "shared_ui/Language.h"

#include <QFile>
#include <QString>

#include <iostream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ondix::render {
namespace {

// Applies the pattern file's thirteen values; the CRC-32 of the file, by which its settings file names it.
std::uint32_t applyPatternFile(const std::string &fileName, SimulationState &state)
{
    const PatternFileRead read = ReadPatternFile(fileName);
    if (!read.opened)
        throw RenderError(fileName + ": cannot be read: " + read.error);
    if (!read.sound())
        throw RenderError(fileName + ": is not a pattern file: " + read.error);
    for (int index = 0; index < kPatternRecordCount; ++index)
        ApplyPatternRecord(state, index, read.records[static_cast<std::size_t>(index)]);
    return read.crc32;
}

void note(const std::string &text)
{
    std::cerr << "ondix-render: note: " << text << '\n';
}

// The settings the pattern window saved beside the pattern file, as if given on the command line before the
// options: an option given replaces the file's setting of the same kind, a switch adds to the file's, and a
// combination the command line could not ask for is refused, naming the file. Settings of the window alone (the
// measuring, the live pattern, the printer's resolution) change no picture of the renderer.
RenderOptions withSavedSettings(const RenderOptions &given, const std::string &patternFile, std::uint32_t patternCrc)
{
    const std::string file = ExtensionSettingsFileName(patternFile);
    const ExtensionSettingsRead read = ReadExtensionSettingsFile(file);
    for (const std::string &problem : read.problems)
        note(file + ": " + problem);
    if (!read.found)
        return given;
    if (OwnerOfSettings(read, patternCrc) == SetOwner::OtherPattern) {
        note(file + ": was saved with another pattern file, not with " + patternFile + "; it is not used");
        return given;
    }
    const ExtensionSettings &saved = read.settings;
    RenderOptions options = given;
    if (!options.displayGamma && saved.aids.showsGamma())
        options.displayGamma = saved.aids.displayGamma;
    options.marks = options.marks || saved.aids.theoryMarks;
    options.ruler = options.ruler || saved.aids.ruler;
    if (!options.wavelengthsNm && !options.whiteLightPercent) {
        if (saved.light.wavelengthNm != LightOptions::kDesignedWavelengthsNm)
            options.wavelengthsNm = saved.light.wavelengthNm;
        if (saved.light.whiteLight)
            options.whiteLightPercent = saved.light.whiteLightPercent;
    }
    options.trueColour = options.trueColour || saved.light.trueColour;
    options.physicalBrightness = options.physicalBrightness || saved.light.physicalBrightness;
    options.fullRange = options.fullRange || saved.light.fullRange;
    options.autoExposure = options.autoExposure || saved.light.autoExposure;
    if (!options.exposureStops && saved.light.exposureStops != 0.0)
        options.exposureStops = saved.light.exposureStops;
    if (!options.screenDistance && saved.bench.screenDistance != 1.0)
        options.screenDistance = saved.bench.screenDistance;
    options.noLens = options.noLens || !saved.bench.lens;
    if (!options.shapeText && !options.maskFile && saved.shape.on) {
        if (saved.shape.usesMask()) {
            options.maskFile = saved.shape.maskFile;
            options.maskWidthMicrons = saved.shape.maskWidthMicrons;
        } else {
            options.shapeText = saved.shape.text;
        }
    }
    if (options.imageFile && !options.filterText && !saved.imaging.filter.empty())
        options.filterText = saved.imaging.filter;
    try {
        CheckRenderOptions(options);
    } catch (const UsageError &refusal) {
        throw UsageError(std::string(refusal.what()) + " (with the settings of " + file
            + "; or give --no-settings to leave them out)");
    }
    return options;
}

// Full range takes circles beyond the designed J1 table; slits and rectangles have no such limit, so asking for
// it there would change nothing yet be named as applied. A setting saved by the window (where the switch stays
// on whichever aperture is chosen) is kept quietly: it was not asked of this run.
void refuseFullRangeWithoutCircles(const RenderOptions &given, const SimulationState &state)
{
    if (given.fullRange && state.ApertureKind != kCircle)
        throw UsageError("--full-range changes only circles (their rings beyond the designed J1 limit): leave it "
                         "out for slits and rectangles");
}

// The aperture the image is formed of: the shape in force, or the designed apertures as a shape.
ApertureShape imagedAperture(const SimulationState &state, const std::optional<ApertureShape> &aperture)
{
    return aperture ? *aperture : DesignedApertureShape(state);
}

// The orders filter picks orders of a grating of slits; other apertures have none to pick.
void refuseOrdersWithoutGrating(
    const RenderOptions &options, const SimulationState &state, const std::optional<ApertureShape> &aperture)
{
    if (!options.imageFile || !options.filterText)
        return;
    const std::optional<ImageFilter> filter = ParseFilterText(*options.filterText).filter;
    if (filter && filter->kind == ImageFilter::Kind::Orders && !GratingPeriod(imagedAperture(state, aperture)))
        throw UsageError("--filter " + *options.filterText
            + ": orders are those of a grating of slits: give --aperture slit with --nhor 2 or more");
}

void checkOutputNames(const RenderOptions &options)
{
    if (options.output && !ImageFormatFor(QString::fromStdString(*options.output)))
        throw UsageError("-o " + *options.output + ": the picture must end in .bmp, .png or .ppm");
    if (options.imageFile && !ImageFormatFor(QString::fromStdString(*options.imageFile)))
        throw UsageError("--image " + *options.imageFile + ": the picture must end in .bmp, .png or .ppm");
}

// The teaching aids and the chosen light the options ask for; a gamma of 1 shows the picture as computed, so it
// changes neither the picture nor the page.
ExtensionSettings extensionsOf(const RenderOptions &options)
{
    ExtensionSettings settings;
    settings.aids = TeachingAidsOf(options);
    settings.light = LightOptionsOf(options);
    settings.bench = { options.screenDistance.value_or(1.0), !options.noLens };
    settings.shape = ShapeSettingsOf(options);
    if (options.imageFile)
        settings.imaging = { true, options.filterText.value_or("") };
    return settings;
}

/// The aperture the options draw in place of the designed ones: none without --shape or --mask. The mask's
/// checksum goes into the shape's settings, for the settings file --save-bpe writes.
std::optional<ApertureShape> apertureOf(ShapeSettings &shape)
{
    if (!shape.on)
        return std::nullopt;
    if (!shape.usesMask()) {
        ShapeParse parse = ParseShapeText(shape.text);
        if (!parse.shape) // a shape of a settings file, which was not read as an option
            throw UsageError("--shape: " + parse.error);
        return std::move(parse.shape);
    }
    MaskRead read = ReadMaskFile(QFile::decodeName(QByteArray::fromStdString(shape.maskFile)), shape.maskWidthMicrons);
    if (!read.mask)
        throw RenderError("--mask " + shape.maskFile + ": " + read.error.toStdString());
    shape.maskCrc32 = read.crc32;
    return ShapeOfMask(std::move(*read.mask));
}

PatternRaster makePattern(Simulation &simulation, bool bigSize, int resolution, const ExtensionSettings &extensions,
    const std::optional<ApertureShape> &aperture)
{
    const SimulationState &state = simulation.state;
    const auto [width, height] = PatternAreaOf(state, bigSize);
    if (aperture)
        return PaintAtResolution(
            simulation.state, width, height, resolution, [&](SimulationState &at, PatternRaster &raster) {
                MakeShapePattern(at, raster, simulation.random, *aperture, extensions.light);
            });
    if (extensions.bench.isDesigned())
        return MakePatternAtResolution(
            simulation.state, width, height, resolution, simulation.random, simulation.j1, extensions.light);
    if (const std::string limit = BenchLimitSentence(state, extensions.bench, width, height, resolution);
        !limit.empty())
        throw UsageError("--no-lens: " + limit);
    return MakeBenchPatternAtResolution(simulation.state, width, height, resolution, simulation.random, simulation.j1,
        extensions.light, extensions.bench);
}

// True colours paint light the eye cannot see black; say so, so that a dark picture is not taken for a fault.
void warnOfInvisibleLight(const LightOptions &light, const SimulationState &state)
{
    if (!light.trueColour || light.whiteLight)
        return;
    for (Light colour : kLights) {
        const int nm = light.wavelengthNm[static_cast<std::size_t>(colour)];
        if (PercentField(state, colour) > 0 && !IsVisibleWavelength(nm))
            std::cerr << "ondix-render: note: the " << NameOf(colour) << " light of " << nm
                      << " nm lies outside the visible range 380-780 nm and is painted black\n";
    }
}

/// One file the run writes, complete in memory: its bytes, and after them the bytes of `body` where it has one
/// (a picture's pixels, which are not copied).
struct Output {
    std::string fileName;
    QByteArray bytes;
    std::string_view body {};
};

Output ppmPicture(const PatternRaster &raster, const std::string &fileName)
{
    const std::vector<std::uint8_t> &pixels = raster.bytes();
    return { fileName, QByteArray::fromStdString(PpmHeader(raster.width(), raster.height())),
        std::string_view(reinterpret_cast<const char *>(pixels.data()), pixels.size()) };
}

Output picture(const QImage &image, const std::string &fileName, const char *format)
{
    QString error;
    const QByteArray bytes = EncodePicture(image, format, &error);
    if (bytes.isEmpty())
        throw RenderError(fileName + ": cannot be encoded: " + error.toStdString());
    return { fileName, bytes };
}

/// The section curves of what the picture shows: a shape's section, or the designed apertures' curves in the
/// light the picture was made with.
SectionCurves shownCurves(
    const Simulation &simulation, const LightOptions &light, const std::optional<ApertureShape> &aperture)
{
    const SimulationState &state = simulation.state;
    if (aperture)
        return ComputeShapeSectionCurves(state, *aperture, state.NormalPatternWidth, state.NormalPatternHeight);
    return ComputeShownSectionCurves(
        state, simulation.j1, state.NormalPatternWidth, state.NormalPatternHeight, light, light.fullRange);
}

Output sectionCsv(const std::string &fileName, const SimulationState &state, const SectionCurves &curves,
    std::int32_t kind, const LightOptions &light)
{
    std::ostringstream table;
    WriteSectionCsv(table, GraphStateOf(state, light), curves, kind);
    return { fileName, QByteArray::fromStdString(table.str()) };
}

// The graphs as the pattern window shows them after one graph command on blank pictures, through the
// section point of the options, over the pattern just made at normal size.
void addGraphs(const RenderOptions &options, Simulation &simulation, const std::optional<ApertureShape> &aperture,
    std::vector<Output> &outputs)
{
    if (!options.graphKind)
        return;
    const auto kind = static_cast<std::int32_t>(*options.graphKind);
    // The curves of what the picture shows: the circle's go on beyond the J1 table where the picture does, and
    // white light's are the channels of its mixture.
    const ExtensionSettings extensions = extensionsOf(options);
    const LightOptions light = AppliedLight(simulation.state, extensions.light, extensions.bench);
    const SectionCurves curves = shownCurves(simulation, light, aperture);
    if (options.csvFile)
        outputs.push_back(sectionCsv(*options.csvFile, simulation.state, curves, kind, light));
    if (options.graphsPrefix) {
        const GraphPictures pictures = aperture ? RenderGraphPictures(simulation.state, curves, kind, light)
                                                : RenderGraphPictures(simulation.state, simulation.j1, kind, light);
        outputs.push_back(picture(pictures.x, *options.graphsPrefix + "-x.png", "PNG"));
        outputs.push_back(picture(pictures.y, *options.graphsPrefix + "-y.png", "PNG"));
    }
}

// Where theory puts the fringes of every lit colour, within the picture just made (normal or big), in its pixels
// at its resolution.
Output marksCsv(const std::string &fileName, const SimulationState &state, int resolution, const PatternRaster &raster)
{
    std::ostringstream table;
    WriteTheoryMarksCsv(table, ListTheoryMarks(StateAtResolution(state, resolution), raster.width(), raster.height()));
    return { fileName, QByteArray::fromStdString(table.str()) };
}

Output encoded(const PatternRaster &raster, const std::string &fileName)
{
    const QByteArray format = *ImageFormatFor(QString::fromStdString(fileName));
    return format == "PPM" ? ppmPicture(raster, fileName) : picture(ToImage(raster), fileName, format.constData());
}

// The image behind a second lens, of the size of the pattern just made, through the filter asked for.
Output imageOutput(const RenderOptions &options, const Simulation &simulation,
    const std::optional<ApertureShape> &aperture, int width, int height)
{
    ImageFilter filter = options.filterText ? *ParseFilterText(*options.filterText).filter : ImageFilter {};
    if (filter.kind == ImageFilter::Kind::Mask) {
        FilterMaskRead read = ReadFilterMaskFile(
            QFile::decodeName(QByteArray::fromStdString(filter.maskFile)), simulation.state.PixelsPerMetre);
        if (!read.mask)
            throw RenderError("--filter " + *options.filterText + ": " + read.error.toStdString());
        filter.mask = std::move(read.mask);
    }
    const ApertureShape shape = imagedAperture(simulation.state, aperture);
    const ImagingPath path(shape, ImageGridFor(shape, width, height));
    PatternRaster image(width, height);
    const ExtensionSettings extensions = extensionsOf(options);
    PaintImage(
        simulation.state, path, filter, AppliedLight(simulation.state, extensions.light, extensions.bench), image);
    // The image's raster ends with this function: its PPM takes a copy of the pixels instead of pointing at them.
    Output output = encoded(image, *options.imageFile);
    output.bytes.append(output.body.data(), static_cast<qsizetype>(output.body.size()));
    output.body = {};
    return output;
}

std::vector<Output> makeOutputs(const RenderOptions &options, Simulation &simulation,
    const std::optional<ApertureShape> &aperture, const PatternRaster &raster)
{
    // The picture as a Qt image only for the outputs Qt encodes: a PPM is written from the raster itself.
    std::optional<QImage> image;
    const auto imageOfRaster = [&]() -> const QImage & {
        if (!image)
            image = ToImage(raster);
        return *image;
    };
    std::vector<Output> outputs;
    if (options.output) {
        const QByteArray format = *ImageFormatFor(QString::fromStdString(*options.output));
        outputs.push_back(format == "PPM" ? ppmPicture(raster, *options.output)
                                          : picture(imageOfRaster(), *options.output, format.constData()));
    }
    if (options.imageFile)
        outputs.push_back(imageOutput(options, simulation, aperture, raster.width(), raster.height()));
    addGraphs(options, simulation, aperture, outputs);
    if (options.marksCsvFile)
        outputs.push_back(marksCsv(*options.marksCsvFile, simulation.state, options.resolution, raster));
    if (options.pdfFile) {
        // The page "Print" gives for the normal-size picture, with its caption.
        const ExtensionSettings extensions = extensionsOf(options);
        const LightOptions light = AppliedLight(simulation.state, extensions.light, extensions.bench);
        const double exposure = aperture ? ShapeExposureFactor(simulation.state, *aperture, light)
                                         : ExposureFactor(StateAtResolution(simulation.state, options.resolution),
                                             raster.width(), raster.height(), simulation.j1, light);
        const QByteArray pdf = PatternPagePdf(
            imageOfRaster(), PrintedCaption(simulation.state, extensions, exposure, TranslatedCaptionWords()), options.printSize);
        if (pdf.isEmpty())
            throw RenderError(*options.pdfFile + ": cannot be written: the PDF page cannot be made");
        outputs.push_back({ *options.pdfFile, pdf });
    }
    return outputs;
}

std::string failure(const std::string &fileName, const FileWriteResult &result)
{
    const char *what
        = result.status == FileWriteStatus::CannotCreate ? ": cannot be created: " : ": cannot be written: ";
    return fileName + what + result.reason;
}

// The picture "Save" in the pattern window writes beside the pattern file, so that the window loads the pattern
// with its picture: the pattern at the designed resolution (from the run's start, for the same DOT grain),
// without the aids drawn over it, in the window's picture of that size.
QByteArray patternFilePicture(Simulation &simulation, RandomSource start, const RenderOptions &options,
    const ExtensionSettings &extensions, const std::optional<ApertureShape> &aperture, const PatternRaster &raster)
{
    std::optional<PatternRaster> designed;
    if (options.resolution != kDesignedResolution) {
        std::swap(simulation.random, start);
        designed = makePattern(simulation, options.bigSize, kDesignedResolution, extensions, aperture);
        std::swap(simulation.random, start);
    }
    const QByteArray bitmap
        = EncodePicture(PatternWindowPicture(designed ? *designed : raster, options.bigSize), "BMP", nullptr);
    if (bitmap.isEmpty())
        throw RenderError(*options.patternFileOut + ": its picture cannot be encoded");
    return bitmap;
}

// The pattern file, the settings file of the extensions and the picture, as the window's "Save" writes them:
// only a pattern file the window loads, and never over another pattern's picture.
std::optional<PatternSetWriter> preparePatternSet(const RenderOptions &options, Simulation &simulation,
    RandomSource start, const ExtensionSettings &extensions, const std::optional<ApertureShape> &aperture,
    const PatternRaster &raster)
{
    if (!options.patternFileOut)
        return std::nullopt;
    const std::string &file = *options.patternFileOut;
    const auto pattern = EncodePatternFile(simulation.state);
    if (const PatternFileCheck check = CheckPatternFile(pattern); !check.sound())
        throw UsageError(
            "--save-bpe " + file + ": the pattern window would not load this pattern file, as " + check.problem);
    const PatternSetNames names = PatternSetNamesOf(file, options.bigSize);
    if (const std::vector<std::string> others = PatternsLosingTheirPicture(file, options.bigSize); !others.empty())
        throw RenderError(names.picture + ": is also the picture of " + others.front()
            + " (a picture's name is the pattern's name with its last character replaced by M or B): choose a "
              "name for the pattern file that differs before its last character");
    const QByteArray picture = patternFilePicture(simulation, start, options, extensions, aperture, raster);
    return std::optional<PatternSetWriter>(std::in_place, names, options.bigSize, pattern, extensions,
        std::string_view(picture.constData(), static_cast<std::size_t>(picture.size())));
}

// Why a set was saved only in part: which files are new and which are as they were.
std::string partlySaved(const PatternSetCommit &commit)
{
    std::string text = failure(commit.failure->file, commit.failure->result);
    const char *const states[] = { "; as it was: ", "; new: ", "; removed: " };
    for (const SetFileOutcome &outcome : commit.files)
        text += states[static_cast<int>(outcome.state)] + outcome.file;
    return text;
}

// Every file is first written completely beside its place; only when all of them are ready do they
// replace what was there, so a run that fails anywhere leaves every older file as it was. The pattern file's set
// comes last, in its own order.
void writeAllOrNothing(const std::vector<Output> &outputs, std::optional<PatternSetWriter> &set)
{
    std::vector<StagedFile> staged;
    staged.reserve(outputs.size());
    for (const Output &output : outputs) {
        const std::string_view pieces[]
            = { std::string_view(output.bytes.constData(), output.bytes.size()), output.body };
        staged.emplace_back(output.fileName, std::span<const std::string_view>(pieces), LinkPolicy::WriteThrough);
        if (!staged.back().result().ok())
            throw RenderError(failure(output.fileName, staged.back().result()));
    }
    if (set && !set->failures().empty())
        throw RenderError(failure(set->failures().front().file, set->failures().front().result));
    for (std::size_t i = 0; i < staged.size(); ++i) {
        const FileWriteResult committed = staged[i].commit();
        if (!committed.ok())
            throw RenderError(failure(outputs[i].fileName, committed));
    }
    if (!set)
        return;
    if (const PatternSetCommit committed = set->commit(); !committed.ok())
        throw RenderError(partlySaved(committed));
}

/// Each file the options ask for, after the option that names it ("-o picture.png"); --save-bpe writes the
/// pattern file's settings file and picture beside it too.
std::vector<std::pair<std::string, std::string>> outputFiles(const RenderOptions &options)
{
    std::vector<std::pair<std::string, std::string>> files;
    const auto add = [&](const char *option, const std::optional<std::string> &file, const char *suffix = "") {
        if (file)
            files.emplace_back(std::string(option) + " " + *file, *file + suffix);
    };
    add("-o", options.output);
    add("--image", options.imageFile);
    add("--csv", options.csvFile);
    add("--graphs", options.graphsPrefix, "-x.png");
    add("--graphs", options.graphsPrefix, "-y.png");
    add("--marks-csv", options.marksCsvFile);
    add("--pdf", options.pdfFile);
    if (options.patternFileOut) {
        const std::string saved = "--save-bpe " + *options.patternFileOut;
        const PatternSetNames set = PatternSetNamesOf(*options.patternFileOut, options.bigSize);
        files.emplace_back(saved, set.pattern);
        files.emplace_back("the settings file " + set.settings + " of " + saved, set.settings);
        files.emplace_back("the picture " + set.picture + " of " + saved, set.picture);
    }
    return files;
}

/// Refuses (UsageError) a run whose outputs name one file twice, under the same name or another one
/// (-o same.png --save-bpe same.png): the second output would replace the first.
void RefuseOutputsSharingAFile(const RenderOptions &options)
{
    const auto files = outputFiles(options);
    for (auto first = files.begin(); first != files.end(); ++first)
        for (auto second = first + 1; second != files.end(); ++second)
            if (NameTheSameFile(first->second, second->second))
                throw UsageError(
                    first->first + " and " + second->first + " name the same file: give each output a file of its own");
}

} // namespace

void RunRender(const RenderOptions &given)
{
    checkOutputNames(given);
    RefuseOutputsSharingAFile(given);

    // One picture per process: the random source starts from seed 0 as in a freshly started program.
    Simulation simulation;
    InitialiseState(simulation.state, StartupLayout {});
    simulation.j1 = J1TablesInMemory();
    RenderOptions options = given;
    if (given.patternFile) {
        const std::uint32_t patternCrc = applyPatternFile(*given.patternFile, simulation.state);
        if (!given.noSettings)
            options = withSavedSettings(given, *given.patternFile, patternCrc);
    }
    ApplyRenderOptions(options, simulation.state);
    refuseFullRangeWithoutCircles(given, simulation.state);

    ExtensionSettings extensions = extensionsOf(options);
    const std::optional<ApertureShape> aperture = apertureOf(extensions.shape);
    refuseOrdersWithoutGrating(options, simulation.state, aperture);
    warnOfInvisibleLight(extensions.light, simulation.state);
    const RandomSource start = simulation.random;
    PatternRaster raster = makePattern(simulation, options.bigSize, options.resolution, extensions, aperture);
    std::optional<PatternSetWriter> set = preparePatternSet(options, simulation, start, extensions, aperture, raster);
    DrawTeachingAids(raster, simulation.state, extensions.aids, options.resolution);
    writeAllOrNothing(makeOutputs(options, simulation, aperture, raster), set);
}

} // namespace ondix::render
