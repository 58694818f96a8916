// The bench without a lens: the near-field light checked against direct Rayleigh–Sommerfeld sums over the
// apertures, worked out here point by point with nothing shared with the program's transforms; the lens
// picture at the designed distance; the Fresnel number and its sentence; and finite, unaliased pictures at
// the extremes of distance and size.

#include "EngineFixture.h"

#include "engine/ColourRendering.h"
#include "engine/Resolution.h"
#include "engine/nearfield/Bench.h"
#include "engine/nearfield/NearField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

namespace ondix {
namespace {

using std::numbers::pi;
using Complex = std::complex<double>;

double sinc(double x)
{
    return x == 0.0 ? 1.0 : std::sin(x) / x;
}

/// ∫ a e^{iφ} over a segment (or cell) where the amplitude is nearly constant and the phase nearly linear:
/// a h e^{iφ_mid} sinc(Δφ / 2), exact for a linear phase, so steps need not resolve each wave.
Complex segment(double amplitude, double phaseMid, double phaseChange, double length)
{
    return amplitude * length * sinc(0.5 * phaseChange) * std::polar(1.0, phaseMid);
}

/// The two-dimensional Rayleigh–Sommerfeld integral of a row of infinitely long slits (unit plane wave):
/// U(x) = (i k z / 2) ∫ H1(k ρ) / ρ dx' with the large-argument Hankel function
/// H1(u) ≈ √(2 / πu) e^{i(u − 3π/4)} (1 + 3i / 8u).
Complex directSlitField(const SlitRow &row, double wavelength, double z, double x)
{
    const double k = 2.0 * pi / wavelength;
    const double h = 0.25e-6;
    Complex sum;
    for (std::int64_t s = 0; s < row.count; ++s) {
        const double centre = (static_cast<double>(s) - 0.5 * static_cast<double>(row.count - 1)) * row.pitch;
        const int steps = static_cast<int>(std::ceil(row.width / h));
        const double dx = row.width / steps;
        for (int n = 0; n < steps; ++n) {
            const double a = centre - 0.5 * row.width + (n + 0.5) * dx;
            auto rho = [&](double at) { return std::hypot(z, x - at); };
            const double r = rho(a);
            const double u = k * r;
            const Complex hankel
                = std::sqrt(2.0 / (pi * u)) * Complex(1.0, 3.0 / (8.0 * u)) * std::polar(1.0, -0.75 * pi);
            const Complex amplitude = Complex(0.0, 0.5 * k * z) * hankel / r;
            const double change = k * (rho(a + 0.5 * dx) - rho(a - 0.5 * dx));
            sum += amplitude * segment(1.0, u - k * z, change, dx);
        }
    }
    return sum;
}

/// A cell of an aperture: its centre, its two sides as vectors (nearly a parallelogram) and its area.
struct Cell {
    double x, y;
    double ux, uy;
    double vx, vy;
    double area;
};
using CellVisitor = std::function<void(const Cell &)>;

/// The three-dimensional Rayleigh–Sommerfeld integral U = 1 / (iλ) ∫∫ (z / r) (1 − 1 / (ikr)) e^{ikr} / r dA
/// over cells of the aperture, each with its own linear phase across it (exact for a parallelogram).
Complex directAreaField(
    const std::function<void(const CellVisitor &)> &cells, double wavelength, double z, double x, double y)
{
    const double k = 2.0 * pi / wavelength;
    Complex sum;
    cells([&](const Cell &c) {
        auto dist = [&](double px, double py) { return std::sqrt(z * z + (x - px) * (x - px) + (y - py) * (y - py)); };
        const double r = dist(c.x, c.y);
        const double changeU
            = k * (dist(c.x + 0.5 * c.ux, c.y + 0.5 * c.uy) - dist(c.x - 0.5 * c.ux, c.y - 0.5 * c.uy));
        const double changeV
            = k * (dist(c.x + 0.5 * c.vx, c.y + 0.5 * c.vy) - dist(c.x - 0.5 * c.vx, c.y - 0.5 * c.vy));
        const Complex amplitude = (z / r) * Complex(1.0, 1.0 / (k * r)) / r;
        sum += amplitude * segment(1.0, k * (r - z), changeU, c.area) * sinc(0.5 * changeV);
    });
    return sum / Complex(0.0, wavelength);
}

void rectangleCells(const SimulationState &s, const CellVisitor &visit)
{
    const double h = 1e-6;
    for (int a = 0; a < s.Nhor; ++a)
        for (int b = 0; b < s.Nver; ++b) {
            const double cx = (a - 0.5 * (s.Nhor - 1)) * s.Dhor;
            const double cy = (b - 0.5 * (s.Nver - 1)) * s.Dver;
            const int nx = static_cast<int>(std::ceil(s.dhor / h));
            const int ny = static_cast<int>(std::ceil(s.dver / h));
            const double dx = s.dhor / nx;
            const double dy = s.dver / ny;
            for (int i = 0; i < nx; ++i)
                for (int j = 0; j < ny; ++j)
                    visit({ cx - 0.5 * s.dhor + (i + 0.5) * dx, cy - 0.5 * s.dver + (j + 0.5) * dy, dx, 0.0, 0.0, dy,
                        dx * dy });
        }
}

/// Polar cells of every hole, ring by ring: sides along the radius and along the ring.
void circleCells(const SimulationState &s, const CellVisitor &visit)
{
    const double radius = 0.5 * s.dhor;
    const int rings = 100;
    for (int a = 0; a < s.Nhor; ++a)
        for (int b = 0; b < s.Nver; ++b) {
            const double cx = (a - 0.5 * (s.Nhor - 1)) * s.Dhor;
            const double cy = (b - 0.5 * (s.Nver - 1)) * s.Dver;
            for (int ring = 0; ring < rings; ++ring) {
                const double inner = radius * ring / rings;
                const double outer = radius * (ring + 1) / rings;
                const double mid = 0.5 * (inner + outer);
                const int sectors = 16 + 8 * ring;
                const double arc = 2.0 * pi * mid / sectors;
                for (int sector = 0; sector < sectors; ++sector) {
                    const double angle = 2.0 * pi * (sector + 0.5) / sectors;
                    const double cosA = std::cos(angle);
                    const double sinA = std::sin(angle);
                    visit({ cx + mid * cosA, cy + mid * sinA, (outer - inner) * cosA, (outer - inner) * sinA,
                        -arc * sinA, arc * cosA, pi * (outer * outer - inner * inner) / sectors });
                }
            }
        }
}

/// The largest difference of two profiles, as a fraction of the larger one's peak.
double worstDifference(const std::vector<double> &computed, const std::vector<double> &reference)
{
    const double peak = *std::max_element(reference.begin(), reference.end());
    double worst = 0.0;
    for (std::size_t n = 0; n < reference.size(); ++n)
        worst = std::max(worst, std::abs(computed[n] - reference[n]) / peak);
    return worst;
}

// One row of cases from the far field to the deep near field: the arrangement, the light, the screen and
// the picture points checked (every `stride`-th point along the centre row).
struct NearFieldCase {
    const char *name;
    int kind;
    int nhor, nver, sizeMicrons, heightMicrons, pitchFactor;
    double wavelength, distance, step;
    int points, stride;
};

void PrintTo(const NearFieldCase &c, std::ostream *out)
{
    *out << c.name;
}

class NearFieldAgainstDirectSum : public ::testing::TestWithParam<NearFieldCase> { };

TEST_P(NearFieldAgainstDirectSum, CentreRowWithinOnePercentOfThePeak)
{
    const NearFieldCase c = GetParam();
    SimulationState s = test::StartState(100, 100, 100);
    test::SetApertures(s, c.kind, c.nhor, c.nver, c.sizeMicrons, c.heightMicrons, c.pitchFactor, c.pitchFactor);

    std::vector<double> computed;
    std::vector<double> reference;
    if (c.kind == kSlit) {
        const SlitRow row { s.dhor, s.Dhor, s.Nhor };
        const std::vector<double> all = SlitRowIntensity(row, c.wavelength, c.distance, c.step, c.points);
        for (int n = 0; n < c.points; n += c.stride) {
            computed.push_back(all[static_cast<std::size_t>(n)]);
            reference.push_back(std::norm(directSlitField(row, c.wavelength, c.distance, n * c.step)));
        }
    } else if (c.kind == kRectangle) {
        const std::vector<double> h
            = SlitRowIntensity({ s.dhor, s.Dhor, s.Nhor }, c.wavelength, c.distance, c.step, c.points);
        const std::vector<double> v = SlitRowIntensity({ s.dver, s.Dver, s.Nver }, c.wavelength, c.distance, c.step, 1);
        for (int n = 0; n < c.points; n += c.stride) {
            computed.push_back(h[static_cast<std::size_t>(n)] * v[0]);
            reference.push_back(std::norm(directAreaField([&](const CellVisitor &visit) { rectangleCells(s, visit); },
                c.wavelength, c.distance, n * c.step, 0.0)));
        }
    } else {
        const CircleArray array { 0.5 * s.dhor, s.Dhor, s.Dver, s.Nhor, s.Nver };
        const std::vector<double> all = CircleArrayIntensity(array, c.wavelength, c.distance, c.step, c.points, 1);
        for (int n = 0; n < c.points; n += c.stride) {
            computed.push_back(all[static_cast<std::size_t>(n)]);
            reference.push_back(std::norm(directAreaField(
                [&](const CellVisitor &visit) { circleCells(s, visit); }, c.wavelength, c.distance, n * c.step, 0.0)));
        }
    }
    EXPECT_LT(worstDifference(computed, reference), 0.01);
}

constexpr double kRed = 800e-9;
constexpr double kGreen = 500e-9;
constexpr double kBlue = 400e-9;
constexpr double kPixel = 1.0 / 19998.0; // magnification 3

INSTANTIATE_TEST_SUITE_P(Bench, NearFieldAgainstDirectSum,
    ::testing::Values(
        // W²/λz from 0.0125 (a single slit far away) through 5.5 and 11 (the start-up grating at 1 m) to 700.
        NearFieldCase { "single_slit_far_field", kSlit, 1, 1, 100, 100, 5, kRed, 1.0, kPixel, 200, 7 },
        NearFieldCase { "startup_grating_red_1m", kSlit, 5, 1, 100, 100, 5, kRed, 1.0, kPixel, 200, 3 },
        NearFieldCase { "startup_grating_blue_1m", kSlit, 5, 1, 100, 100, 5, kBlue, 1.0, kPixel, 200, 3 },
        NearFieldCase { "grating_D2d_green_2m", kSlit, 3, 1, 100, 100, 2, kGreen, 2.0, kPixel, 200, 3 },
        NearFieldCase { "widest_grating_blue_5cm", kSlit, 5, 1, 160, 160, 5, kBlue, 0.05, kPixel / 3, 300, 3 },
        NearFieldCase { "narrow_slits_red_100m", kSlit, 5, 1, 20, 20, 2, kRed, 100.0, kPixel * 3, 235, 5 },
        NearFieldCase { "rectangles_3x3_red_1m", kRectangle, 3, 3, 60, 40, 3, kRed, 1.0, kPixel, 160, 8 },
        NearFieldCase { "rectangles_5x2_blue_half_metre", kRectangle, 5, 2, 40, 40, 2, kBlue, 0.5, kPixel, 160, 8 },
        NearFieldCase { "circles_3x3_red_1m", kCircle, 3, 3, 60, 60, 3, kRed, 1.0, kPixel, 160, 8 },
        NearFieldCase { "circles_2x2_blue_10cm", kCircle, 2, 2, 80, 80, 2, kBlue, 0.1, kPixel, 120, 6 },
        // One hole on the axis, its own Fresnel number d²/λz = 1.3: the deepest near field a hole meets.
        NearFieldCase { "widest_circles_blue_5cm", kCircle, 5, 1, 160, 160, 5, kBlue, 0.05, kPixel / 3, 120, 5 }),
    [](const ::testing::TestParamInfo<NearFieldCase> &info) { return std::string(info.param.name); });

TEST(Bench, StartUpGratingWithoutLensShowsTheTalbotCombNotTheOrders)
{
    // Five slits of 100 µm at 500 µm, red, 1 m (W²/λz = 5.5): maxima about 0.46 mm apart, and next to
    // nothing at 1.6 mm, where d sin θ = λ puts the first order of the far-field pattern.
    const double step = 10e-6;
    const std::vector<double> light = SlitRowIntensity({ 100e-6, 500e-6, 5 }, kRed, 1.0, step, 300);
    const double peak = *std::max_element(light.begin(), light.end());
    EXPECT_LT(light[160] / peak, 0.1);
    std::vector<double> maxima;
    for (std::size_t n = 1; n + 1 < light.size() && maxima.size() < 3; ++n)
        if (light[n] > light[n - 1] && light[n] > light[n + 1] && light[n] > 0.5 * peak)
            maxima.push_back(static_cast<double>(n) * step);
    ASSERT_EQ(maxima.size(), 3u);
    EXPECT_NEAR(maxima[1] - maxima[0], 0.46e-3, 0.02e-3);
    EXPECT_NEAR(maxima[2] - maxima[1], 0.46e-3, 0.02e-3);
}

// The picture the bench shows for a state, on a fresh random sequence.
PatternRaster benchPicture(SimulationState state, const BenchSettings &bench, bool big = false)
{
    PatternRaster raster(big ? test::kBigWidth : test::kNormalWidth, big ? test::kBigHeight : test::kNormalHeight);
    RandomSource random;
    MakeBenchPattern(state, raster, random, test::Tables(), LightOptions {}, bench);
    return raster;
}

struct PictureCase {
    const char *name;
    int kind, nhor, nver, size;
    std::uint8_t pictureKind;
    bool big;
};

const PictureCase kPictureCases[] = {
    { "slit_grating_photo", kSlit, 5, 1, 100, kPhoto, false },
    { "slit_grating_dot_big", kSlit, 3, 1, 60, kDot, true },
    { "rectangles_photo_big", kRectangle, 3, 2, 80, kPhoto, true },
    { "rectangles_dot", kRectangle, 2, 2, 100, kDot, false },
    { "single_circle_photo", kCircle, 1, 1, 100, kPhoto, false },
    { "circles_dot", kCircle, 3, 3, 60, kDot, false },
};

SimulationState pictureState(const PictureCase &c)
{
    SimulationState state = test::StartState(100, 70, 40, 5);
    test::SetApertures(state, c.kind, c.nhor, c.nver, c.size, c.size);
    state.PatternKind = c.pictureKind;
    return state;
}

TEST(Bench, LensAtTheDesignedDistanceGivesTheDesignedPictureByteForByte)
{
    for (const PictureCase &c : kPictureCases) {
        SimulationState designed = pictureState(c);
        const PatternRaster expected = test::Render(
            designed, c.big ? test::kBigWidth : test::kNormalWidth, c.big ? test::kBigHeight : test::kNormalHeight);
        EXPECT_EQ(benchPicture(pictureState(c), BenchSettings {}, c.big).bytes(), expected.bytes()) << c.name;
    }
}

TEST(Bench, LensTwiceAsFarGivesTheDesignedPictureAtTwiceTheMagnification)
{
    // A lens of focal length 2 m spreads the far-field pattern twice as wide: pixel n lies at the angle
    // arctan(n / (2 m × PixelsPerMetre)), as at magnification 6 on the designed 1 m.
    for (const PictureCase &c : kPictureCases) {
        SimulationState doubled = pictureState(c);
        doubled.Magnification = 6;
        doubled.PixelsPerMetre = PixelsPerMetreFor(6);
        const PatternRaster expected = test::Render(
            doubled, c.big ? test::kBigWidth : test::kNormalWidth, c.big ? test::kBigHeight : test::kNormalHeight);
        EXPECT_EQ(benchPicture(pictureState(c), BenchSettings { 2.0, true }, c.big).bytes(), expected.bytes())
            << c.name;
    }
}

TEST(Bench, SingleAperturesAtOneMetreWithoutLensLookLikeTheFarFieldPicture)
{
    // W²/λz ≤ 0.064 for one hole of 100 µm at 1 m: the lens-free picture differs from the far-field one by
    // at most about 1 % of the centre's channel value (and the obliquity, cos³ θ ≥ 0.999 on the picture).
    const PictureCase singles[] = {
        { "slit", kSlit, 1, 1, 100, kPhoto, false },
        { "rectangle", kRectangle, 1, 1, 100, kPhoto, true },
        { "circle", kCircle, 1, 1, 100, kPhoto, true },
    };
    for (const PictureCase &c : singles) {
        const PatternRaster far = benchPicture(pictureState(c), BenchSettings {}, c.big);
        const PatternRaster near = benchPicture(pictureState(c), BenchSettings { 1.0, false }, c.big);
        int worst = 0;
        for (std::size_t n = 0; n < far.bytes().size(); ++n)
            worst = std::max(worst, std::abs(far.bytes()[n] - near.bytes()[n]));
        EXPECT_LE(worst, 3) << c.name;
        EXPECT_GT(near.pixel(far.width() / 2, far.height() / 2).r, 40) << c.name;
    }
}

TEST(Bench, EachLightOfTheLensFreePictureIsItsOwn)
{
    // Lighting red alone gives the red of the full mix, and no other light.
    for (const PictureCase &c : kPictureCases) {
        if (c.pictureKind != kPhoto)
            continue;
        SimulationState all = pictureState(c);
        SimulationState red = pictureState(c);
        red.GreenPercent = red.BluePercent = 0;
        const auto mixed = benchPicture(all, { 0.3, false }, c.big).bytes();
        const auto alone = benchPicture(red, { 0.3, false }, c.big).bytes();
        for (std::size_t n = 0; n < mixed.size(); n += 3) {
            ASSERT_EQ(alone[n], mixed[n]) << c.name << " byte " << n;
            ASSERT_EQ(alone[n + 1] | alone[n + 2], 0) << c.name << " byte " << n;
        }
    }
}

// Finer pictures of the bench: the PHOTO picture at resolution 4 computed on pixels a quarter as wide, with
// and without the lens.
struct FineCase {
    const char *name;
    int kind, nhor;
    BenchSettings bench;
};

const FineCase kFineCases[] = {
    { "grating_without_lens", kSlit, 5, { 1.0, false } },
    { "rectangles_without_lens", kRectangle, 3, { 0.5, false } },
    { "circles_without_lens", kCircle, 3, { 1.0, false } },
    { "grating_lens_2m", kSlit, 3, { 2.0, true } },
};

constexpr int kFine = 4;

PatternRaster benchAtResolution(SimulationState &state, const BenchSettings &bench, int resolution)
{
    RandomSource random;
    return MakeBenchPatternAtResolution(
        state, test::kNormalWidth, test::kNormalHeight, resolution, random, test::Tables(), LightOptions {}, bench);
}

TEST(Bench, FinerPicturesAreComputedNotEnlargedAndAgreeWithTheDesignedPixels)
{
    for (const FineCase &c : kFineCases) {
        SimulationState designedState = test::StartState(100, 70, 40, 3);
        test::SetApertures(designedState, c.kind, c.nhor, c.nhor, 100, 100);
        SimulationState oneState = designedState;
        SimulationState fineState = designedState;
        const PatternRaster one = benchAtResolution(oneState, c.bench, 1);
        EXPECT_EQ(one.bytes(), benchPicture(designedState, c.bench).bytes()) << c.name;
        const PatternRaster fine = benchAtResolution(fineState, c.bench, kFine);
        ASSERT_EQ(fine.width(), kFine * one.width()) << c.name;
        EXPECT_NE(fine.bytes(), Enlarged(one, kFine).bytes()) << c.name;
        // The state reads as after the designed run: its scale and the picture's centre.
        EXPECT_EQ(fineState.PixelsPerMetre, oneState.PixelsPerMetre) << c.name;
        EXPECT_EQ(fineState.PatternCentreX, oneState.PatternCentreX) << c.name;
        EXPECT_EQ(fineState.PatternCentreY, oneState.PatternCentreY) << c.name;
        EXPECT_EQ(fineState.ScreenDistance, c.bench.screenDistance) << c.name;
        // Every fourth pixel along the centre row lies where a pixel of the designed picture lies.
        const int cx = CentreOf(one.width());
        const int cy = CentreOf(one.height());
        const int fineCx = CentreOf(fine.width());
        const int fineCy = CentreOf(fine.height());
        ASSERT_EQ(fineCx, kFine * cx);
        for (int n = 0; n + cx < one.width(); ++n) {
            const Rgb designed = one.pixel(cx + n, cy);
            const Rgb computed = fine.pixel(fineCx + kFine * n, fineCy);
            ASSERT_LE(std::abs(designed.r - computed.r) + std::abs(designed.g - computed.g)
                    + std::abs(designed.b - computed.b),
                3)
                << c.name << " pixel " << n;
        }
    }
}

TEST(Bench, FinerLensFreeGratingFollowsTheDirectSumBetweenTheDesignedPixels)
{
    // The start-up grating in red light at 1 m, dim enough that no pixel saturates: the painted channel is
    // the light times one factor, so the pixels between the designed ones follow the direct Rayleigh–Sommerfeld
    // sum to within the rounding of the channel once that factor is fitted.
    SimulationState state = test::StartState(20, 0, 0, 1);
    test::SetApertures(state, kSlit, 5, 1, 100, 100);
    const PatternRaster fine = benchAtResolution(state, { 1.0, false }, kFine);
    const SlitRow row { state.dhor, state.Dhor, state.Nhor };
    const double step = 1.0 / (state.PixelsPerMetre * kFine);
    const int centre = CentreOf(fine.width());
    std::vector<double> channel;
    std::vector<double> light;
    for (int n = 0; n < 60; ++n) {
        channel.push_back(fine.pixel(centre + n, 0).r);
        light.push_back(std::norm(directSlitField(row, kRed, 1.0, n * step)));
    }
    ASSERT_LT(*std::max_element(channel.begin(), channel.end()), 255.0);
    double product = 0.0;
    double square = 0.0;
    for (std::size_t n = 0; n < light.size(); ++n) {
        product += channel[n] * light[n];
        square += light[n] * light[n];
    }
    const double factor = product / square;
    for (std::size_t n = 0; n < light.size(); ++n)
        EXPECT_NEAR(channel[n], factor * light[n], 1.5) << "pixel " << n;
    // The comb of fringes 0.46 mm apart is drawn over about 37 fine pixels: the pixels between the designed
    // ones are not copies of them.
    int unlikeNeighbours = 0;
    for (std::size_t n = 0; n + 1 < channel.size(); ++n)
        unlikeNeighbours += n % kFine != kFine - 1 && channel[n] != channel[n + 1];
    EXPECT_GT(unlikeNeighbours, 20);
}

TEST(Bench, FresnelNumberOfTheArrangement)
{
    struct Row {
        const char *name;
        int kind, nhor, nver, size, factor;
        double distance, wavelength, expected;
    };
    const Row rows[] = {
        // W = 4 × 500 + 100 µm = 2.1 mm: W²/λz = 5.5 (red) and 11 (blue) at 1 m.
        { "startup_grating_red", kSlit, 5, 1, 100, 5, 1.0, kRed, 5.5125 },
        { "startup_grating_blue", kSlit, 5, 1, 100, 5, 1.0, kBlue, 11.025 },
        // The widest arrangement, 5 × 160 µm at 800 µm (W = 3.36 mm): W²/λ = 28 m for blue.
        { "widest_circles_blue_100m", kCircle, 5, 5, 160, 5, 100.0, kBlue, 0.28224 },
        // One 100 µm hole at 1 m: far field for every colour.
        { "single_circle_red", kCircle, 1, 1, 100, 5, 1.0, kRed, 0.0125 },
        // Rectangles: the wider direction counts (3 × 40 µm at 200 µm down, W = 440 µm; 100 µm across).
        { "rectangles_taller_than_wide", kRectangle, 1, 3, 100, 5, 0.5, kGreen, 0.7744 },
    };
    for (const Row &row : rows) {
        SimulationState state = test::StartState(100, 100, 100);
        test::SetApertures(state, row.kind, row.nhor, row.nver, row.size, row.size, row.factor, row.factor);
        if (row.kind == kRectangle) {
            state.dver = 40e-6;
            state.Dver = 200e-6;
        }
        EXPECT_NEAR(FresnelNumber(state, 2.0 * pi / row.wavelength, row.distance), row.expected, 1e-6 * row.expected)
            << row.name;
    }
}

TEST(Bench, SentenceOnlyWithoutLensAndInTheNearFieldOfALitColour)
{
    SimulationState grating = test::StartState(100, 0, 0);
    test::SetApertures(grating, kSlit, 5, 1, 100, 100);
    EXPECT_EQ(FresnelNumberText(grating, 1.0), "W²/λz = 5.5 (red)");
    EXPECT_NE(NearFieldSentence(grating, { 1.0, false }).find("near field"), std::string::npos);
    EXPECT_EQ(NearFieldSentence(grating, { 1.0, true }), "");
    EXPECT_EQ(NearFieldSentence(grating, { 100.0, false }), ""); // 0.055: far field

    SimulationState single = test::StartState(0, 100, 100);
    test::SetApertures(single, kCircle, 1, 1, 100, 100);
    EXPECT_EQ(FresnelNumberText(single, 1.0), "W²/λz = 0.02 (green), 0.025 (blue)");
    EXPECT_EQ(NearFieldSentence(single, { 1.0, false }), "");

    SimulationState dark = test::StartState(0, 0, 0);
    EXPECT_EQ(FresnelNumberText(dark, 1.0), "W²/λz: no light");
    EXPECT_EQ(NearFieldSentence(dark, { 0.05, false }), "");
}

TEST(Bench, RowsStayFiniteAndUnaliasedAtTheExtremes)
{
    // Doubling the guard bands and the period must not change what reaches the picture: any wrap-around or
    // cut-off band would move with them.
    struct Row {
        const char *name;
        SlitRow row;
        double wavelength, distance, step;
        int points;
    };
    const Row rows[] = {
        { "widest_nearest_magnification_1_big", { 160e-6, 800e-6, 5 }, kBlue, 0.05, 1.0 / 6666, 236 },
        { "widest_farthest_magnification_10_big", { 160e-6, 800e-6, 5 }, kRed, 100.0, 1.0 / 66660, 236 },
        { "narrowest_nearest_magnification_10", { 20e-6, 40e-6, 5 }, kBlue, 0.05, 1.0 / 66660, 169 },
        { "single_narrow_farthest_magnification_1", { 20e-6, 40e-6, 1 }, kRed, 100.0, 1.0 / 6666, 236 },
    };
    for (const Row &r : rows) {
        const std::vector<double> once = SlitRowIntensity(r.row, r.wavelength, r.distance, r.step, r.points);
        const std::vector<double> twice = SlitRowIntensity(r.row, r.wavelength, r.distance, r.step, r.points, 2.0);
        for (const double value : once)
            ASSERT_TRUE(std::isfinite(value) && value >= 0.0) << r.name;
        EXPECT_LT(worstDifference(once, twice), 1e-3) << r.name;
    }
}

TEST(Bench, PicturesAtTheExtremesAreMadeForEveryKind)
{
    for (const int kind : { kSlit, kRectangle, kCircle })
        for (const double distance : { BenchSettings::kNearestScreen, BenchSettings::kFarthestScreen })
            for (const std::uint8_t type : { kPhoto, kDot }) {
                SimulationState state = test::StartState(100, 100, 100, 10, 1);
                test::SetApertures(state, kind, 5, 5, 160, 160);
                state.PatternKind = type;
                const PatternRaster picture = benchPicture(state, { distance, false }, true);
                const auto &bytes = picture.bytes();
                EXPECT_TRUE(std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b > 0; }))
                    << kind << " at " << distance << " m, type " << int(type);
            }
}

TEST(Bench, SettingsNoControlProducesGiveADarkPictureNotACrash)
{
    EXPECT_EQ(SlitRowIntensity({ 0.0, 1e-4, 5 }, kRed, 1.0, 5e-5, 10), std::vector<double>(10, 0.0));
    const std::vector<double> huge = SlitRowIntensity({ 1e-4, 1e3, 30000 }, kRed, 1.0, 5e-5, 10);
    EXPECT_TRUE(std::isnan(huge[0]));
    const std::vector<double> holes = CircleArrayIntensity({ 5e-5, 1e-4, 1e-4, 30000, 30000 }, kRed, 1.0, 5e-5, 4, 4);
    EXPECT_TRUE(std::isnan(holes[0]));
    SimulationState state = test::StartState(100, 100, 100);
    test::SetApertures(state, kRectangle, 5, 5, 100, 100);
    state.Nhor = 30000;
    const PatternRaster picture = benchPicture(state, { 1.0, false });
    EXPECT_EQ(picture.bytes(), PatternRaster(test::kNormalWidth, test::kNormalHeight).bytes());

    // A magnification, size or wavenumber of 0 from a damaged file: defined, dark, no division by zero.
    for (const int kind : { kSlit, kRectangle, kCircle }) {
        SimulationState damaged = test::StartState(100, 100, 100);
        test::SetApertures(damaged, kind, 3, 3, 100, 100);
        damaged.PixelsPerMetre = 0.0;
        benchPicture(damaged, { 1.0, false });
        damaged = test::StartState(100, 100, 100);
        test::SetApertures(damaged, kind, 3, 3, 0, 0);
        damaged.WavenumberRed = 0.0;
        EXPECT_EQ(benchPicture(damaged, { 0.05, false }).pixel(168, 148), Rgb {}) << kind;
        EXPECT_EQ(FresnelNumber(damaged, 0.0, 1.0), 0.0); // no wavelength: infinitely long waves
    }
}

} // namespace
} // namespace ondix
