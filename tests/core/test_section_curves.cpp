#include "EngineFixture.h"
#include "engine/TrueColour.h"
#include "graphs/MixtureCurves.h"
#include "graphs/SectionCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

namespace ondix {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::array<double, 3> kWavelength { 800e-9, 500e-9, 400e-9 };

/// The state as start-up leaves it, with all three lights on at different strengths and their graphs on.
SimulationState StartState()
{
    SimulationState state = test::StartState(100, 60, 30);
    state.RedGraphOn = state.GreenGraphOn = state.BlueGraphOn = 1;
    return state;
}

void SetSize(SimulationState &state, double d, double pitchFactor)
{
    state.dhor = d;
    state.dver = d;
    state.Dhor = pitchFactor * state.dhor;
    state.Dver = pitchFactor * state.dver;
    state.CircleRadius = 0.5 * state.dhor;
}

/// The pixel distance on the 1 m plane at which sin θ takes the given value.
double PixelsAtSine(const SimulationState &state, double sine)
{
    return state.PixelsPerMetre * state.ScreenDistance * std::tan(std::asin(sine));
}

class SectionCurvesTest : public ::testing::Test {
protected:
    SimulationState state = StartState();
    const J1Tables &j1 = test::Tables();

    SectionCurves compute(int width = 336, int height = 297) const
    {
        return ComputeSectionCurves(state, j1, width, height);
    }
};

TEST_F(SectionCurvesTest, LineLengthsAndCentrePerKindAndSize)
{
    struct Row {
        const char *name;
        std::int32_t kind;
        int width, height;
        std::size_t xCount, yCount;
        int centreX, centreY;
        bool slitSample;
    };
    const Row rows[] = {
        { "slit normal", kSlit, 336, 297, 168, 0, 168, 148, true },
        { "rectangle normal", kRectangle, 336, 297, 167, 147, 168, 148, false },
        { "circle normal", kCircle, 336, 297, 167, 147, 168, 148, false },
        { "slit big", kSlit, 470, 416, 235, 0, 235, 208, true },
        { "rectangle big", kRectangle, 470, 416, 234, 207, 235, 208, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        state.ApertureKind = row.kind;
        state.SectionX = 12;
        state.SectionY = -7;
        const SectionCurves curves = compute(row.width, row.height);
        EXPECT_TRUE(curves.computed);
        EXPECT_EQ(curves.centreX, row.centreX);
        EXPECT_EQ(curves.centreY, row.centreY);
        ASSERT_EQ(curves.XSamples.size(), row.xCount);
        EXPECT_EQ(curves.YSamples.size(), row.yCount);
        EXPECT_EQ(curves.SlitSample.has_value(), row.slitSample);
        EXPECT_FALSE(curves.EndedAtTableLimit);
        for (std::size_t n = 0; n < curves.XSamples.size(); ++n)
            EXPECT_EQ(curves.XSamples[n].distance, int(n) + 1);
        if (row.slitSample)
            EXPECT_EQ(curves.SlitSample->distance, 12);
    }
}

TEST_F(SectionCurvesTest, UnknownApertureKindComputesNothing)
{
    state.ApertureKind = 3;
    const SectionCurves curves = compute();
    EXPECT_FALSE(curves.computed);
    EXPECT_TRUE(curves.XSamples.empty());
    EXPECT_TRUE(curves.YSamples.empty());
    EXPECT_FALSE(curves.SlitSample.has_value());
}

// Through the centre the X line uses the limits of the Y factors and the Y line those of the X factors:
// next to the centre every plotted value is close to 1 (the intensity to P / 100), and a single aperture
// has a grating factor of exactly 1 and an intensity curve equal to its form factor times P / 100.
TEST_F(SectionCurvesTest, LimitsAtTheAxesAndSingleAperture)
{
    for (std::int32_t kind : { kSlit, kRectangle, kCircle }) {
        SCOPED_TRACE(kind);
        state.ApertureKind = kind;
        const SectionCurves curves = compute();
        std::vector<SectionSample> all = curves.XSamples;
        all.insert(all.end(), curves.YSamples.begin(), curves.YSamples.end());
        const SectionSample &first = curves.XSamples.front();
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(PlottedValue(state, first, kFormFactorGraph, c), 1.0, 1e-3);
            EXPECT_NEAR(PlottedValue(state, first, kIntensityGraph, c), ColourPercent(state, c) * 0.01, 1e-3);
            for (const SectionSample &s : all) {
                EXPECT_EQ(s.GratingFactor[c], 1.0);
                EXPECT_NEAR(PlottedValue(state, s, kIntensityGraph, c),
                    s.FormFactor[c] * ColourPercent(state, c) * 0.01, 1e-12);
            }
        }
        if (!curves.YSamples.empty())
            EXPECT_NEAR(PlottedValue(state, curves.YSamples.front(), kFormFactorGraph, kBlue), 1.0, 1e-3);
    }
    // The slit's straight Y line at the centre column shows the centre intensity itself.
    state.ApertureKind = kSlit;
    state.SectionX = 0;
    const SectionCurves slit = compute();
    ASSERT_TRUE(slit.SlitSample);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(PlottedValue(state, *slit.SlitSample, kIntensityGraph, c), ColourPercent(state, c) * 0.01);
}

TEST_F(SectionCurvesTest, MirroredSectionPointGivesTheSameCurves)
{
    state.Nhor = 3;
    state.Nver = 2;
    for (std::int32_t kind : { kSlit, kRectangle, kCircle }) {
        SCOPED_TRACE(kind);
        state.ApertureKind = kind;
        state.SectionX = 37;
        state.SectionY = 52;
        const SectionCurves positive = compute();
        state.SectionX = -37;
        state.SectionY = -52;
        const SectionCurves negative = compute();
        ASSERT_EQ(positive.XSamples.size(), negative.XSamples.size());
        ASSERT_EQ(positive.YSamples.size(), negative.YSamples.size());
        auto same = [](const SectionSample &a, const SectionSample &b) {
            EXPECT_EQ(a.Intensity, b.Intensity);
            EXPECT_EQ(a.FormFactor, b.FormFactor);
            EXPECT_EQ(a.GratingFactor, b.GratingFactor);
            EXPECT_EQ(a.CentreIntensity, b.CentreIntensity);
        };
        for (std::size_t n = 0; n < positive.XSamples.size(); ++n)
            same(positive.XSamples[n], negative.XSamples[n]);
        for (std::size_t n = 0; n < positive.YSamples.size(); ++n)
            same(positive.YSamples[n], negative.YSamples[n]);
        if (kind == kSlit)
            same(*positive.SlitSample, *negative.SlitSample);
    }
}

TEST_F(SectionCurvesTest, SlitIgnoresTheSectionRow)
{
    state.Nhor = 4;
    state.SectionY = 0;
    const SectionCurves centre = compute();
    state.SectionY = -90;
    const SectionCurves off = compute();
    ASSERT_EQ(centre.XSamples.size(), off.XSamples.size());
    for (std::size_t n = 0; n < centre.XSamples.size(); ++n)
        EXPECT_EQ(centre.XSamples[n].Intensity, off.XSamples[n].Intensity);
}

// A circle of 160 µm at magnification 1: blue's J1 argument R k sin θ passes 16.1 at a radius of
// 16.1 / (80 µm × 2π / 400 nm) × 6666 = 85.4 pixels, so both lines through the centre end after 85 samples.
// With the section row at 50 the X line's rounded radius reaches 86 at i = 70 (√(70² + 50²) = 86.02).
TEST_F(SectionCurvesTest, CircleLinesEndAtTheTableLimit)
{
    state.ApertureKind = kCircle;
    SetSize(state, 160e-6, 2);
    state.Magnification = 1;
    state.PixelsPerMetre = PixelsPerMetreFor(1);
    SectionCurves curves = compute();
    EXPECT_EQ(curves.XSamples.size(), 85u);
    EXPECT_EQ(curves.YSamples.size(), 85u);
    EXPECT_TRUE(curves.EndedAtTableLimit);

    state.SectionY = -50;
    curves = compute();
    EXPECT_EQ(curves.XSamples.size(), 69u);
    EXPECT_TRUE(curves.EndedAtTableLimit);

    // At magnification 2 the limit lies at 170.8 pixels: the X line along row 60 ends at i = 160
    // (√(160² + 60²) = 170.9), while the Y line through the centre column (j ≤ 147) is whole.
    state.Magnification = 2;
    state.PixelsPerMetre = PixelsPerMetreFor(2);
    state.SectionX = 0;
    state.SectionY = 60;
    curves = compute();
    EXPECT_EQ(curves.XSamples.size(), 159u);
    EXPECT_EQ(curves.YSamples.size(), 147u);
    EXPECT_FALSE(curves.EndedAtTableLimit);
}

TEST_F(SectionCurvesTest, FullRangeCircleLinesGoOnWhereThePictureDoes)
{
    // 160 µm holes at magnification 1: the designed lines end 85 pixels out, at u = 16.1 in blue light; with
    // full range they reach the edge of the area, the same up to the limit and Airy's beyond it.
    state.ApertureKind = kCircle;
    SetSize(state, 160e-6, 2);
    state.Magnification = 1;
    state.PixelsPerMetre = PixelsPerMetreFor(1);
    state.SectionY = 30;
    const SectionCurves designed = compute();
    const SectionCurves full = ComputeSectionCurves(state, j1, 336, 297, true);
    ASSERT_LT(designed.XSamples.size(), 85u);
    EXPECT_EQ(full.XSamples.size(), static_cast<std::size_t>(full.centreX - 1));
    EXPECT_EQ(full.YSamples.size(), static_cast<std::size_t>(full.centreY - 1));
    EXPECT_FALSE(full.EndedAtTableLimit);
    for (std::size_t n = 0; n < designed.XSamples.size(); ++n)
        ASSERT_EQ(full.XSamples[n].Intensity, designed.XSamples[n].Intensity) << n;
    double brightestBeyond = 0.0;
    for (std::size_t n = designed.XSamples.size(); n < full.XSamples.size(); ++n) {
        const SectionSample &s = full.XSamples[n];
        const double r = std::round(std::hypot(s.distance, 30.0));
        const double sine = std::sin(std::atan(r / state.PixelsPerMetre));
        for (int c = 0; c < 3; ++c) {
            const double u = state.CircleRadius * 2 * kPi / kWavelength[c] * sine;
            const double airy = 2 * std::cyl_bessel_j(1.0, u) / u;
            EXPECT_NEAR(s.FormFactor[c], airy * airy, 1e-5) << "i = " << s.distance << ", colour " << c;
            brightestBeyond = std::max(brightestBeyond, PlottedValue(state, s, kIntensityGraph, c));
        }
    }
    EXPECT_GT(brightestBeyond, 1e-4);
}

TEST_F(SectionCurvesTest, CircleFormFactorFollowsTheAiryFunction)
{
    state.ApertureKind = kCircle;
    state.SectionY = 40;
    const SectionCurves curves = compute();
    for (const SectionSample &s : curves.XSamples) {
        const double r = std::round(std::hypot(s.distance, 40.0));
        const double sine = std::sin(std::atan(r / state.PixelsPerMetre));
        for (int c = 0; c < 3; ++c) {
            const double x = state.CircleRadius * 2 * kPi / kWavelength[c] * sine;
            const double f = 2 * std::cyl_bessel_j(1.0, x) / x;
            EXPECT_NEAR(s.FormFactor[c], f * f, 1e-4) << "i = " << s.distance << ", colour " << c;
        }
    }
}

/// Index of the sample nearest to a pixel distance, checked to be a local extreme of a factor.
struct Extreme {
    const char *name;
    std::int32_t kind;
    double d, pitchFactor;
    int n; ///< apertures per row
    int colour;
    double sine; ///< where the textbook puts the zero or the maximum
    bool zeroOfForm; ///< true: a zero of the form factor; false: a principal maximum of the grating factor
    double dver = 0; ///< a different height (rectangle), looked for along the Y line
};

TEST_F(SectionCurvesTest, FringesLieWhereTextbookConditionsPutThem)
{
    const Extreme rows[] = {
        // Single slit: d sin θ = m λ.
        { "slit red m=1", kSlit, 100e-6, 5, 1, kRed, 800e-9 / 100e-6, true },
        { "slit green m=1", kSlit, 100e-6, 5, 1, kGreen, 500e-9 / 100e-6, true },
        { "slit blue m=2", kSlit, 100e-6, 5, 1, kBlue, 2 * 400e-9 / 100e-6, true },
        { "rectangle 80um green m=1", kRectangle, 80e-6, 3, 2, kGreen, 500e-9 / 80e-6, true },
        // Airy disc: k R sin θ = 3.8317, then 7.0156.
        { "circle blue first ring", kCircle, 100e-6, 5, 1, kBlue, 3.8317 / (2 * kPi / 400e-9 * 50e-6), true },
        { "circle green first ring", kCircle, 100e-6, 5, 1, kGreen, 3.8317 / (2 * kPi / 500e-9 * 50e-6), true },
        { "circle 160um blue second ring", kCircle, 160e-6, 2, 1, kBlue, 7.0156 / (2 * kPi / 400e-9 * 80e-6), true },
        // Grating: D sin θ = m λ.
        { "slit grating red m=1", kSlit, 100e-6, 5, 3, kRed, 800e-9 / 500e-6, false },
        { "slit grating red m=4", kSlit, 100e-6, 5, 3, kRed, 4 * 800e-9 / 500e-6, false },
        { "rectangle grating blue m=3", kRectangle, 40e-6, 4, 5, kBlue, 3 * 400e-9 / 160e-6, false },
        { "circle grating green m=2", kCircle, 80e-6, 3, 2, kGreen, 2 * 500e-9 / 240e-6, false },
        // Along the column the height and the vertical pitch count: dver sin φ = m λ, Dver sin φ = m λ.
        { "rectangle Y blue m=1", kRectangle, 100e-6, 3, 3, kBlue, 400e-9 / 80e-6, true, 80e-6 },
        { "rectangle Y green m=1", kRectangle, 100e-6, 3, 3, kGreen, 500e-9 / 80e-6, true, 80e-6 },
        { "rectangle Y grating blue m=2", kRectangle, 100e-6, 3, 3, kBlue, 2 * 400e-9 / 240e-6, false, 80e-6 },
    };
    for (const Extreme &row : rows) {
        SCOPED_TRACE(row.name);
        state.ApertureKind = row.kind;
        SetSize(state, row.d, row.pitchFactor);
        state.Nhor = row.n;
        state.Nver = row.n;
        if (row.dver > 0) {
            state.dver = row.dver;
            state.Dver = row.pitchFactor * state.dver;
        }
        const SectionCurves curves = compute();
        const std::vector<SectionSample> &line = row.dver > 0 ? curves.YSamples : curves.XSamples;
        const double at = PixelsAtSine(state, row.sine);
        const auto index = static_cast<std::size_t>(std::lround(at)) - 1;
        ASSERT_LT(index + 1, line.size());
        auto value = [&](std::size_t k) {
            const SectionSample &s = line[k];
            return row.zeroOfForm ? s.FormFactor[row.colour] : s.GratingFactor[row.colour];
        };
        if (row.zeroOfForm) {
            EXPECT_LT(value(index), 2e-4);
            EXPECT_LT(value(index), value(index - 1));
            EXPECT_LT(value(index), value(index + 1));
        } else {
            EXPECT_GT(value(index), 0.95);
            EXPECT_GT(value(index), value(index - 1));
            EXPECT_GT(value(index), value(index + 1));
        }
    }
}

// With D = 2d the second-order principal maximum falls on the first zero of the single aperture: it is
// missing from the intensity, while the grating factor alone is at its peak there.
TEST_F(SectionCurvesTest, MissingOrderWhenPitchIsTwiceTheWidth)
{
    state.ApertureKind = kRectangle;
    SetSize(state, 100e-6, 2);
    state.Nhor = 4;
    const SectionCurves curves = compute();
    const auto index = static_cast<std::size_t>(std::lround(PixelsAtSine(state, 2 * 800e-9 / 200e-6))) - 1;
    const SectionSample &s = curves.XSamples[index];
    EXPECT_GT(s.GratingFactor[kRed], 0.95);
    EXPECT_LT(PlottedValue(state, s, kIntensityGraph, kRed), 1e-4);
    // The first order is bright: its intensity is the form factor there, (sin(π/2) / (π/2))² = 0.405.
    const auto first = static_cast<std::size_t>(std::lround(PixelsAtSine(state, 800e-9 / 200e-6))) - 1;
    EXPECT_NEAR(PlottedValue(state, curves.XSamples[first], kIntensityGraph, kRed), 4 / (kPi * kPi), 0.01);
}

TEST_F(SectionCurvesTest, PlottedValuesOfTheKindsAndScales)
{
    state.ApertureKind = kRectangle;
    state.Nhor = 3;
    state.SectionY = 20;
    const SectionSample s = compute().XSamples[40];
    auto intensity = [&](int c) { return PlottedValue(state, s, kIntensityGraph, c); };
    EXPECT_NEAR(PlottedValue(state, s, kAverageGraph, 0), (intensity(0) + intensity(1) + intensity(2)) / 3, 1e-15);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(intensity(c), s.FormFactor[c] * s.GratingFactor[c] * ColourPercent(state, c) * 0.01, 1e-12);

    // The lower tenth of the graph: every value is ten times larger.
    const double form = PlottedValue(state, s, kFormFactorGraph, kGreen);
    const double grating = PlottedValue(state, s, kGratingFactorGraph, kGreen);
    const double average = PlottedValue(state, s, kAverageGraph, 0);
    state.GraphScalePercent = 10;
    EXPECT_DOUBLE_EQ(PlottedValue(state, s, kFormFactorGraph, kGreen), 10 * form);
    EXPECT_DOUBLE_EQ(PlottedValue(state, s, kGratingFactorGraph, kGreen), 10 * grating);
    EXPECT_DOUBLE_EQ(PlottedValue(state, s, kAverageGraph, 0), 10 * average);

    // The switches choose the single-colour curves only; the average is drawn whatever they say.
    state.RedGraphOn = -1;
    EXPECT_FALSE(IsCurveDrawn(state, s, kIntensityGraph, kRed));
    EXPECT_FALSE(IsCurveDrawn(state, s, kFormFactorGraph, kRed));
    EXPECT_TRUE(IsCurveDrawn(state, s, kGratingFactorGraph, kGreen));
    state.GreenGraphOn = state.BlueGraphOn = -1;
    EXPECT_TRUE(IsCurveDrawn(state, s, kAverageGraph, 0));
}

TEST(CurvesOf, ColoursForTheFactorsAndIntensityTheAverageAloneNoneForUnknownKinds)
{
    using enum GraphCurve;
    const std::vector<GraphCurve> colours { Red, Green, Blue };
    const std::pair<std::int32_t, std::vector<GraphCurve>> cases[]
        = { { kIntensityGraph, colours }, { kFormFactorGraph, colours }, { kGratingFactorGraph, colours },
              { kAverageGraph, { Average } }, { 3, {} }, { -1, {} } };
    for (const auto &[kind, curves] : cases) {
        const std::span<const GraphCurve> drawn = CurvesOf(kind);
        EXPECT_EQ(std::vector<GraphCurve>(drawn.begin(), drawn.end()), curves) << "kind " << kind;
    }
}

// A damaged pattern file can bring sizes and counts of zero: no light reaches the plane, the intensity and
// average curves are left out, and nothing divides zero by zero.
TEST_F(SectionCurvesTest, ZeroSizesGiveNoIntensityCurveAndNoNaN)
{
    for (std::int32_t kind : { kSlit, kRectangle, kCircle }) {
        SCOPED_TRACE(kind);
        state.ApertureKind = kind;
        SetSize(state, 0.0, 0);
        state.Nhor = 0;
        const SectionCurves curves = compute();
        ASSERT_FALSE(curves.XSamples.empty());
        for (const SectionSample &s : curves.XSamples) {
            EXPECT_FALSE(IsCurveDrawn(state, s, kIntensityGraph, kRed));
            EXPECT_FALSE(IsCurveDrawn(state, s, kAverageGraph, 0));
            for (int c = 0; c < 3; ++c) {
                EXPECT_FALSE(std::isnan(s.FormFactor[c]));
                EXPECT_FALSE(std::isnan(s.GratingFactor[c]));
                EXPECT_FALSE(std::isnan(s.Intensity[c]));
            }
        }
    }
}

// A damaged pattern file can bring a magnification of 0: with no pixels per metre every point off the
// centre lies at 90°, beyond the 1.1 rad limit, so each line is its first sample only, with finite values
// (at sin θ = 1 a 100 µm slit is 125 red wavelengths wide: a zero of its form factor).
TEST_F(SectionCurvesTest, ZeroMagnificationEndsEveryLineAfterItsFirstSample)
{
    state.Magnification = 0;
    state.PixelsPerMetre = PixelsPerMetreFor(0);
    state.SectionX = 5;
    for (std::int32_t kind : { kSlit, kRectangle, kCircle }) {
        SCOPED_TRACE(kind);
        state.ApertureKind = kind;
        SetSize(state, kind == kCircle ? 1e-6 : 100e-6, 2); // the circle stays below the J1 limit at 90°
        const SectionCurves curves = compute();
        ASSERT_EQ(curves.XSamples.size(), 1u);
        EXPECT_EQ(curves.YSamples.size(), kind == kSlit ? 0u : 1u);
        for (int c = 0; c < 3; ++c) {
            EXPECT_TRUE(std::isfinite(PlottedValue(state, curves.XSamples[0], kIntensityGraph, c)));
            EXPECT_TRUE(std::isfinite(curves.XSamples[0].FormFactor[c]));
        }
        if (kind == kSlit)
            EXPECT_NEAR(curves.XSamples[0].FormFactor[kRed], 0.0, 1e-12);
    }
}

// The graphs of a white-light picture show its red, green and blue channels: each channel the sum over the
// spectrum (380-780 nm every 5 nm, equal power) of the wavelength's share of that channel times its own slit
// pattern sinc²(π d sin θ / λ), relative to the channel's centre. The dark fringes of any one wavelength fill in,
// and the red channel's envelope is the wider one.
TEST_F(SectionCurvesTest, WhiteLightCurvesAreTheSpectralSumOfEachChannel)
{
    state.ApertureKind = kSlit;
    state.Nhor = 1;
    SetSize(state, 100e-6, 2.0);
    LightOptions light;
    light.whiteLight = true;
    light.whiteLightPercent = 70;

    const SectionCurves curves = ComputeShownSectionCurves(state, j1, 336, 297, light, false);
    ASSERT_TRUE(curves.computed);
    const SimulationState plotted = GraphStateOf(state, light);
    EXPECT_EQ(plotted.RedPercent, 70);
    EXPECT_EQ(plotted.BluePercent, 70);

    const auto spectralSum = [&](int c, double sine) {
        double sum = 0.0, centre = 0.0;
        for (int nm = 380; nm <= 780; nm += 5) {
            const double share = SpectralLinearRgb(nm)[static_cast<std::size_t>(c)];
            const double phase = kPi * 100e-6 * sine / (nm * 1e-9);
            const double sinc = phase == 0.0 ? 1.0 : std::sin(phase) / phase;
            sum += share * sinc * sinc;
            centre += share;
        }
        return sum / centre;
    };
    int compared = 0;
    for (const SectionSample &sample : curves.XSamples) {
        const double sine = std::sin(std::atan(sample.distance / (state.PixelsPerMetre * state.ScreenDistance)));
        for (int c = 0; c < 3; ++c) {
            const double expected = spectralSum(c, sine);
            if (expected < 0.01)
                continue;
            const double shown = PlottedValue(plotted, sample, kIntensityGraph, c) / 0.7;
            EXPECT_NEAR(shown, expected, 1e-6 + 1e-6 * expected) << "channel " << c << " at " << sample.distance;
            ++compared;
        }
    }
    EXPECT_GT(compared, 100);

    // At the first zero of 550 nm light the mixture is not dark, and inside the central maximum, where blue
    // light has nearly reached its first zero, red light is still bright.
    const auto sampleAt = [&](double sine) {
        const int distance = static_cast<int>(std::lround(PixelsAtSine(state, sine)));
        const SectionSample &sample = curves.XSamples.at(static_cast<std::size_t>(distance - 1));
        EXPECT_EQ(sample.distance, distance);
        return sample;
    };
    const SectionSample atZero = sampleAt(550e-9 / 100e-6);
    double channels = 0.0;
    for (int c = 0; c < 3; ++c)
        channels += PlottedValue(plotted, atZero, kIntensityGraph, c);
    EXPECT_GT(channels, 0.03);
    const SectionSample inside = sampleAt(0.8 * 450e-9 / 100e-6);
    EXPECT_GT(PlottedValue(plotted, inside, kIntensityGraph, kRed),
        3.0 * PlottedValue(plotted, inside, kIntensityGraph, kBlue));

    // Without white light the curves are those of the three lights.
    LightOptions designed;
    const SectionCurves three = ComputeShownSectionCurves(state, j1, 336, 297, designed, false);
    const SectionCurves direct = ComputeSectionCurves(state, j1, 336, 297);
    ASSERT_EQ(three.XSamples.size(), direct.XSamples.size());
    EXPECT_EQ(three.XSamples.back().Intensity, direct.XSamples.back().Intensity);
}

} // namespace
} // namespace ondix
