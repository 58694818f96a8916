// Fraunhofer pattern of an Nhor × Nver array of circular holes of diameter dhor: the Airy factor of one
// hole, (J1(u) / u)² with u = k R sin ψ, times the grating factors of the array in X and Y.

#include "engine/ChannelValues.h"
#include "engine/ColourRendering.h"
#include "engine/DotRendering.h"
#include "engine/Patterns.h"

#include <cmath>
#include <numbers>

namespace ondix {

namespace {

// J1Value is defined by its tables only up to this argument; rings and pixels beyond it stay undrawn.
constexpr double kLargestArgument = 16.1;
// Once the radial angle reaches this, the ring loop ends (beyond any raster at the usual scales).
constexpr double kRingAngleLimit = 1.22;

/// Airy arguments u_c = k_c R sin ψ of the three lights at the radial angle psi.
void airyArguments(const SimulationState &state, double radius, double psi, double (&u)[3])
{
    const double sinPsi = std::sin(psi);
    for (Light light : kLights)
        u[static_cast<int>(light)] = Wavenumber(state, light) * radius * sinPsi;
}

double airyFactor(const J1Tables &j1, double u)
{
    const double ratio = J1Value(j1, u) / u;
    return ratio * ratio;
}

/// Concentric filled discs, one per integer radius from Round(1.41 cx) − 1 down to 1, each in the colour of
/// I = 4π R² 25 000 000 (J1(u) / u)² at its radius; a smaller disc paints over the middle of the larger,
/// and discs whose blue argument exceeds 16.1 are not drawn.
///
/// Painting the discs one over the other would touch every pixel many times. The picture is the same if
/// every pixel takes at once the colour of the smallest drawn disc that covers it: the disc of radius r
/// covers (x, y) when (x + ½ − cx)² + (y + ½ − cy)² ≤ r², as PatternRaster::fillDisc draws it.
void drawRingPattern(const SimulationState &state, PatternRaster &raster, const J1Tables &j1)
{
    const int cx = state.PatternCentreX;
    const int cy = state.PatternCentreY;
    const double radius = state.CircleRadius;
    if (raster.width() == 0 || raster.height() == 0)
        return;
    const int firstRadius = RoundSmall(cx * 1.41); // so that the first disc covers the whole raster

    // colour[r] and drawn[r] of every disc the loop paints.
    std::vector<Rgb> colour(static_cast<std::size_t>(firstRadius) + 1);
    std::vector<std::uint8_t> drawn(colour.size(), 0);
    const double brightness = radius * (100.0 * 100.0 * 50.0 * 50.0) * radius * std::numbers::pi * 4.0;
    // The loop stops when it has drawn r = 1; a radius that starts at 1 or below (a raster one or two
    // pixels wide) draws nothing instead of counting down without end.
    for (int r = firstRadius; r > 1;) {
        --r;
        const double psi = PixelAngle(state, r);
        double u[3];
        airyArguments(state, radius, psi, u);
        if (!(u[static_cast<int>(Light::Blue)] > kLargestArgument)) {
            int v[3];
            for (Light light : kLights) {
                const int c = static_cast<int>(light);
                v[c] = ChannelValue(state, brightness * airyFactor(j1, u[c]), light);
            }
            colour[static_cast<std::size_t>(r)]
                = Rgb{static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2])};
            drawn[static_cast<std::size_t>(r)] = 1;
        }
        if (psi >= kRingAngleLimit)
            break;
    }

    // smallest[r]: the smallest drawn radius of at least r, or 0 when no disc that large was drawn.
    std::vector<int> smallest(colour.size() + 1, 0);
    for (int r = firstRadius; r >= 1; --r)
        smallest[static_cast<std::size_t>(r)] = drawn[static_cast<std::size_t>(r)] ? r : smallest[static_cast<std::size_t>(r) + 1];

    const int width = raster.width();
    std::vector<double> dx2(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        const double dx = x + 0.5 - cx;
        dx2[static_cast<std::size_t>(x)] = dx * dx;
    }
    const double largest = static_cast<double>(firstRadius) * firstRadius;
    for (int y = 0; y < raster.height(); ++y) {
        const double dy = y + 0.5 - cy;
        const double dy2 = dy * dy;
        for (int x = 0; x < width; ++x) {
            // All squares are of half-integers and exact, so these comparisons decide coverage exactly.
            const double d2 = dx2[static_cast<std::size_t>(x)] + dy2;
            if (d2 > largest)
                continue;
            int r = static_cast<int>(std::ceil(std::sqrt(d2)));
            while (r > 0 && static_cast<double>(r - 1) * (r - 1) >= d2)
                --r;
            while (static_cast<double>(r) * r < d2)
                ++r;
            const int disc = smallest[static_cast<std::size_t>(r < 1 ? 1 : r)];
            if (disc != 0)
                raster.setPixel(x, y, colour[static_cast<std::size_t>(disc)]);
        }
    }
}

} // namespace

QuadrantValues CircleQuadrantValues(const SimulationState &state, const J1Tables &j1)
{
    QuadrantValues grid;
    grid.columns = WalkLength(state, state.PatternCentreX);
    grid.rows = WalkLength(state, state.PatternCentreY);
    grid.values.resize(static_cast<std::size_t>(grid.columns) * grid.rows);
    grid.drawn.assign(grid.values.size(), 0);
    if (grid.values.empty())
        return grid;

    const double radius = state.CircleRadius;
    constexpr double kFiveThousandPi = 15707.963267948966;
    constexpr double kTenThousandPi = 31415.926535897932;
    const double nhor = state.Nhor;
    const double nver = state.Nver;
    const double centreAmplitude = radius * kFiveThousandPi;
    const double rc = radius * kTenThousandPi;
    const double rcNhor = rc * nhor;
    const double rcNver = rc * nver;

    // Everything that depends on the rounded radius rho alone: whether the pixel is drawn and the Airy
    // factor (J1(u) / u)² of each light.
    const double lastI = grid.columns - 1;
    const double lastJ = grid.rows - 1;
    const int rhoCount = RoundSmall(std::sqrt(lastI * lastI + lastJ * lastJ)) + 1;
    std::vector<std::uint8_t> rhoDrawn(static_cast<std::size_t>(rhoCount), 0);
    std::vector<double> rhoAiry(static_cast<std::size_t>(rhoCount) * 3, 0.0);
    for (int rho = 1; rho < rhoCount; ++rho) {
        double u[3];
        airyArguments(state, radius, PixelAngle(state, rho), u);
        if (u[0] > kLargestArgument || u[1] > kLargestArgument || u[2] > kLargestArgument)
            continue;
        rhoDrawn[static_cast<std::size_t>(rho)] = 1;
        for (int c = 0; c < 3; ++c)
            rhoAiry[static_cast<std::size_t>(rho) * 3 + static_cast<std::size_t>(c)] = airyFactor(j1, u[c]);
    }

    // Grating amplitudes sin(N β) and sin β of each column (X) and row (Y), per light.
    auto gratingTerms = [&](int count, double distance, std::int32_t n, std::vector<double> &sinNBeta,
                            std::vector<double> &sinBeta) {
        sinNBeta.assign(static_cast<std::size_t>(count) * 3, 0.0);
        sinBeta.assign(static_cast<std::size_t>(count) * 3, 0.0);
        for (int k = 1; k < count; ++k) {
            const double sinAngle = std::sin(PixelAngle(state, k));
            for (int c = 0; c < 3; ++c) {
                const double beta = 0.5 * Wavenumber(state, kLights[static_cast<std::size_t>(c)]) * distance * sinAngle;
                sinNBeta[static_cast<std::size_t>(k) * 3 + static_cast<std::size_t>(c)] = std::sin(n * beta);
                sinBeta[static_cast<std::size_t>(k) * 3 + static_cast<std::size_t>(c)] = std::sin(beta);
            }
        }
    };
    std::vector<double> sinNBetaX, sinBetaX, sinNBetaY, sinBetaY;
    gratingTerms(grid.columns, state.Dhor, state.Nhor, sinNBetaX, sinBetaX);
    gratingTerms(grid.rows, state.Dver, state.Nver, sinNBetaY, sinBetaY);

    for (int j = 0; j < grid.rows; ++j) {
        for (int i = 0; i < grid.columns; ++i) {
            const std::size_t at = static_cast<std::size_t>(j) * static_cast<std::size_t>(grid.columns) + static_cast<std::size_t>(i);
            const double x = i;
            const double y = j;
            const int rho = RoundSmall(std::sqrt(x * x + y * y));
            double intensity[3];
            if (rho == 0) {
                const double count = nhor * nver;
                for (double &value : intensity)
                    value = (centreAmplitude * centreAmplitude) * (count * count);
            } else {
                if (!rhoDrawn[static_cast<std::size_t>(rho)])
                    continue; // an argument beyond the J1 tables: no colour and no dots
                for (int c = 0; c < 3; ++c) {
                    const double airy = rhoAiry[static_cast<std::size_t>(rho) * 3 + static_cast<std::size_t>(c)];
                    const std::size_t ic = static_cast<std::size_t>(i) * 3 + static_cast<std::size_t>(c);
                    const std::size_t jc = static_cast<std::size_t>(j) * 3 + static_cast<std::size_t>(c);
                    if (i == 0) { // θ = 0: the X grating factor is Nhor²
                        const double g = sinNBetaY[jc] / sinBetaY[jc];
                        intensity[c] = (rcNhor * rcNhor) * (g * g) * airy;
                    } else if (j == 0) { // φ = 0: the Y grating factor is Nver²
                        const double g = sinNBetaX[ic] / sinBetaX[ic];
                        intensity[c] = (rcNver * rcNver) * (g * g) * airy;
                    } else {
                        const double g = ((sinNBetaX[ic] * sinNBetaY[jc]) / sinBetaX[ic]) / sinBetaY[jc];
                        intensity[c] = (rc * rc) * (g * g) * airy;
                    }
                }
            }
            grid.values[at] = Rgb{static_cast<std::uint8_t>(ChannelValue(state, intensity[0], Light::Red)),
                                  static_cast<std::uint8_t>(ChannelValue(state, intensity[1], Light::Green)),
                                  static_cast<std::uint8_t>(ChannelValue(state, intensity[2], Light::Blue))};
            grid.drawn[at] = 1;
        }
    }
    return grid;
}

void MakeCirclePattern(SimulationState &state, PatternRaster &raster, RandomSource &random, const J1Tables &j1)
{
    state.PatternCentreX = CentreOf(raster.width());
    state.PatternCentreY = CentreOf(raster.height());
    if (state.PatternKind == kDot && state.NoiseFilter == 0)
        DrawNoise(state, raster, random);
    state.CircleRadius = state.dhor * 0.5;
    if (state.Nhor == 1 && state.Nver == 1 && state.PatternKind == kPhoto) {
        drawRingPattern(state, raster, j1);
        return;
    }
    PaintQuadrant(state, raster, random, CircleQuadrantValues(state, j1));
}

void MakePattern(SimulationState &state, PatternRaster &raster, RandomSource &random, const J1Tables &j1)
{
    switch (state.ApertureKind) {
    case kSlit:
        MakeSlitPattern(state, raster, random);
        break;
    case kCircle:
        MakeCirclePattern(state, raster, random, j1);
        break;
    case kRectangle:
        MakeRectanglePattern(state, raster, random);
        break;
    default: // a kind no control produces: nothing is drawn
        break;
    }
}

} // namespace ondix
