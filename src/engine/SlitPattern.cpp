// Fraunhofer pattern of a grating of Nhor slits, dhor wide with centres Dhor apart. The slits are taken as
// infinitely long, so the intensity depends on the horizontal angle only and every column is uniform.

#include "engine/ChannelValues.h"
#include "engine/ColourRendering.h"
#include "engine/Patterns.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ondix {

namespace {

/// Intensity of light c in the column at angle theta (i > 0):
/// I = 5000 dhor ((sin(N β) / sin β) sin α / α)², α = ½ k dhor sin θ, β = ½ k Dhor sin θ.
double slitIntensity(const SimulationState &state, double wavenumber, double sinTheta)
{
    const double alpha = 0.5 * wavenumber * state.dhor * sinTheta;
    const double beta = 0.5 * wavenumber * state.Dhor * sinTheta;
    const double quotient = Divide(Divide(std::sin(state.Nhor * beta), std::sin(beta)) * std::sin(alpha), alpha);
    return 100.0 * 50.0 * state.dhor * (quotient * quotient);
}

// Row marks of the DOT column pair: which rows of the left (cx − i) and right (cx + i) column already
// carry a red or a green dot.
enum Mark : std::uint8_t { RedLeft = 1, RedRight = 2, GreenLeft = 4, GreenRight = 8 };

/// Colour of a blue dot on a row that carries the given red and green marks: the lights add up.
Rgb blueDotColour(bool red, bool green)
{
    if (red)
        return green ? colours::White : colours::Magenta;
    return green ? colours::Cyan : colours::Blue;
}

void drawDotColumns(
    PatternRaster &raster, RandomSource &random, std::vector<std::uint8_t> &marks, int left, int right, Rgb v)
{
    const int height = raster.height();
    const std::uint32_t bound = static_cast<std::uint32_t>(height);
    std::fill(marks.begin(), marks.end(), 0);

    // 10 v + 1 passes of each light, one dot on each side per pass.
    for (int pass = 0; pass <= 10 * v.r; ++pass) {
        int y = static_cast<int>(random.RandomBelow(bound));
        marks[y] |= RedLeft;
        raster.setPixel(left, y, colours::Red);
        y = static_cast<int>(random.RandomBelow(bound));
        marks[y] |= RedRight;
        raster.setPixel(right, y, colours::Red);
    }
    for (int pass = 0; pass <= 10 * v.g; ++pass) {
        int y = static_cast<int>(random.RandomBelow(bound));
        marks[y] |= GreenLeft;
        raster.setPixel(left, y, (marks[y] & RedLeft) ? colours::Yellow : colours::Green);
        y = static_cast<int>(random.RandomBelow(bound));
        marks[y] |= GreenRight;
        raster.setPixel(right, y, (marks[y] & RedRight) ? colours::Yellow : colours::Green);
    }
    for (int pass = 0; pass <= 10 * v.b; ++pass) {
        int y = static_cast<int>(random.RandomBelow(bound));
        raster.setPixel(left, y, blueDotColour(marks[y] & RedLeft, marks[y] & GreenLeft));
        y = static_cast<int>(random.RandomBelow(bound));
        raster.setPixel(right, y, blueDotColour(marks[y] & RedRight, marks[y] & GreenRight));
    }
}

} // namespace

std::vector<Rgb> SlitColumnValues(const SimulationState &state, int cx)
{
    // The slit walk visits 0 .. cx, one distance more than the walks of the rectangle and the circle.
    const int columns = WalkLength(state, cx + 1);
    std::vector<Rgb> values(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i) {
        const double sinTheta = std::sin(PixelAngle(state, i));
        int v[3];
        for (Light light : kLights) {
            double intensity;
            if (i == 0) // the limit at θ = 0: (sin(Nβ) / sin β)² → N², (sin α / α)² → 1
                intensity = 100.0 * 50.0 * state.dhor * state.Nhor * state.Nhor;
            else
                intensity = slitIntensity(state, Wavenumber(state, light), sinTheta);
            v[static_cast<int>(light)] = ChannelValue(state, intensity, light);
        }
        values[static_cast<std::size_t>(i)]
            = Rgb { static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2]) };
    }
    return values;
}

namespace {

/// The PHOTO picture: the row that every row of the raster repeats, built once from the columns' colours, then
/// copied into each row. Columns cx − i and cx + i take columns[i]; the columns the walk does not reach (beyond
/// 1.1 rad, or the last right column at an even width) keep what the raster held.
void paintPhotoRows(const SimulationState &state, PatternRaster &raster, const std::vector<Rgb> &columns, int threads)
{
    const int cx = state.PatternCentreX;
    const int reach = static_cast<int>(columns.size()) - 1;
    const int first = std::max(cx - reach, 0);
    const int last = std::min(cx + reach, raster.width() - 1);
    if (reach < 0 || first > last)
        return;
    std::vector<Rgb> stretch(static_cast<std::size_t>(last - first + 1));
    for (int x = first; x <= last; ++x)
        stretch[static_cast<std::size_t>(x - first)] = columns[static_cast<std::size_t>(std::abs(x - cx))];
    static_assert(sizeof(Rgb) == 3);
    const std::size_t offset = static_cast<std::size_t>(first) * 3;
    const std::size_t bytes = stretch.size() * 3;
    ForRowBlocks(raster.height(), threads, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            std::memcpy(raster.row(y) + offset, stretch.data(), bytes);
    });
}

} // namespace

void PaintSlitColumns(const SimulationState &state, PatternRaster &raster, RandomSource &random,
    const std::vector<Rgb> &columns, int threads)
{
    const int cx = state.PatternCentreX;
    const int height = raster.height();
    if (state.PatternKind == kPhoto) {
        paintPhotoRows(state, raster, columns, threads);
        return;
    }
    if (state.PatternKind != kDot)
        return;
    std::vector<std::uint8_t> marks(static_cast<std::size_t>(height) + 1, 0);
    for (std::size_t i = 0; i < columns.size(); ++i)
        drawDotColumns(raster, random, marks, cx - static_cast<int>(i), cx + static_cast<int>(i), columns[i]);
}

void MakeSlitPattern(SimulationState &state, PatternRaster &raster, RandomSource &random, int threads)
{
    const int cx = CentreOf(raster.width());
    state.PatternCentreX = cx;
    PaintSlitColumns(state, raster, random, SlitColumnValues(state, cx), threads);
}

} // namespace ondix
