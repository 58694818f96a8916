// Fraunhofer pattern of an Nhor × Nver array of circular holes of diameter dhor: the Airy factor of one
// hole, (J1(u) / u)² with u = k R sin ψ, times the grating factors of the array in X and Y.

#include "engine/ChannelValues.h"
#include "engine/ColourRendering.h"
#include "engine/DotRendering.h"
#include "engine/Patterns.h"
#include "engine/RowKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace ondix {

namespace {

// J1Value is defined by its tables only up to this argument; rings and pixels beyond it stay undrawn.
constexpr double kLargestArgument = 16.1;

/// Airy arguments u_c = k_c R sin ψ of the three lights at the radial angle psi.
void airyArguments(const SimulationState &state, double radius, double psi, double (&u)[3])
{
    const double sinPsi = std::sin(psi);
    for (Light light : kLights)
        u[static_cast<int>(light)] = Wavenumber(state, light) * radius * sinPsi;
}

double airyFactor(const J1Tables &j1, double u)
{
    const double ratio = Divide(J1Value(j1, u), u);
    return ratio * ratio;
}

/// Concentric filled discs, one per integer radius from Round(1.41 cx) − 1 down to 1, each in the colour of
/// I = 4π R² 25 000 000 (J1(u) / u)² at its radius; a smaller disc paints over the middle of the larger,
/// and discs whose blue argument exceeds 16.1 are not drawn.
void drawRingPattern(const SimulationState &state, PatternRaster &raster, const J1Tables &j1, int threads)
{
    const double radius = state.CircleRadius;
    if (raster.width() == 0 || raster.height() == 0)
        return;
    const int firstRadius = FirstRingRadius(state);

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
            colour[static_cast<std::size_t>(r)] = Rgb { static_cast<std::uint8_t>(v[0]),
                static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2]) };
            drawn[static_cast<std::size_t>(r)] = 1;
        }
        if (psi >= kRingAngleLimit)
            break;
    }
    PaintRingDiscs(state, raster, colour, drawn, threads);
}

/// Writes line[k] to the pixels cx + k and cx − 1 − k of a row `width` pixels wide, for k < count, where
/// they lie inside the row.
void writeMirroredRow(std::uint8_t *row, int width, int cx, const Rgb *line, int count)
{
    static_assert(sizeof(Rgb) == 3);
    const int right = std::clamp(std::min(count, width - cx), 0, count);
    if (right > 0)
        std::memcpy(row + static_cast<std::size_t>(cx) * 3, line, static_cast<std::size_t>(right) * 3);
    const int left = std::clamp(std::min(count, cx), 0, count);
    std::uint8_t *to = row + static_cast<std::size_t>(cx) * 3;
    for (int k = 0; k < left; ++k) {
        to -= 3;
        std::memcpy(to, &line[k], 3);
    }
}

/// rho[i] = Round(sqrt(i² + j²)) for the columns i of row j. Along the row i² + j² grows by 2i + 1 and the
/// bound n² + n below which it rounds to n by 2n from n − 1 to n, so neither needs a multiplication.
void roundedRadii(int j, std::vector<int> &rho)
{
    std::int64_t n = j; // Round(sqrt(j²)) at i = 0
    std::int64_t bound = n * n + n;
    std::int64_t square = n * n;
    for (std::size_t i = 0; i < rho.size(); ++i) {
        while (bound < square) {
            ++n;
            bound += 2 * n;
        }
        rho[i] = static_cast<int>(n);
        square += 2 * static_cast<std::int64_t>(i) + 1;
    }
}

} // namespace

int FirstRingRadius(const SimulationState &state)
{
    return RoundSmall(state.PatternCentreX * 1.41); // so that the first disc covers the whole raster
}

// Painting the discs one over the other would touch every pixel many times. The picture is the same if
// every pixel takes at once the colour of the smallest drawn disc that covers it: the disc of radius r
// covers (x, y) when (x + ½ − cx)² + (y + ½ − cy)² ≤ r², as PatternRaster::fillDisc draws it.
void PaintRingDiscs(const SimulationState &state, PatternRaster &raster, const std::vector<Rgb> &colour,
    const std::vector<std::uint8_t> &drawn, int threads)
{
    const int cx = state.PatternCentreX;
    const int cy = state.PatternCentreY;
    const int firstRadius = static_cast<int>(colour.size()) - 1;
    if (firstRadius < 1)
        return;

    // smallest[r]: the smallest drawn radius of at least r, or 0 when no disc that large was drawn.
    std::vector<int> smallest(colour.size() + 1, 0);
    for (int r = firstRadius; r >= 1; --r)
        smallest[static_cast<std::size_t>(r)]
            = drawn[static_cast<std::size_t>(r)] ? r : smallest[static_cast<std::size_t>(r) + 1];

    // The rows cy + m and cy − 1 − m both lie m + ½ from the centre point and so are the same row; in each,
    // the pixels right of the centre point (cx + k) and their mirror images left of it (cx − 1 − k) both lie
    // k + ½ across from it, and the smallest radius that covers them grows with k.
    const int width = raster.width();
    const int height = raster.height();
    const int reach = std::max(cx, width - cx);
    const int distances = std::max(cy, height - cy);
    const double largest = static_cast<double>(firstRadius) * firstRadius;
    ForRowBlocks(distances, threads, [&](int begin, int end) {
        std::vector<Rgb> line(static_cast<std::size_t>(std::max(reach, 0)));
        std::vector<std::uint8_t> covered(line.size());
        for (int m = begin; m < end; ++m) {
            const double dy = m + 0.5;
            const double dy2 = dy * dy;
            int r = 0;
            int count = 0; // the pixels k < count lie inside the first disc
            bool allCovered = true;
            for (; count < reach; ++count) {
                const double dx = count + 0.5;
                // Squares of half-integers are exact, so these comparisons decide coverage exactly.
                const double d2 = dx * dx + dy2;
                if (d2 > largest)
                    break;
                while (static_cast<double>(r) * r < d2)
                    ++r;
                const int disc = smallest[static_cast<std::size_t>(r)];
                line[static_cast<std::size_t>(count)] = colour[static_cast<std::size_t>(disc)];
                covered[static_cast<std::size_t>(count)] = disc != 0;
                allCovered = allCovered && disc != 0;
            }
            for (const int y : { cy - 1 - m, cy + m }) {
                if (y < 0 || y >= height)
                    continue;
                if (allCovered && cx >= 0 && cx <= width) {
                    writeMirroredRow(raster.row(y), width, cx, line.data(), count);
                    continue;
                }
                for (int k = 0; k < count; ++k) {
                    if (!covered[static_cast<std::size_t>(k)])
                        continue;
                    raster.setPixel(cx + k, y, line[static_cast<std::size_t>(k)]);
                    raster.setPixel(cx - 1 - k, y, line[static_cast<std::size_t>(k)]);
                }
            }
        }
    });
}

void CircleQuadrantRows(const SimulationState &state, const J1Tables &j1, QuadrantRows &rows, int threads)
{
    // Plain names rather than a structured binding: the row blocks' lambda uses them, which older compilers refuse.
    const QuadrantExtent walk = QuadrantWalk(state);
    const int columnCount = walk.columns;
    const int rowCount = walk.rows;
    if (columnCount == 0 || rowCount == 0)
        return;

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
    const std::int64_t lastI = columnCount - 1;
    const std::int64_t lastJ = rowCount - 1;
    const int rhoCount = RoundedRoot(lastI * lastI + lastJ * lastJ, 0) + 1;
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
    // The arguments grow with rho, so the drawn radii are those below the first one that is not drawn, and
    // along a row (where rho grows with i) the drawn pixels come first. Only a damaged setting could break
    // that order; then the flags are looked up pixel by pixel.
    int drawnLimit = 1;
    while (drawnLimit < rhoCount && rhoDrawn[static_cast<std::size_t>(drawnLimit)])
        ++drawnLimit;
    const bool drawnRadiiComeFirst
        = std::none_of(rhoDrawn.begin() + drawnLimit, rhoDrawn.end(), [](std::uint8_t flag) { return flag != 0; });

    // Grating amplitudes sin(N β) and sin β of each column (X) and row (Y), one array per light.
    struct Grating {
        std::vector<double> sinNBeta[3];
        std::vector<double> sinBeta[3];
    };
    auto gratingTerms = [&](int count, double distance, std::int32_t n) {
        Grating terms;
        for (int c = 0; c < 3; ++c) {
            terms.sinNBeta[c].assign(static_cast<std::size_t>(count), 0.0);
            terms.sinBeta[c].assign(static_cast<std::size_t>(count), 0.0);
        }
        for (int k = 1; k < count; ++k) {
            const double sinAngle = std::sin(PixelAngle(state, k));
            for (int c = 0; c < 3; ++c) {
                const double beta = 0.5 * Wavenumber(state, kLights[static_cast<std::size_t>(c)]) * distance * sinAngle;
                terms.sinNBeta[c][static_cast<std::size_t>(k)] = std::sin(n * beta);
                terms.sinBeta[c][static_cast<std::size_t>(k)] = std::sin(beta);
            }
        }
        return terms;
    };
    const Grating x = gratingTerms(columnCount, state.Dhor, state.Nhor);
    const Grating y = gratingTerms(rowCount, state.Dver, state.Nver);
    // Only a centre distance of 0 makes sin β vanish away from the axis.
    bool columnDivisorsNonZero[3];
    for (int c = 0; c < 3; ++c)
        columnDivisorsNonZero[c]
            = std::none_of(x.sinBeta[c].begin() + 1, x.sinBeta[c].end(), [](double d) { return d == 0.0; });

    // Row by row, each stage over the whole row so that the divisions and the channel rule run on vectors.
    const std::size_t columns = static_cast<std::size_t>(columnCount);
    const double rc2 = rc * rc;
    const double rcNhor2 = rcNhor * rcNhor;
    const double rcNver2 = rcNver * rcNver;
    const double centreCount = nhor * nver;
    const double centre = (centreAmplitude * centreAmplitude) * (centreCount * centreCount);

    ForRowBlocks(rowCount, threads, [&](int begin, int end) {
        std::vector<int> rhoOfColumn(columns);
        std::vector<double> airyOf[3];
        for (auto &airy : airyOf)
            airy.resize(columns);
        QuadrantRowWriter writer(state, rows, columnCount);
        for (int j = begin; j < end; ++j) {
            const std::size_t row = static_cast<std::size_t>(j);
            roundedRadii(j, rhoOfColumn);
            for (std::size_t i = 0; i < columns; ++i) {
                const double *factors = &rhoAiry[static_cast<std::size_t>(rhoOfColumn[i]) * 3];
                airyOf[0][i] = factors[0];
                airyOf[1][i] = factors[1];
                airyOf[2][i] = factors[2];
            }
            for (int c = 0; c < 3; ++c) {
                const std::vector<double> &airy = airyOf[c];
                const double *sinNBeta = x.sinNBeta[c].data();
                const double *sinBeta = x.sinBeta[c].data();
                double *out = writer.intensity();
                if (j > 0) {
                    const double sinNBetaY = y.sinNBeta[c][row];
                    const double sinBetaY = y.sinBeta[c][row];
                    if (sinBetaY != 0.0 && columnDivisorsNonZero[c]) {
                        GratingAiryRow(sinNBeta, sinBeta, sinNBetaY, sinBetaY, rc2, airy.data(), columns, out);
                    } else {
                        for (std::size_t i = 1; i < columns; ++i) {
                            const double g = Divide(Divide(sinNBeta[i] * sinNBetaY, sinBeta[i]), sinBetaY);
                            out[i] = rc2 * (g * g) * airy[i];
                        }
                    }
                    // θ = 0: the X grating factor is Nhor².
                    const double g = Divide(sinNBetaY, sinBetaY);
                    out[0] = rcNhor2 * (g * g) * airy[0];
                } else {
                    // φ = 0: the Y grating factor is Nver².
                    for (std::size_t i = 1; i < columns; ++i) {
                        const double g = Divide(sinNBeta[i], sinBeta[i]);
                        out[i] = rcNver2 * (g * g) * airy[i];
                    }
                    out[0] = centre; // the limit of both grating factors and of J1(u) / u → ½
                }
                writer.storeChannel(kLights[static_cast<std::size_t>(c)]);
            }
            // Pixels whose argument lies beyond the J1 tables get no colour and no dots.
            std::uint8_t *drawn = writer.drawn();
            if (drawnRadiiComeFirst) {
                const auto firstUndrawn = std::lower_bound(rhoOfColumn.begin(), rhoOfColumn.end(), drawnLimit);
                const std::size_t drawnCount = static_cast<std::size_t>(firstUndrawn - rhoOfColumn.begin());
                std::fill(drawn, drawn + drawnCount, std::uint8_t { 1 });
                std::fill(drawn + drawnCount, drawn + columns, std::uint8_t { 0 });
            } else {
                for (std::size_t i = 0; i < columns; ++i)
                    drawn[i] = rhoOfColumn[i] == 0 || rhoDrawn[static_cast<std::size_t>(rhoOfColumn[i])];
            }
            writer.write(j);
        }
    });
}

void MakeCirclePattern(
    SimulationState &state, PatternRaster &raster, RandomSource &random, const J1Tables &j1, int threads)
{
    StartQuadrantPattern(state, raster, random);
    state.CircleRadius = state.dhor * 0.5;
    if (state.Nhor == 1 && state.Nver == 1 && state.PatternKind == kPhoto) {
        drawRingPattern(state, raster, j1, threads);
        return;
    }
    QuadrantPainter painter(state, raster, random);
    CircleQuadrantRows(state, j1, painter, state.PatternKind == kPhoto ? threads : 1);
}

void MakePattern(SimulationState &state, PatternRaster &raster, RandomSource &random, const J1Tables &j1, int threads)
{
    switch (state.ApertureKind) {
    case kSlit:
        MakeSlitPattern(state, raster, random, threads);
        break;
    case kCircle:
        MakeCirclePattern(state, raster, random, j1, threads);
        break;
    case kRectangle:
        MakeRectanglePattern(state, raster, random, threads);
        break;
    default: // a kind no control produces: nothing is drawn
        break;
    }
}

} // namespace ondix
