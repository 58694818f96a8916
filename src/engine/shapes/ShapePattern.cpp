// The picture of a shape of the shape model, painted as the designed kinds are: the lights' intensities summed
// channel by channel with their centre intensities, percentages and exposure, brought into colours by the same
// mixer, and written as PHOTO or DOT with the designed pixel geometry.

#include "engine/ChannelMixer.h"
#include "engine/ChannelValues.h"
#include "engine/ColourRendering.h"
#include "engine/DotRendering.h"
#include "engine/LightPattern.h"
#include "engine/shapes/ShapeField.h"
#include "engine/shapes/ShapeMaskField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ondix {

namespace {

using Complex = std::complex<double>;

// The brightness rules: a two-dimensional shape as the designed single rectangle of the same open area, a shape
// of strips as the designed single slit of the same open width; physical brightness as LightPattern's, a 100 µm
// square at 500 nm keeping the designed 0.25, a strip counted over 100 µm of its length.
constexpr double kRectangleCentrePerArea = 100.0 * 100.0 * 50.0 * 50.0;
constexpr double kSlitCentrePerWidth = 100.0 * 50.0;
constexpr double kReferenceArea = 1.0e-8;
constexpr double kReferenceCentre = 0.25;
constexpr double kReferenceWavelength = 500.0e-9;
constexpr double kStripLength = 100.0e-6;

double centreIntensity(const ApertureShape &shape, const LightOptions &options, double wavenumber)
{
    const bool stripes = IsOneDimensional(shape);
    const double area = OpenArea(shape);
    if (!options.physicalBrightness)
        return (stripes ? kSlitCentrePerWidth : kRectangleCentrePerArea) * area;
    const double amplitude = (stripes ? area * kStripLength : area) / kReferenceArea;
    const double wavelengthRatio = kReferenceWavelength * wavenumber / (2.0 * std::numbers::pi);
    return kReferenceCentre * (amplitude * amplitude) * (wavelengthRatio * wavelengthRatio);
}

/// sin of PixelAngle for the distances from −(count − 1) (or 0 when `fromCentre`) to count − 1.
std::vector<double> pixelSines(const SimulationState &state, int count, bool fromCentre)
{
    std::vector<double> sines;
    for (int n = fromCentre ? 0 : 1 - count; n < count; ++n)
        sines.push_back(std::sin(PixelAngle(state, n)));
    return sines;
}

/// The channel sums, before the further exposure factor, of a grid of columns × rows pixels.
struct ChannelGrid {
    int columns = 0;
    int rows = 0;
    std::vector<ColourShares> sum;
};

/// Σ over the lights of centre × percentage × exposure time × |F|² / |F(0)|² × the light's colour.
ChannelGrid channelSums(const SimulationState &state, const ApertureShape &shape, const LightOptions &options,
    const std::vector<double> &columnSines, const std::vector<double> &rowSines, int threads)
{
    ChannelGrid grid { static_cast<int>(columnSines.size()), static_cast<int>(rowSines.size()), {} };
    grid.sum.assign(columnSines.size() * rowSines.size(), ColourShares { 0.0, 0.0, 0.0 });
    const double centre = std::norm(FarFieldAmplitude(shape, 0.0, 0.0));
    for (const PictureLight &light : PictureLights(state, options)) {
        const double scale = centreIntensity(shape, options, light.wavenumber) * light.weight * state.ExposureTime;
        if (scale == 0.0)
            continue;
        const double relative = scale / centre;
        const ShapeField field(shape, light.wavenumber, columnSines, rowSines);
        const std::optional<ShapeMaskField> mask = shape.mask
            ? std::optional(ShapeMaskField(*shape.mask, light.wavenumber, columnSines, rowSines))
            : std::nullopt;
        ForRowBlocks(grid.rows, threads, [&](int begin, int end) {
            std::vector<Complex> amplitude(columnSines.size()), maskAmplitude(columnSines.size());
            for (int j = begin; j < end; ++j) {
                field.row(j, amplitude.data());
                if (mask) {
                    mask->row(j, maskAmplitude.data());
                    for (std::size_t i = 0; i < amplitude.size(); ++i)
                        amplitude[i] += maskAmplitude[i];
                }
                ColourShares *out = grid.sum.data() + static_cast<std::size_t>(j) * columnSines.size();
                for (std::size_t i = 0; i < amplitude.size(); ++i) {
                    const double t = relative * std::norm(amplitude[i]);
                    for (std::size_t c = 0; c < 3; ++c)
                        out[i][c] += t * light.colour[c];
                }
            }
        });
    }
    return grid;
}

/// 2^stops, and with the automatic exposure 255 over the brightest channel the picture reaches without it.
double exposureFactor(const ChannelGrid &grid, const ChannelMixer &mixer, const LightOptions &options)
{
    const double stops = std::exp2(options.exposureStops);
    if (!options.autoExposure)
        return stops;
    double brightest = 0.0;
    for (const ColourShares &sum : grid.sum) {
        const double channels[3] = { sum[0], sum[1], sum[2] };
        for (double channel : mixer.inGamut(channels))
            brightest = std::max(brightest, channel);
    }
    if (!(brightest > 0.0) || !std::isfinite(brightest))
        return stops;
    return 255.0 / brightest * stops;
}

std::vector<Rgb> pixelColours(const ChannelGrid &grid, const ChannelMixer &mixer, double factor)
{
    std::vector<Rgb> values;
    values.reserve(grid.sum.size());
    for (const ColourShares &sum : grid.sum) {
        const double channels[3] = { sum[0] * factor, sum[1] * factor, sum[2] * factor };
        values.push_back(mixer.encoded(mixer.inGamut(channels)));
    }
    return values;
}

/// The dots of a computed pixel at signed distances (i, j) and of its image through the centre: for each
/// light DotPasses(v) + 1 passes when there are any, each putting one dot near each of the two pixels, spread
/// outwards over three pixels (two on an axis) as the designed dots are.
void scatterPairDots(const SimulationState &state, PatternRaster &raster, RandomSource &random,
    const DotPalette &palette, int i, int j, Rgb value)
{
    const auto spread = [&](int n) {
        if (n == 0)
            return static_cast<int>(random.RandomBelow(2));
        const int step = static_cast<int>(random.RandomBelow(3));
        return n > 0 ? n + step : n - step;
    };
    const int values[3] = { value.r, value.g, value.b };
    for (Light light : kLights) {
        const int passes = DotPasses(values[static_cast<int>(light)]);
        if (passes == 0)
            continue;
        for (int pass = 0; pass <= passes; ++pass)
            for (int image : { 1, -1 }) {
                const int dx = spread(i);
                const int dy = spread(j);
                AddChannel(
                    raster, palette, state.PatternCentreX + image * dx, state.PatternCentreY - image * dy, light);
            }
    }
}

/// Paints the half of the picture above the centre row and its image through the centre: column i of the grid
/// lies i − (columns − 1) / 2 pixels right of the centre, row j j pixels above it.
void paintHalf(const SimulationState &state, PatternRaster &raster, RandomSource &random, const ChannelGrid &grid,
    const std::vector<Rgb> &values)
{
    const int reach = (grid.columns - 1) / 2;
    const int cx = state.PatternCentreX;
    const int cy = state.PatternCentreY;
    DotPalette palette {};
    bool calibrated = false;
    for (int j = 0; j < grid.rows; ++j)
        for (int n = j == 0 ? reach : 0; n < grid.columns; ++n) {
            const int i = n - reach;
            const Rgb value = values[static_cast<std::size_t>(j) * grid.columns + n];
            if (state.PatternKind == kPhoto) {
                raster.setPixel(cx + i, cy - j, value);
                raster.setPixel(cx - i, cy + j, value);
            } else if (state.PatternKind == kDot) {
                if (!calibrated)
                    palette = CalibrateDotPalette(raster);
                calibrated = true;
                scatterPairDots(state, raster, random, palette, i, j, value);
            }
        }
}

void paintStripes(SimulationState &state, PatternRaster &raster, RandomSource &random, const ApertureShape &shape,
    const LightOptions &options, int threads)
{
    state.PatternCentreX = CentreOf(raster.width());
    const std::vector<double> sines = pixelSines(state, WalkLength(state, state.PatternCentreX + 1), true);
    const ChannelGrid grid = channelSums(state, shape, options, sines, { 0.0 }, 1);
    const ChannelMixer mixer(options.trueColour || options.whiteLight);
    PaintSlitColumns(state, raster, random, pixelColours(grid, mixer, exposureFactor(grid, mixer, options)),
        state.PatternKind == kPhoto ? threads : 1);
}

} // namespace

void MakeShapePattern(SimulationState &state, PatternRaster &raster, RandomSource &random, const ApertureShape &shape,
    const LightOptions &options, int threads)
{
    if (IsOneDimensional(shape)) {
        paintStripes(state, raster, random, shape, options, threads);
        return;
    }
    StartQuadrantPattern(state, raster, random);
    const QuadrantExtent walk = QuadrantWalk(state);
    if (walk.columns == 0 || walk.rows == 0)
        return;
    const bool quadrant = shape.mirrorSymmetric;
    const std::vector<double> columnSines = pixelSines(state, walk.columns, quadrant);
    const std::vector<double> rowSines = pixelSines(state, walk.rows, true);
    const ChannelGrid grid = channelSums(state, shape, options, columnSines, rowSines, threads);
    const ChannelMixer mixer(options.trueColour || options.whiteLight);
    const std::vector<Rgb> values = pixelColours(grid, mixer, exposureFactor(grid, mixer, options));
    if (!quadrant) {
        paintHalf(state, raster, random, grid, values);
        return;
    }
    QuadrantPainter painter(state, raster, random);
    const std::vector<std::uint8_t> drawn(static_cast<std::size_t>(grid.columns), 1);
    for (int j = 0; j < grid.rows; ++j)
        painter.row(j, grid.columns, values.data() + static_cast<std::size_t>(j) * grid.columns, drawn.data());
}

double ShapeRelativeIntensity(
    const SimulationState &state, const ApertureShape &shape, double wavenumber, double dx, double dy)
{
    const double scale = state.ScreenDistance * state.PixelsPerMetre;
    const double sinX = std::sin(std::atan(dx / scale));
    const double sinY = -std::sin(std::atan(dy / scale));
    const double toFrequency = wavenumber / (2.0 * std::numbers::pi);
    return std::norm(FarFieldAmplitude(shape, sinX * toFrequency, sinY * toFrequency))
        / std::norm(FarFieldAmplitude(shape, 0.0, 0.0));
}

} // namespace ondix
