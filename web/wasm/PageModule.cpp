// The engine's entry points for the web page. The page holds one simulation, as the desktop program does;
// JavaScript sets it by name, asks for a picture and reads the pixels and the graph values out of the
// module's memory.

#include "PageSettings.h"

#include "engine/AidsOverlay.h"
#include "engine/Patterns.h"
#include "engine/Resolution.h"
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

// The picture as ondix-render makes it: in the chosen light, `resolution` times finer, with its teaching aids.
PatternRaster makePicture(Page &page)
{
    SimulationState &state = page.simulation.state;
    const PatternArea area = PatternAreaOf(state, page.settings.bigSize);
    // Every picture is made as the first of a freshly started program (the random source from seed 0), so
    // that a shared link shows the grain ondix-render draws for it.
    page.simulation.random = RandomSource {};
    const int resolution = page.settings.resolution;
    PatternRaster raster = MakePatternAtResolution(state, area.width, area.height, resolution, page.simulation.random,
        page.simulation.j1, render::LightOptionsOf(page.settings));
    DrawTeachingAids(raster, state, render::TeachingAidsOf(page.settings), resolution);
    return raster;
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

void storePixels(Page &page, const PatternRaster &raster)
{
    page.width = raster.width();
    page.height = raster.height();
    page.pixels.assign(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height) * 4, 255);
    const std::vector<std::uint8_t> &rgb = raster.bytes();
    for (std::size_t pixel = 0; pixel * 3 < rgb.size(); ++pixel) {
        page.pixels[pixel * 4] = rgb[pixel * 3];
        page.pixels[pixel * 4 + 1] = rgb[pixel * 3 + 1];
        page.pixels[pixel * 4 + 2] = rgb[pixel * 3 + 2];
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

/// Takes one setting by its name; returns "" or why it was refused (the settings stay as they were).
EMSCRIPTEN_KEEPALIVE const char *ondixSet(const char *name, const char *value)
{
    page().message = ondix::web::SetPageSetting(page().settings, name, value);
    return page().message.c_str();
}

/// Makes the picture of the settings; returns where its width × height × 4 bytes lie.
EMSCRIPTEN_KEEPALIVE const std::uint8_t *ondixMake()
{
    ondix::web::prepareState(page());
    ondix::web::storePixels(page(), ondix::web::makePicture(page()));
    return page().pixels.data();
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
