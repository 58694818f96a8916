// The picture of a shape of the shape model, painted as the designed kinds are: the lights' intensities summed
// channel by channel with their centre intensities, percentages and exposure, brought into colours by the same
// mixer, and written as PHOTO or DOT with the designed pixel geometry.

#include "engine/ChannelMixer.h"
#include "engine/ChannelValues.h"
#include "engine/ColourRendering.h"
#include "engine/DotRendering.h"
#include "engine/LightPattern.h"
#include "engine/RowKernels.h"
#include "engine/shapes/ShapeField.h"
#include "engine/shapes/ShapeMaskField.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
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

/// The centre intensity of a light of this wavenumber through a shape of this open area (of strips alone when
/// `stripes`).
double centreIntensity(double area, bool stripes, const LightOptions &options, double wavenumber)
{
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

/// What the pictures' fields may hold at once; beyond it (white light on a shape of many pieces, or a very
/// large picture) the lights are taken a few at a time and their sums kept for the whole picture.
constexpr double kFieldBytes = 64.0 * 1024 * 1024;

/// Adds scale × |re + i im|² × the colour's shares to the channels, over a row of `columns`.
ONDIX_ROW_KERNEL void addLight(const double *re, const double *im, double scale, const ColourShares &colour,
    std::size_t columns, double *intensity, double *const (&channel)[3])
{
    for (std::size_t i = 0; i < columns; ++i)
        intensity[i] = scale * (re[i] * re[i] + im[i] * im[i]);
    for (std::size_t c = 0; c < 3; ++c) {
        const double share = colour[c];
        if (share == 0.0)
            continue;
        double *out = channel[c];
        for (std::size_t i = 0; i < columns; ++i)
            out[i] += intensity[i] * share;
    }
}

/// The fields of some lights of a picture, each with its scale: centre × percentage × exposure time / |F(0)|².
class LightFields {
public:
    LightFields(const ApertureShape &shape, const std::vector<PictureLight> &lights, const std::vector<double> &scales,
        const std::vector<double> &columnSines, const std::vector<double> &rowSines, const ShapeMaskField *mask,
        int threads)
        : m_lights(lights)
        , m_scales(scales)
        , m_columns(columnSines.size())
    {
        for (const PictureLight &light : lights) {
            m_fields.emplace_back(shape, light.wavenumber, columnSines, rowSines);
            m_mask.push_back(
                mask ? mask->amplitudes(light.wavenumber, columnSines, rowSines, threads) : std::vector<Complex>());
        }
    }

    /// Working memory of one thread's rows.
    struct Scratch {
        ShapeField::Scratch field;
        std::vector<double> re, im, intensity;
    };

    /// Adds Σ over the lights of scale × |F|² × colour to the channels of row j.
    void addRow(int j, double *const (&channel)[3], Scratch &scratch) const
    {
        scratch.re.resize(m_columns);
        scratch.im.resize(m_columns);
        scratch.intensity.resize(m_columns);
        double *intensity = scratch.intensity.data();
        const std::size_t offset = static_cast<std::size_t>(j) * m_columns;
        for (std::size_t l = 0; l < m_lights.size(); ++l) {
            if (m_scales[l] == 0.0)
                continue;
            double *re = scratch.re.data();
            double *im = scratch.im.data();
            m_fields[l].row(j, re, im, scratch.field);
            if (!m_mask[l].empty())
                for (std::size_t i = 0; i < m_columns; ++i) {
                    re[i] += m_mask[l][offset + i].real();
                    im[i] += m_mask[l][offset + i].imag();
                }
            addLight(re, im, m_scales[l], m_lights[l].colour, m_columns, intensity, channel);
        }
    }

private:
    std::vector<PictureLight> m_lights;
    std::vector<double> m_scales;
    std::size_t m_columns;
    std::vector<ShapeField> m_fields;
    std::vector<std::vector<Complex>> m_mask;
};

/// The bytes a light's field holds: its tables, one value per piece, vertex or beam and column or row, and the
/// mask's amplitudes.
double fieldBytes(const ApertureShape &shape, std::size_t columns, std::size_t rows)
{
    double tables = 1.0 + (shape.field ? 1.0 : 0.0);
    for (const ShapePiece &piece : shape.pieces)
        tables += 1.0 + static_cast<double>(piece.vertices.size());
    const double mask = shape.mask ? static_cast<double>(columns) * static_cast<double>(rows) : 0.0;
    return 16.0 * (tables * static_cast<double>(columns + rows) + mask);
}

/// The channel sums of a picture's rows, before the further exposure factor: Σ over the lights of
/// centre × percentage × exposure time × |F|² / |F(0)|² × the light's colour. Worked out row by row as they are
/// used when every light's field fits in memory at once; otherwise a few lights at a time into sums kept for
/// the whole picture.
class RowSums {
public:
    RowSums(const SimulationState &state, const ApertureShape &shape, const LightOptions &options,
        std::vector<double> columnSines, std::vector<double> rowSines, int threads)
        : m_columns(columnSines.size())
        , m_rows(static_cast<int>(rowSines.size()))
        , m_threads(threads)
    {
        const double area = OpenArea(shape);
        const bool stripes = IsOneDimensional(shape);
        const std::vector<PictureLight> lights = PictureLights(state, options);
        std::vector<double> scales;
        for (const PictureLight &light : lights)
            scales.push_back(
                Divide(centreIntensity(area, stripes, options, light.wavenumber) * light.weight * state.ExposureTime,
                    area * area));
        const std::optional<ShapeMaskField> mask
            = shape.mask ? std::optional<ShapeMaskField>(std::in_place, *shape.mask, threads) : std::nullopt;
        const double perLight = fieldBytes(shape, m_columns, rowSines.size());
        const std::size_t chunk = static_cast<std::size_t>(std::max(1.0, std::floor(kFieldBytes / perLight)));
        if (chunk >= lights.size()) {
            m_fields.emplace(shape, lights, scales, columnSines, rowSines, mask ? &*mask : nullptr, threads);
            return;
        }
        for (std::vector<double> &channel : m_grid)
            channel.assign(m_columns * rowSines.size(), 0.0);
        for (std::size_t first = 0; first < lights.size(); first += chunk) {
            const std::size_t last = std::min(first + chunk, lights.size());
            const LightFields fields(shape, { lights.begin() + first, lights.begin() + last },
                { scales.begin() + first, scales.begin() + last }, columnSines, rowSines, mask ? &*mask : nullptr,
                threads);
            ForRowBlocks(m_rows, threads, [&](int begin, int end) {
                LightFields::Scratch scratch;
                for (int j = begin; j < end; ++j) {
                    const std::size_t offset = static_cast<std::size_t>(j) * m_columns;
                    double *const channel[3]
                        = { m_grid[0].data() + offset, m_grid[1].data() + offset, m_grid[2].data() + offset };
                    fields.addRow(j, channel, scratch);
                }
            });
        }
    }

    std::size_t columns() const { return m_columns; }
    int rows() const { return m_rows; }

    /// Calls use(j, channels) for every row, its rows split between the threads in blocks (in order within a
    /// block; on one thread, in order).
    void forEachRow(int threads, const std::function<void(int, const double *const (&)[3])> &use) const
    {
        ForRowBlocks(m_rows, threads, [&](int begin, int end) {
            if (!m_fields) {
                for (int j = begin; j < end; ++j) {
                    const std::size_t offset = static_cast<std::size_t>(j) * m_columns;
                    const double *const channel[3]
                        = { m_grid[0].data() + offset, m_grid[1].data() + offset, m_grid[2].data() + offset };
                    use(j, channel);
                }
                return;
            }
            std::vector<double> sums[3];
            LightFields::Scratch scratch;
            for (int j = begin; j < end; ++j) {
                for (std::vector<double> &sum : sums)
                    sum.assign(m_columns, 0.0);
                double *const channel[3] = { sums[0].data(), sums[1].data(), sums[2].data() };
                m_fields->addRow(j, channel, scratch);
                const double *const row[3] = { sums[0].data(), sums[1].data(), sums[2].data() };
                use(j, row);
            }
        });
    }

    int threads() const { return m_threads; }

private:
    std::size_t m_columns;
    int m_rows;
    int m_threads;
    std::optional<LightFields> m_fields;
    std::vector<double> m_grid[3];
};

/// The channel sums of the pattern centre before the further exposure factor: every light at its centre
/// intensity, for |F(0)|² / |F(0)|² = 1 there.
ColourShares centreChannels(const SimulationState &state, const ApertureShape &shape, const LightOptions &options)
{
    const double area = OpenArea(shape);
    const bool stripes = IsOneDimensional(shape);
    ColourShares channels { 0.0, 0.0, 0.0 };
    for (const PictureLight &light : PictureLights(state, options)) {
        const double centre
            = centreIntensity(area, stripes, options, light.wavenumber) * light.weight * state.ExposureTime;
        for (std::size_t c = 0; c < channels.size(); ++c)
            channels[c] += centre * light.colour[c];
    }
    return channels;
}

/// The colours of a row of channel sums.
void rowColours(const double *const (&channel)[3], std::size_t columns, const ChannelMixer &mixer, bool trueLight,
    double factor, Rgb *values)
{
    if (trueLight) {
        for (std::size_t i = 0; i < columns; ++i) {
            const double sums[3] = { channel[0][i] * factor, channel[1][i] * factor, channel[2][i] * factor };
            values[i] = mixer.encoded(mixer.inGamut(sums));
        }
        return;
    }
    // The pure primaries: each channel saturated and rounded as the designed channel values are.
    for (std::size_t i = 0; i < columns; ++i)
        values[i] = Rgb { static_cast<std::uint8_t>(RoundChannel(SaturatedExposure(channel[0][i] * factor))),
            static_cast<std::uint8_t>(RoundChannel(SaturatedExposure(channel[1][i] * factor))),
            static_cast<std::uint8_t>(RoundChannel(SaturatedExposure(channel[2][i] * factor))) };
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

/// Paints row j of the half of the picture above the centre row and its image through the centre: value n of
/// the row lies n − (columns − 1) / 2 pixels right of the centre, the row j pixels above it. DOT pictures take
/// their rows in order on one thread; the palette is calibrated before the first dot.
class HalfPainter {
public:
    HalfPainter(const SimulationState &state, PatternRaster &raster, RandomSource &random)
        : m_state(state)
        , m_raster(raster)
        , m_random(random)
    {
    }

    void row(int j, int columns, const Rgb *values)
    {
        const int reach = (columns - 1) / 2;
        const int cx = m_state.PatternCentreX;
        const int cy = m_state.PatternCentreY;
        for (int n = j == 0 ? reach : 0; n < columns; ++n) {
            const int i = n - reach;
            if (m_state.PatternKind == kPhoto) {
                m_raster.setPixel(cx + i, cy - j, values[n]);
                m_raster.setPixel(cx - i, cy + j, values[n]);
            } else if (m_state.PatternKind == kDot) {
                if (!m_calibrated)
                    m_palette = CalibrateDotPalette(m_raster);
                m_calibrated = true;
                scatterPairDots(m_state, m_raster, m_random, m_palette, i, j, values[n]);
            }
        }
    }

private:
    const SimulationState &m_state;
    PatternRaster &m_raster;
    RandomSource &m_random;
    DotPalette m_palette {};
    bool m_calibrated = false;
};

/// Each row's colours from its channel sums, handed to paint(j, values) on the sums' threads (one for DOT).
void paintRows(const SimulationState &state, const ApertureShape &shape, const RowSums &sums,
    const LightOptions &options, bool dots, const std::function<void(int, const Rgb *)> &paint)
{
    const bool trueLight = options.trueColour || options.whiteLight;
    const ChannelMixer mixer(trueLight);
    const double factor = ShapeExposureFactor(state, shape, options);
    sums.forEachRow(dots ? 1 : sums.threads(), [&](int j, const double *const(&channel)[3]) {
        std::vector<Rgb> values(sums.columns());
        rowColours(channel, sums.columns(), mixer, trueLight, factor, values.data());
        paint(j, values.data());
    });
}

void paintStripes(SimulationState &state, PatternRaster &raster, RandomSource &random, const ApertureShape &shape,
    const LightOptions &options, int threads)
{
    state.PatternCentreX = CentreOf(raster.width());
    const RowSums sums(
        state, shape, options, pixelSines(state, WalkLength(state, state.PatternCentreX + 1), true), { 0.0 }, 1);
    std::vector<Rgb> columns(sums.columns());
    paintRows(state, shape, sums, options, true,
        [&](int, const Rgb *values) { std::copy(values, values + columns.size(), columns.begin()); });
    PaintSlitColumns(state, raster, random, columns, state.PatternKind == kPhoto ? threads : 1);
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
    const bool dots = state.PatternKind != kPhoto;
    const RowSums sums(state, shape, options, pixelSines(state, walk.columns, quadrant),
        pixelSines(state, walk.rows, true), dots ? 1 : threads);
    const int columns = static_cast<int>(sums.columns());
    if (!quadrant) {
        HalfPainter painter(state, raster, random);
        paintRows(
            state, shape, sums, options, dots, [&](int j, const Rgb *values) { painter.row(j, columns, values); });
        return;
    }
    QuadrantPainter painter(state, raster, random);
    const std::vector<std::uint8_t> drawn(sums.columns(), 1);
    paintRows(state, shape, sums, options, dots,
        [&](int j, const Rgb *values) { painter.row(j, columns, values, drawn.data()); });
}

double ShapeExposureFactor(const SimulationState &state, const ApertureShape &shape, const LightOptions &options)
{
    const double stops = std::exp2(options.exposureStops);
    if (!options.autoExposure)
        return stops;
    const ColourShares channels = centreChannels(state, shape, options);
    const ColourShares shares = options.trueColour || options.whiteLight
        ? ChannelMixer(true).inGamut({ channels[0], channels[1], channels[2] })
        : channels;
    const double brightest = std::max({ shares[0], shares[1], shares[2] });
    if (!(brightest > 0.0) || !std::isfinite(brightest))
        return stops;
    return 255.0 / brightest * stops;
}

double ShapeRelativeIntensity(
    const SimulationState &state, const ApertureShape &shape, double wavenumber, double dx, double dy)
{
    const double scale = state.ScreenDistance * state.PixelsPerMetre;
    const double sinX = std::sin(std::atan(Divide(dx, scale)));
    const double sinY = -std::sin(std::atan(Divide(dy, scale)));
    const double toFrequency = wavenumber / (2.0 * std::numbers::pi);
    return Divide(std::norm(FarFieldAmplitude(shape, sinX * toFrequency, sinY * toFrequency)),
        std::norm(FarFieldAmplitude(shape, 0.0, 0.0)));
}

} // namespace ondix
