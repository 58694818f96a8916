// Pictures made with chosen light: true colours, white light, physical brightness and circles over the whole
// picture. Every pattern here factorises: the slit's intensity depends on the column alone, the rectangle's
// is a column factor times a row factor, and a circle array's a column factor times a row factor times a
// factor of the distance from the centre. So each light's factors are worked out once per column, row and
// distance, and a pixel only multiplies them and adds the lights up channel by channel; a white-light
// picture of 81 wavelengths costs little more than 81 multiply-adds per pixel.

#include "engine/LightPattern.h"
#include "engine/ChannelMixer.h"
#include "engine/ChannelValues.h"
#include "engine/ColourRendering.h"
#include "engine/Patterns.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ondix {

namespace {

// The physical brightness is scaled so that a 100 µm square (1e-8 m²) lit at 500 nm keeps the designed
// centre intensity of that square, 0.25; a slit counts as a strip 100 µm long.
constexpr double kReferenceArea = 1.0e-8;
constexpr double kReferenceCentre = 0.25;
constexpr double kReferenceWavelength = 500.0e-9;
constexpr double kSlitStripLength = 100.0e-6;

bool usesRingPath(const SimulationState &state)
{
    return state.ApertureKind == kCircle && state.Nhor == 1 && state.Nver == 1 && state.PatternKind == kPhoto;
}

double apertureCount(const SimulationState &state)
{
    const double nhor = state.Nhor;
    return state.ApertureKind == kSlit ? nhor : nhor * state.Nver;
}

double apertureArea(const SimulationState &state)
{
    switch (state.ApertureKind) {
    case kSlit:
        return state.dhor * kSlitStripLength;
    case kCircle:
        return std::numbers::pi * (0.5 * state.dhor) * (0.5 * state.dhor);
    default:
        return state.dhor * state.dver;
    }
}

double designedCentreIntensity(const SimulationState &state)
{
    const double nhor = state.Nhor;
    const double count = nhor * state.Nver;
    const double radius = 0.5 * state.dhor;
    switch (state.ApertureKind) {
    case kSlit:
        return 100.0 * 50.0 * state.dhor * (nhor * nhor);
    case kCircle:
        if (usesRingPath(state))
            return std::numbers::pi * radius * radius * (100.0 * 100.0 * 50.0 * 50.0);
        return (radius * 5000.0 * std::numbers::pi) * (radius * 5000.0 * std::numbers::pi) * (count * count);
    default:
        return state.dhor * state.dver * (100.0 * 100.0 * 50.0 * 50.0) * (count * count);
    }
}

/// ((sin(N β) / (N sin β)) sin α / α)², α = ½ k d sin θ, β = ½ k D sin θ: the intensity of one direction
/// relative to its centre, 1 at θ = 0. A size of 0 leaves out the single-aperture factor (circle arrays).
double directionShape(double wavenumber, double size, double distance, std::int32_t count, double sinAngle)
{
    if (sinAngle == 0.0)
        return 1.0;
    const double beta = 0.5 * wavenumber * distance * sinAngle;
    double quotient = Divide(Divide(std::sin(count * beta), std::sin(beta)), count);
    if (size != 0.0) {
        const double alpha = 0.5 * wavenumber * size * sinAngle;
        quotient = Divide(quotient * std::sin(alpha), alpha);
    }
    return quotient * quotient;
}

/// (2 J1(u) / u)², the Airy pattern relative to its centre.
double airyShape(const J1Tables &j1, double u, bool fullRange)
{
    if (u == 0.0)
        return 1.0;
    const double ratio = Divide(2.0 * (fullRange ? J1FullRange(j1, u) : J1Value(j1, u)), u);
    return ratio * ratio;
}

/// What every light contributes at a point, before its shape: centre intensity × weight × exposure time ×
/// the further exposure factor.
std::vector<double> lightScales(const SimulationState &state, const LightOptions &options,
    const std::vector<PictureLight> &lights, double exposureFactor)
{
    std::vector<double> scales;
    for (const PictureLight &light : lights)
        scales.push_back(
            (CentreIntensity(state, options, light.wavenumber) * light.weight) * state.ExposureTime * exposureFactor);
    return scales;
}

/// Everything a picture's colours are computed from.
struct PictureSetting {
    const SimulationState &state;
    const J1Tables &j1;
    const LightOptions &options;
    const std::vector<PictureLight> &lights;
    std::vector<double> scales; ///< lightScales
    const ChannelMixer &mixer;
};

std::vector<double> sinesOfAngles(const SimulationState &state, int count)
{
    std::vector<double> sines(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n)
        sines[static_cast<std::size_t>(n)] = std::sin(PixelAngle(state, n));
    return sines;
}

/// shape[l][n] of every light l over the distances n: directionShape along one axis.
std::vector<std::vector<double>> axisShapes(const std::vector<PictureLight> &lights, const std::vector<double> &sines,
    double size, double distance, std::int32_t count)
{
    std::vector<std::vector<double>> shapes(lights.size());
    for (std::size_t l = 0; l < lights.size(); ++l)
        for (double sine : sines)
            shapes[l].push_back(directionShape(lights[l].wavenumber, size, distance, count, sine));
    return shapes;
}

/// The Airy arguments k R sin ψ of the lights are beyond the J1 tables: the designed pictures leave the
/// pixel black.
bool beyondTables(const std::vector<PictureLight> &lights, double radius, double sinPsi)
{
    return std::any_of(lights.begin(), lights.end(),
        [&](const PictureLight &light) { return light.wavenumber * radius * sinPsi > kJ1TableLimit; });
}

/// The colours of the slit's columns from the centre outwards.
std::vector<Rgb> slitColumns(const PictureSetting &picture)
{
    const SimulationState &state = picture.state;
    const std::vector<double> sines = sinesOfAngles(state, WalkLength(state, state.PatternCentreX + 1));
    const auto shapes = axisShapes(picture.lights, sines, state.dhor, state.Dhor, state.Nhor);
    std::vector<Rgb> columns(sines.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        double sum[3] = { 0.0, 0.0, 0.0 };
        for (std::size_t l = 0; l < picture.lights.size(); ++l)
            for (int c = 0; c < 3; ++c)
                sum[c] += picture.scales[l] * shapes[l][i] * picture.lights[l].colour[static_cast<std::size_t>(c)];
        columns[i] = picture.mixer.colour(sum);
    }
    return columns;
}

/// A row's channel sums, added up light by light over the whole row.
class RowSums {
public:
    explicit RowSums(std::size_t columns)
        : m_sum { std::vector<double>(columns), std::vector<double>(columns), std::vector<double>(columns) }
    {
    }
    void clear()
    {
        for (auto &channel : m_sum)
            std::fill(channel.begin(), channel.end(), 0.0);
    }
    /// Adds scale × shape[i] (× radial[i] when given) of a light of these colour shares to every column.
    void add(double scale, const double *shape, const double *radial, const ColourShares &colour)
    {
        double *red = m_sum[0].data();
        double *green = m_sum[1].data();
        double *blue = m_sum[2].data();
        const std::size_t columns = m_sum[0].size();
        for (std::size_t i = 0; i < columns; ++i) {
            const double t = radial ? scale * shape[i] * radial[i] : scale * shape[i];
            red[i] += t * colour[0];
            green[i] += t * colour[1];
            blue[i] += t * colour[2];
        }
    }
    void mix(const ChannelMixer &mixer, std::vector<Rgb> &out) const
    {
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double sum[3] = { m_sum[0][i], m_sum[1][i], m_sum[2][i] };
            out[i] = mixer.colour(sum);
        }
    }

private:
    std::vector<double> m_sum[3];
};

void rectangleRows(const PictureSetting &picture, QuadrantRows &rows)
{
    const SimulationState &state = picture.state;
    const std::vector<PictureLight> &lights = picture.lights;
    const auto [columnCount, rowCount] = QuadrantWalk(state);
    if (columnCount == 0 || rowCount == 0)
        return;
    const auto xShapes = axisShapes(lights, sinesOfAngles(state, columnCount), state.dhor, state.Dhor, state.Nhor);
    const auto yShapes = axisShapes(lights, sinesOfAngles(state, rowCount), state.dver, state.Dver, state.Nver);
    const std::vector<double> &scales = picture.scales;
    const std::size_t columns = static_cast<std::size_t>(columnCount);
    RowSums sums(columns);
    std::vector<Rgb> values(columns);
    const std::vector<std::uint8_t> drawn(columns, 1);
    for (int j = 0; j < rowCount; ++j) {
        sums.clear();
        for (std::size_t l = 0; l < lights.size(); ++l)
            sums.add(scales[l] * yShapes[l][static_cast<std::size_t>(j)], xShapes[l].data(), nullptr, lights[l].colour);
        sums.mix(picture.mixer, values);
        rows.row(j, columnCount, values.data(), drawn.data());
    }
}

/// The Airy shapes of every light by rounded distance from the centre, and which distances are drawn.
struct RadialShapes {
    std::vector<std::vector<double>> shape; ///< shape[l][rho]
    std::vector<std::uint8_t> drawn; ///< drawn[rho]
};

RadialShapes radialShapes(const SimulationState &state, const J1Tables &j1, const LightOptions &options,
    const std::vector<PictureLight> &lights, int count)
{
    const double radius = state.CircleRadius;
    RadialShapes radial { std::vector<std::vector<double>>(lights.size()), std::vector<std::uint8_t>() };
    const std::vector<double> sines = sinesOfAngles(state, count);
    for (double sinPsi : sines)
        radial.drawn.push_back(options.fullRange || !beyondTables(lights, radius, sinPsi));
    for (std::size_t l = 0; l < lights.size(); ++l)
        for (double sinPsi : sines)
            radial.shape[l].push_back(airyShape(j1, lights[l].wavenumber * radius * sinPsi, options.fullRange));
    return radial;
}

void circleArrayRows(const PictureSetting &picture, QuadrantRows &rows)
{
    const SimulationState &state = picture.state;
    const std::vector<PictureLight> &lights = picture.lights;
    const auto [columnCount, rowCount] = QuadrantWalk(state);
    if (columnCount == 0 || rowCount == 0)
        return;
    const auto xShapes = axisShapes(lights, sinesOfAngles(state, columnCount), 0.0, state.Dhor, state.Nhor);
    const auto yShapes = axisShapes(lights, sinesOfAngles(state, rowCount), 0.0, state.Dver, state.Nver);
    const std::int64_t lastI = columnCount - 1;
    const std::int64_t lastJ = rowCount - 1;
    const RadialShapes radial
        = radialShapes(state, picture.j1, picture.options, lights, RoundedRoot(lastI * lastI + lastJ * lastJ, 0) + 1);
    const std::vector<double> &scales = picture.scales;

    const std::size_t columns = static_cast<std::size_t>(columnCount);
    RowSums sums(columns);
    std::vector<Rgb> values(columns);
    std::vector<std::uint8_t> drawn(columns);
    std::vector<std::size_t> rhoOfColumn(columns);
    std::vector<double> airy(columns);
    for (int j = 0; j < rowCount; ++j) {
        int rho = j;
        for (std::size_t i = 0; i < columns; ++i) {
            rho = RoundedRoot(static_cast<std::int64_t>(i * i) + static_cast<std::int64_t>(j) * j, rho);
            rhoOfColumn[i] = static_cast<std::size_t>(rho);
            drawn[i] = radial.drawn[rhoOfColumn[i]];
        }
        sums.clear();
        for (std::size_t l = 0; l < lights.size(); ++l) {
            const double *shape = radial.shape[l].data();
            for (std::size_t i = 0; i < columns; ++i)
                airy[i] = shape[rhoOfColumn[i]];
            sums.add(
                scales[l] * yShapes[l][static_cast<std::size_t>(j)], xShapes[l].data(), airy.data(), lights[l].colour);
        }
        sums.mix(picture.mixer, values);
        rows.row(j, columnCount, values.data(), drawn.data());
    }
}

/// The colours of the single circle's PHOTO picture: one disc per whole radius as the designed rings, each in
/// the colour of the lights' Airy patterns at that radius.
struct RingColours {
    std::vector<Rgb> colour; ///< colour[r] of the disc of radius r
    std::vector<std::uint8_t> drawn; ///< 0 where the disc of radius r is not drawn
};

RingColours ringColours(const PictureSetting &picture)
{
    const SimulationState &state = picture.state;
    const int firstRadius = FirstRingRadius(state);
    RingColours rings { std::vector<Rgb>(static_cast<std::size_t>(std::max(firstRadius, 0)) + 1), {} };
    rings.drawn.assign(rings.colour.size(), 0);
    const bool fullRange = picture.options.fullRange;
    const double radius = state.CircleRadius;
    for (int r = firstRadius; r > 1;) {
        --r;
        const double psi = PixelAngle(state, r);
        const double sinPsi = std::sin(psi);
        if (fullRange || !beyondTables(picture.lights, radius, sinPsi)) {
            double sum[3] = { 0.0, 0.0, 0.0 };
            for (std::size_t l = 0; l < picture.lights.size(); ++l) {
                const PictureLight &light = picture.lights[l];
                const double t
                    = picture.scales[l] * airyShape(picture.j1, light.wavenumber * radius * sinPsi, fullRange);
                for (int c = 0; c < 3; ++c)
                    sum[c] += t * light.colour[static_cast<std::size_t>(c)];
            }
            rings.colour[static_cast<std::size_t>(r)] = picture.mixer.colour(sum);
            rings.drawn[static_cast<std::size_t>(r)] = 1;
        }
        if (psi >= kRingAngleLimit)
            break;
    }
    return rings;
}

/// Takes the rows of a quadrant and keeps nothing: the automatic exposure only reads the mixer.
class UnpaintedRows final : public QuadrantRows {
public:
    void row(int, int, const Rgb *, const std::uint8_t *) override { }
};

/// Works out every colour of the picture once, paints nothing, and returns the brightest channel met.
double brightestChannelOf(const PictureSetting &picture)
{
    UnpaintedRows rows;
    switch (picture.state.ApertureKind) {
    case kSlit:
        slitColumns(picture);
        break;
    case kCircle:
        if (usesRingPath(picture.state))
            ringColours(picture);
        else
            circleArrayRows(picture, rows);
        break;
    case kRectangle:
        rectangleRows(picture, rows);
        break;
    default:
        break;
    }
    return picture.mixer.brightest();
}

ColourShares primary(Light light)
{
    ColourShares colour { 0.0, 0.0, 0.0 };
    colour[static_cast<std::size_t>(light)] = 1.0;
    return colour;
}

/// The wavelength of a wavenumber in nanometres, to a millionth of a nanometre, so that the wavenumber of a
/// whole number of nanometres gives that number back (780 nm stays inside the colour-matching table).
double nanometresOf(double wavenumber)
{
    return std::round(2.0 * std::numbers::pi / wavenumber * 1.0e15) * 1.0e-6;
}

std::vector<PictureLight> whiteLight(const LightOptions &options)
{
    std::vector<PictureLight> lights;
    ColourShares total { 0.0, 0.0, 0.0 };
    for (int nm = kWhiteLightFirstNm; nm <= kWhiteLightLastNm; nm += kWhiteLightStepNm) {
        const ColourShares colour = SpectralLinearRgb(nm);
        for (int c = 0; c < 3; ++c)
            total[static_cast<std::size_t>(c)] += colour[static_cast<std::size_t>(c)];
        lights.push_back({ WavenumberOfWavelength(nm), static_cast<double>(options.whiteLightPercent), colour });
    }
    // Equal power per nanometre: every wavelength keeps its share of the eye's response, and the sum, the
    // white of the pattern's centre (illuminant E, inside the gamut), reaches 1 in its brightest channel.
    const ColourShares white = IntoGamut(total);
    const double brightest = std::max({ white[0], white[1], white[2] });
    for (PictureLight &light : lights)
        for (double &share : light.colour)
            share /= brightest;
    return lights;
}

} // namespace

std::vector<PictureLight> PictureLights(const SimulationState &state, const LightOptions &options)
{
    if (options.whiteLight)
        return whiteLight(options);
    std::vector<PictureLight> lights;
    for (Light light : kLights) {
        const double wavenumber = Wavenumber(state, light);
        const ColourShares colour = options.trueColour ? EqualPowerColour(nanometresOf(wavenumber)) : primary(light);
        lights.push_back({ wavenumber, static_cast<double>(Percent(state, light)), colour });
    }
    return lights;
}

double CentreIntensity(const SimulationState &state, const LightOptions &options, double wavenumber)
{
    if (!options.physicalBrightness)
        return designedCentreIntensity(state);
    const double amplitude = apertureCount(state) * apertureArea(state) / kReferenceArea;
    const double wavelengthRatio = kReferenceWavelength * wavenumber / (2.0 * std::numbers::pi);
    return kReferenceCentre * (amplitude * amplitude) * (wavelengthRatio * wavelengthRatio);
}

namespace {

/// The designed routines can draw the picture: nothing but the wavelengths is chosen, and a circle's blue light
/// still has the largest wavenumber, for its argument alone decides where the designed single circle stops
/// (a longer blue wave would let another light's argument run past the J1 tables).
bool designedRoutineFits(const SimulationState &state, const LightOptions &options)
{
    if (!options.PaintsAsDesigned())
        return false;
    const double blue = Wavenumber(state, Light::Blue);
    return state.ApertureKind != kCircle
        || (Wavenumber(state, Light::Red) <= blue && Wavenumber(state, Light::Green) <= blue);
}

} // namespace

double ExposureFactor(
    const SimulationState &state, int width, int height, const J1Tables &j1, const LightOptions &options)
{
    const double stops = std::exp2(options.exposureStops);
    if (!options.autoExposure)
        return stops;
    SimulationState measured = state;
    measured.PatternCentreX = CentreOf(width);
    measured.PatternCentreY = CentreOf(height);
    measured.CircleRadius = state.dhor * 0.5;
    const std::vector<PictureLight> lights = PictureLights(measured, options);
    const ChannelMixer mixer(options.trueColour || options.whiteLight);
    const double brightest
        = brightestChannelOf({ measured, j1, options, lights, lightScales(measured, options, lights, 1.0), mixer });
    // Nothing lit (or only settings no control makes): the picture stays as the exposure time makes it.
    if (!(brightest > 0.0) || !std::isfinite(brightest))
        return stops;
    return 255.0 / brightest * stops;
}

void MakePattern(SimulationState &state, PatternRaster &raster, RandomSource &random, const J1Tables &j1,
    const LightOptions &options, int threads)
{
    if (designedRoutineFits(state, options)) {
        MakePattern(state, raster, random, j1, threads);
        return;
    }
    const double exposureFactor = ExposureFactor(state, raster.width(), raster.height(), j1, options);
    const std::vector<PictureLight> lights = PictureLights(state, options);
    const ChannelMixer mixer(options.trueColour || options.whiteLight);
    const auto setting = [&] {
        return PictureSetting { state, j1, options, lights, lightScales(state, options, lights, exposureFactor),
            mixer };
    };
    switch (state.ApertureKind) {
    case kSlit:
        state.PatternCentreX = CentreOf(raster.width());
        PaintSlitColumns(state, raster, random, slitColumns(setting()));
        return;
    case kCircle:
    case kRectangle:
        break;
    default: // a kind no control produces: nothing is drawn
        return;
    }
    StartQuadrantPattern(state, raster, random);
    if (state.ApertureKind == kCircle) {
        state.CircleRadius = state.dhor * 0.5;
        if (usesRingPath(state)) {
            if (raster.width() == 0 || raster.height() == 0)
                return;
            const RingColours rings = ringColours(setting());
            PaintRingDiscs(state, raster, rings.colour, rings.drawn);
            return;
        }
    }
    QuadrantPainter painter(state, raster, random);
    if (state.ApertureKind == kCircle)
        circleArrayRows(setting(), painter);
    else
        rectangleRows(setting(), painter);
}

} // namespace ondix
