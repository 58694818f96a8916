#include "engine/nearfield/Bench.h"

#include "engine/ChannelValues.h"
#include "engine/ColourRendering.h"
#include "engine/Patterns.h"
#include "engine/Resolution.h"
#include "engine/TheoryMarks.h"
#include "engine/nearfield/NearField.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace ondix {
namespace {

using std::numbers::pi;

// Settings no control produces (a size or a wavenumber of 0 from a damaged file) meet Divide, which gives a
// defined infinity or NaN, and so a dark picture, instead of a division by zero.
double wavelengthOf(double wavenumber)
{
    return Divide(2.0 * pi, wavenumber);
}

SlitRow horizontalRow(const SimulationState &state)
{
    return { state.dhor, state.Dhor, state.Nhor };
}

SlitRow verticalRow(const SimulationState &state)
{
    return { state.dver, state.Dver, state.Nver };
}

/// The designed pictures give the centre of every colour the same intensity whatever the wavelength and
/// distance: 5000 d N² for a slit row (a rectangle: the product of its two rows). The lens-free light at
/// the centre of a far screen is (N d)² / (λ z) per row, so 5000 λ z / d turns it into the designed scale.
double rowScale(const SlitRow &row, double wavelength, double distance)
{
    return Divide(100.0 * 50.0 * wavelength * distance, row.width);
}

/// Two numbers the way a caption reads them: two significant digits, no exponent for 0.001 .. 99 999.
std::string shortNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2g", value);
    std::string result(text);
    if (result.find('e') == std::string::npos)
        return result;
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

/// How far the designed routine of the aperture kind walks on a raster of that size: the slit's cx + 1
/// columns as one row, or the columns and rows of a quadrant.
void walkOf(const SimulationState &state, int width, int height, int &columns, int &rows)
{
    if (state.ApertureKind == kSlit) {
        columns = WalkLength(state, CentreOf(width) + 1);
        rows = 1;
        return;
    }
    columns = WalkLength(state, CentreOf(width));
    rows = WalkLength(state, CentreOf(height));
}

/// The intensities of the three lights over the walk. A light that is not lit gives channel value 0 whatever
/// its intensity, so its light is not worked out.
void lightIntensities(const SimulationState &state, double distance, const PatternRaster &raster,
    std::vector<double> (&intensities)[3], int &columns, int &rows)
{
    walkOf(state, raster.width(), raster.height(), columns, rows);
    for (Light light : kLights) {
        std::vector<double> &out = intensities[static_cast<int>(light)];
        if (Percent(state, light) > 0)
            out = BenchIntensities(
                state, Wavenumber(state, light), distance, raster.width(), raster.height(), columns, rows);
        else
            out.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0.0);
    }
}

/// Paints one row of quadrant intensities per light into the raster, as the designed quadrant routines do.
void paintQuadrant(SimulationState &state, PatternRaster &raster, RandomSource &random, double distance)
{
    StartQuadrantPattern(state, raster, random);
    int columns = 0;
    int rows = 0;
    std::vector<double> intensities[3];
    lightIntensities(state, distance, raster, intensities, columns, rows);
    if (columns == 0 || rows == 0)
        return;
    QuadrantPainter painter(state, raster, random);
    QuadrantRowWriter writer(state, painter, columns);
    for (int j = 0; j < rows; ++j) {
        for (Light light : kLights) {
            const double *from = intensities[static_cast<int>(light)].data() + static_cast<std::size_t>(j) * columns;
            std::copy(from, from + columns, writer.intensity());
            writer.storeChannel(light);
        }
        writer.write(j);
    }
}

void paintSlit(SimulationState &state, PatternRaster &raster, RandomSource &random, double distance)
{
    state.PatternCentreX = CentreOf(raster.width());
    int columns = 0;
    int rows = 0;
    std::vector<double> intensities[3];
    lightIntensities(state, distance, raster, intensities, columns, rows);
    std::vector<Rgb> values(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i) {
        int v[3];
        for (Light light : kLights)
            v[static_cast<int>(light)]
                = ChannelValue(state, intensities[static_cast<int>(light)][static_cast<std::size_t>(i)], light);
        values[static_cast<std::size_t>(i)]
            = Rgb { static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2]) };
    }
    PaintSlitColumns(state, raster, random, values);
}

} // namespace

double ArrangementWidth(const SimulationState &state)
{
    const double across = horizontalRow(state).span();
    if (state.ApertureKind == kSlit)
        return across;
    const double height = state.ApertureKind == kCircle ? SlitRow { state.dhor, state.Dver, state.Nver }.span()
                                                        : verticalRow(state).span();
    return std::max(across, height);
}

double FresnelNumber(const SimulationState &state, double wavenumber, double distance)
{
    const double width = ArrangementWidth(state);
    return Divide(width * width, wavelengthOf(wavenumber) * distance);
}

std::string FresnelNumberText(const SimulationState &state, double distance)
{
    std::string text;
    for (Light light : kLights) {
        if (Percent(state, light) <= 0)
            continue;
        text += text.empty() ? "W²/λz = " : ", ";
        text += shortNumber(FresnelNumber(state, Wavenumber(state, light), distance)) + " (" + NameOf(light) + ")";
    }
    return text.empty() ? "W²/λz: no light" : text;
}

std::string NearFieldSentence(const SimulationState &state, const BenchSettings &bench)
{
    if (bench.lens)
        return {};
    for (Light light : kLights) {
        if (Percent(state, light) > 0
            && FresnelNumber(state, Wavenumber(state, light), bench.screenDistance) >= kNearFieldFresnelNumber)
            return "without a lens this screen is in the near field: the orders you see are not where "
                   "d sin θ = mλ puts them";
    }
    return {};
}

void ApplyBench(SimulationState &state, const BenchSettings &bench)
{
    state.ScreenDistance = bench.screenDistance;
}

std::vector<double> BenchIntensities(
    const SimulationState &state, double wavenumber, double distance, int width, int height, int &columns, int &rows)
{
    const double wavelength = wavelengthOf(wavenumber);
    const double step = Divide(1.0, state.PixelsPerMetre);
    walkOf(state, width, height, columns, rows);
    if (state.ApertureKind == kSlit) {
        const SlitRow row = horizontalRow(state);
        std::vector<double> intensity = SlitRowIntensity(row, wavelength, distance, step, columns);
        for (double &value : intensity)
            value *= rowScale(row, wavelength, distance);
        return intensity;
    }
    if (state.ApertureKind == kRectangle) {
        const SlitRow across = horizontalRow(state);
        const SlitRow down = verticalRow(state);
        // Separable in the Fresnel sense: the rectangle's light is the product of the light of its two rows.
        const std::vector<double> h = SlitRowIntensity(across, wavelength, distance, step, columns);
        const std::vector<double> v = SlitRowIntensity(down, wavelength, distance, step, rows);
        const double scale = rowScale(across, wavelength, distance) * rowScale(down, wavelength, distance);
        std::vector<double> intensity(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i)
                intensity[static_cast<std::size_t>(j) * columns + i]
                    = h[static_cast<std::size_t>(i)] * scale * v[static_cast<std::size_t>(j)];
        return intensity;
    }
    if (state.ApertureKind != kCircle) {
        columns = rows = 0;
        return {};
    }
    const double radius = 0.5 * state.dhor;
    const CircleArray array { radius, state.Dhor, state.Dver, state.Nhor, state.Nver };
    std::vector<double> intensity = CircleArrayIntensity(array, wavelength, distance, step, columns, rows);
    // The designed centre of an array (and of any DOT picture) is (5000 π R N)², that of a single hole in
    // PHOTO π R² 25 000 000; far away the light at the centre is (N π R²)² / (λ z)².
    const bool ringPath = state.Nhor == 1 && state.Nver == 1 && state.PatternKind == kPhoto;
    const double scale
        = Divide(25e6 * (wavelength * distance) * (wavelength * distance), radius * radius) / (ringPath ? pi : 1.0);
    for (double &value : intensity)
        value *= scale;
    return intensity;
}

LightOptions AppliedLight(const SimulationState &state, const LightOptions &light, const BenchSettings &bench)
{
    LightOptions applied;
    applied.wavelengthNm = light.wavelengthNm;
    if (!bench.lens)
        return applied;
    applied.trueColour = light.trueColour;
    applied.physicalBrightness = light.physicalBrightness;
    applied.autoExposure = light.autoExposure;
    applied.exposureStops = light.exposureStops;
    applied.fullRange = light.fullRange && state.ApertureKind == kCircle;
    if (light.whiteLight) {
        applied.whiteLight = true;
        applied.whiteLightPercent = light.whiteLightPercent;
        applied.wavelengthNm = LightOptions::kDesignedWavelengthsNm;
    }
    return applied;
}

void MakeBenchPattern(SimulationState &state, PatternRaster &raster, RandomSource &random, const J1Tables &j1,
    const LightOptions &light, const BenchSettings &bench)
{
    ApplyBench(state, bench);
    if (bench.lens) {
        MakePattern(state, raster, random, j1, light);
        return;
    }
    const double distance = state.ScreenDistance;
    switch (state.ApertureKind) {
    case kSlit:
        paintSlit(state, raster, random, distance);
        break;
    case kCircle:
        state.CircleRadius = state.dhor * 0.5;
        paintQuadrant(state, raster, random, distance);
        break;
    case kRectangle:
        paintQuadrant(state, raster, random, distance);
        break;
    default: // a kind no control produces: nothing is drawn, as in the designed engine
        break;
    }
}

PatternRaster MakeBenchPatternAtResolution(SimulationState &state, int width, int height, int resolution,
    RandomSource &random, const J1Tables &j1, const LightOptions &light, const BenchSettings &bench)
{
    ApplyBench(state, bench);
    return PaintAtResolution(state, width, height, resolution,
        [&](SimulationState &at, PatternRaster &raster) { MakeBenchPattern(at, raster, random, j1, light, bench); });
}

} // namespace ondix
