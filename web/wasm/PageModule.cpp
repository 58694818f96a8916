// The engine's entry points for the web page. The page holds one simulation, as the desktop program does;
// JavaScript sets it by name, asks for a picture and reads the pixels and the graph values out of the
// module's memory.

#include "PageSettings.h"

#include "engine/AidsOverlay.h"
#include "engine/Patterns.h"
#include "engine/Resolution.h"
#include "engine/imaging/ImageFormation.h"
#include "engine/nearfield/Bench.h"
#include "engine/shapes/ShapeLibrary.h"
#include "frame/PatternArea.h"
#include "frame/Rounding.h"
#include "frame/startup/Simulation.h"
#include "frame/startup/Startup.h"
#include "graphs/MixtureCurves.h"
#include "graphs/SectionCurves.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ondix::web {
namespace {

struct Page {
    render::RenderOptions settings; ///< the settings of the address and the controls
    Simulation simulation;
    std::string message; ///< the last refusal, handed to JavaScript as a C string
    std::vector<std::uint8_t> pixels; ///< the last picture, four bytes (red, green, blue, 255) a pixel
    int width = 0;
    int height = 0;
    std::vector<double> curves; ///< the last graph values, laid out as ondixCurves says
    std::optional<ShapeMask> mask; ///< the mask picture the pupil chose, which the "mask" setting puts in force
    std::vector<std::uint8_t> image; ///< the image behind the second lens, as `pixels`; empty when not asked for
    std::string shapeNames; ///< the library's shapes, one "name:SIZES description" a line
};

Page &page()
{
    static Page thePage;
    return thePage;
}

// The state as ondix-render forms it: the start-up values, then the settings.
void prepareState(Page &page)
{
    page.simulation.state = SimulationState {};
    InitialiseState(page.simulation.state, StartupLayout {});
    render::ApplyRenderOptions(page.settings, page.simulation.state);
}

BenchSettings benchOf(const render::RenderOptions &settings)
{
    return { settings.screenDistance.value_or(1.0), !settings.noLens };
}

// The aperture drawn in place of the designed ones: a shape of the library, the chosen mask, or none.
std::optional<ApertureShape> apertureOf(const Page &page)
{
    if (page.settings.shapeText)
        return ParseShapeText(*page.settings.shapeText).shape;
    if (page.settings.maskFile && page.mask && page.settings.maskWidthMicrons) {
        ShapeMask mask = *page.mask;
        mask.widthMetres = *page.settings.maskWidthMicrons * 1e-6;
        return ShapeOfMask(std::move(mask));
    }
    return std::nullopt;
}

// The picture as ondix-render makes it: in the chosen light, on the bench, of any shape, `resolution` times
// finer, with its teaching aids.
PatternRaster makePicture(Page &page, const std::optional<ApertureShape> &aperture)
{
    SimulationState &state = page.simulation.state;
    const auto [width, height] = PatternAreaOf(state, page.settings.bigSize);
    // Every picture is made as the first of a freshly started program (the random source from seed 0), so
    // that a shared link shows the grain ondix-render draws for it.
    page.simulation.random = RandomSource {};
    const int resolution = page.settings.resolution;
    const LightOptions light = render::LightOptionsOf(page.settings);
    const BenchSettings bench = benchOf(page.settings);
    PatternRaster raster = aperture ? PaintAtResolution(state, width, height, resolution,
                               [&](SimulationState &at, PatternRaster &painted) {
                                   MakeShapePattern(at, painted, page.simulation.random, *aperture, light);
                               })
        : bench.isDesigned()
        ? MakePatternAtResolution(state, width, height, resolution, page.simulation.random, page.simulation.j1, light)
        : MakeBenchPatternAtResolution(
            state, width, height, resolution, page.simulation.random, page.simulation.j1, light, bench);
    DrawTeachingAids(raster, state, render::TeachingAidsOf(page.settings), resolution);
    return raster;
}

// The image a second lens makes of the aperture through the filter, of the pattern's size, as ondix-render's
// --image writes it.
PatternRaster makeImage(const Page &page, const std::optional<ApertureShape> &aperture, int width, int height)
{
    const SimulationState &state = page.simulation.state;
    const ImageFilter filter
        = page.settings.filterText ? *ParseFilterText(*page.settings.filterText).filter : ImageFilter {};
    const ApertureShape shape = aperture ? *aperture : DesignedApertureShape(state);
    const ImagingPath path(shape, ImageGridFor(shape, width, height));
    PatternRaster image(width, height);
    const LightOptions light = AppliedLight(state, render::LightOptionsOf(page.settings), benchOf(page.settings));
    PaintImage(state, path, filter, light, image);
    return image;
}

// Why the settings, each taken alone, cannot make a picture together on the bench, of a shape or with an
// image, or "".
std::string pictureRefusal(Page &page)
{
    const render::RenderOptions &settings = page.settings;
    SimulationState &state = page.simulation.state;
    const auto [width, height] = PatternAreaOf(state, settings.bigSize);
    if (const std::string limit = BenchLimitSentence(state, benchOf(settings), width, height, settings.resolution);
        !limit.empty())
        return "no-lens: " + limit;
    if (settings.imageFile && settings.filterText) {
        const std::optional<ImageFilter> filter = ParseFilterText(*settings.filterText).filter;
        const std::optional<ApertureShape> aperture = apertureOf(page);
        if (filter && filter->kind == ImageFilter::Kind::Orders
            && !GratingPeriod(aperture ? *aperture : DesignedApertureShape(state)))
            return "filter " + *settings.filterText
                + ": orders are those of a grating of slits: choose the slit aperture with nhor 2 or more";
    }
    return {};
}

// Why the section point lies outside the normal-size picture its graphs are drawn over, or "": from −centre to
// the last pixel's distance from the centre, in both directions.
std::string sectionRefusal(const Page &page)
{
    const SimulationState &state = page.simulation.state;
    const auto range = [](std::int32_t size) {
        const auto centre = static_cast<int>(Round(size * 0.5));
        return std::array<int, 2> { -centre, size - 1 - centre };
    };
    const auto [left, right] = range(state.NormalPatternWidth);
    const auto [top, bottom] = range(state.NormalPatternHeight);
    const int x = page.settings.sectionX;
    const int y = page.settings.sectionY;
    if (x >= left && x <= right && y >= top && y <= bottom)
        return {};
    return "section must lie inside the picture, X from " + std::to_string(left) + " to " + std::to_string(right)
        + " and Y from " + std::to_string(top) + " to " + std::to_string(bottom) + ", not " + std::to_string(x) + ","
        + std::to_string(y);
}

// The raster's pixels as a canvas holds them: four bytes (red, green, blue, 255) a pixel.
void storePixels(std::vector<std::uint8_t> &pixels, const PatternRaster &raster)
{
    pixels.assign(static_cast<std::size_t>(raster.width()) * static_cast<std::size_t>(raster.height()) * 4, 255);
    const std::vector<std::uint8_t> &rgb = raster.bytes();
    for (std::size_t pixel = 0; pixel * 3 < rgb.size(); ++pixel) {
        pixels[pixel * 4] = rgb[pixel * 3];
        pixels[pixel * 4 + 1] = rgb[pixel * 3 + 1];
        pixels[pixel * 4 + 2] = rgb[pixel * 3 + 2];
    }
}

// One sample's four plotted values (red, green, blue, average); NaN where that curve is not drawn.
void appendSample(std::vector<double> &out, const SimulationState &state, const SectionSample &sample)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    const std::int32_t kind = state.GraphKind;
    for (int c = kRed; c <= kBlue; ++c) {
        const bool drawn = kind != kAverageGraph && IsCurveDrawn(state, sample, kind, c);
        out.push_back(drawn ? PlottedValue(state, sample, kind, c) : none);
    }
    const bool averageDrawn = kind == kAverageGraph && IsCurveDrawn(state, sample, kind, kRed);
    out.push_back(averageDrawn ? PlottedValue(state, sample, kind, kRed) : none);
}

} // namespace
} // namespace ondix::web

using ondix::web::page;

extern "C" {

/// Back to the start-up settings; the J1 tables are formed once, in memory.
EMSCRIPTEN_KEEPALIVE void ondixReset()
{
    static const ondix::J1Tables tables = ondix::J1TablesInMemory();
    page().settings = {};
    page().simulation.j1 = tables;
}

/// Takes one setting by its name; returns "" or why it was refused (the settings stay as they were). The
/// setting "mask" (the chosen picture's name) puts the mask of the last ondixSetMask in force.
EMSCRIPTEN_KEEPALIVE const char *ondixSet(const char *name, const char *value)
{
    if (std::string_view(name) != "mask")
        page().message = ondix::web::SetPageSetting(page().settings, name, value);
    else if (!page().mask)
        page().message = "mask: no mask picture is chosen";
    else {
        page().settings.maskFile = value;
        page().message.clear();
    }
    return page().message.c_str();
}

/// Holds a mask picture of width × height grey levels (0 black, opaque, to 255 white, open), row by row from
/// the top, which the "mask" setting puts in force with the width "mask-width" gives it. Returns where the
/// grey levels go (JavaScript writes them there), or 0 for a picture larger than any mask.
EMSCRIPTEN_KEEPALIVE std::uint8_t *ondixMaskPixels(int width, int height)
{
    static std::vector<std::uint8_t> grey;
    if (width < 1 || height < 1 || width > ondix::web::kLargestMaskSide || height > ondix::web::kLargestMaskSide)
        return nullptr;
    grey.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    page().mask = ondix::ShapeMask { width, height, {}, 0.0 };
    return grey.data();
}

/// Takes the grey levels written where ondixMaskPixels pointed as the mask's transmissions, each level / 255.
EMSCRIPTEN_KEEPALIVE void ondixTakeMask(const std::uint8_t *grey)
{
    ondix::ShapeMask &mask = *page().mask;
    const std::size_t count = static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height);
    mask.transmission.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        mask.transmission[i] = grey[i] / 255.0;
}

/// Makes the picture of the settings, and the image behind the second lens when they ask for it; returns where
/// the picture's width × height × 4 bytes lie.
EMSCRIPTEN_KEEPALIVE const std::uint8_t *ondixMake()
{
    using namespace ondix::web;
    prepareState(page());
    const std::optional<ondix::ApertureShape> aperture = apertureOf(page());
    const ondix::PatternRaster raster = makePicture(page(), aperture);
    page().width = raster.width();
    page().height = raster.height();
    storePixels(page().pixels, raster);
    page().image.clear();
    if (page().settings.imageFile)
        storePixels(page().image, makeImage(page(), aperture, raster.width(), raster.height()));
    return page().pixels.data();
}

/// Where the image of the last ondixMake lies (the picture's size, four bytes a pixel), or 0 without one.
EMSCRIPTEN_KEEPALIVE const std::uint8_t *ondixImage()
{
    return page().image.empty() ? nullptr : page().image.data();
}

/// The library's shapes, one a line: the name, a colon, the sizes by their names, a blank and the description.
EMSCRIPTEN_KEEPALIVE const char *ondixShapeNames()
{
    std::string &names = page().shapeNames;
    names.clear();
    for (const ondix::ShapeLibraryEntry &entry : ondix::ShapeLibrary()) {
        names += entry.name + ":";
        for (std::size_t k = 0; k < entry.parameters.size(); ++k)
            names += (k ? "," : "") + entry.parameters[k].name;
        names += " " + entry.description + "\n";
    }
    return names.c_str();
}

EMSCRIPTEN_KEEPALIVE int ondixWidth()
{
    return page().width;
}

EMSCRIPTEN_KEEPALIVE int ondixHeight()
{
    return page().height;
}

/// The graph values of `kind` through the section point (x, y pixels from the centre) over the normal-size
/// picture of the last ondixMake, with the scale in percent; the colours drawn are those the settings light
/// (every one in white light).
/// Returns the number of doubles written, laid out as:
///   [0] centre column, [1] centre row, [2] X samples, [3] Y samples, [4] 1 when the slit's single
///   sample follows, [5] 1 when the Y line ended at the J1 table limit, [6] and [7] the half-width and
///   half-height in tenths of a millimetre of the 1 m plane;
///   then every X sample, every Y sample and the slit sample as five doubles: the distance in pixels
///   from the centre and the plotted values of red, green, blue and the average (NaN where not drawn).
/// The values lie in ondixCurveValues().
EMSCRIPTEN_KEEPALIVE int ondixCurves(int kind, int sectionX, int sectionY, int scalePercent)
{
    using namespace ondix;
    SimulationState &state = page().simulation.state;
    state.GraphKind = kind;
    state.SectionX = sectionX;
    state.SectionY = sectionY;
    state.GraphScalePercent = scalePercent;
    // The curves of what the picture shows, as ondix-render's --graphs draws them: white light's are the
    // channels of its mixture, and full range takes the circle's beyond the designed J1 table.
    const LightOptions light = render::LightOptionsOf(page().settings);
    const SectionCurves curves = ComputeShownSectionCurves(
        state, page().simulation.j1, state.NormalPatternWidth, state.NormalPatternHeight, light, light.fullRange);
    const SimulationState plotted = GraphStateOf(state, light);
    std::vector<double> &out = page().curves;
    out.assign({ double(curves.centreX), double(curves.centreY), double(curves.XSamples.size()),
        double(curves.YSamples.size()), curves.SlitSample ? 1.0 : 0.0, curves.EndedAtTableLimit ? 1.0 : 0.0,
        double(Round(curves.centreX / double(state.PixelsPerMetre) * 10000)),
        double(Round(curves.centreY / double(state.PixelsPerMetre) * 10000)) });
    const auto append = [&](const SectionSample &sample) {
        out.push_back(sample.distance);
        web::appendSample(out, plotted, sample);
    };
    for (const SectionSample &sample : curves.XSamples)
        append(sample);
    for (const SectionSample &sample : curves.YSamples)
        append(sample);
    if (curves.SlitSample)
        append(*curves.SlitSample);
    return static_cast<int>(out.size());
}

/// Why the settings, each taken alone, cannot go together, or "" when they can: the renderer's refusals of
/// chosen light that changes nothing or contradicts itself, and a section point given (`hasSection`) outside
/// the picture.
EMSCRIPTEN_KEEPALIVE const char *ondixSettingsRefusal(int hasSection)
{
    ondix::web::prepareState(page());
    page().message = ondix::web::PageSettingsRefusal(page().settings, page().simulation.state);
    if (page().message.empty())
        page().message = ondix::web::pictureRefusal(page());
    if (page().message.empty() && hasSection)
        page().message = ondix::web::sectionRefusal(page());
    return page().message.c_str();
}

EMSCRIPTEN_KEEPALIVE const double *ondixCurveValues()
{
    return page().curves.data();
}

/// The intensity of red, green and blue at x pixels right of and y pixels below the centre of the picture last
/// made, each relative to the centre's; the three doubles lie where the result points.
EMSCRIPTEN_KEEPALIVE const double *ondixIntensityAt(double x, double y)
{
    static std::array<double, 3> relative;
    relative = ondix::RelativeIntensityAt(page().simulation.state, x, y);
    return relative.data();
}

} // extern "C"
