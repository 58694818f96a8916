#include "graphs/SectionCurves.h"

#include "frame/Rounding.h"

#include <cmath>
#include <numbers>

namespace ondix {
namespace {

/// Everything one computation reads from the state, converted once to double.
struct Optics {
    explicit Optics(const SimulationState &state)
        : dhor(state.dhor)
        , dver(state.dver)
        , Dhor(state.Dhor)
        , Dver(state.Dver)
        , radius(state.CircleRadius)
        , nhor(state.Nhor)
        , nver(state.Nver)
        , screenDistance(state.ScreenDistance)
        , pixelsPerMetre(state.PixelsPerMetre)
        , k { double(state.WavenumberRed), double(state.WavenumberGreen), double(state.WavenumberBlue) }
        , sectionX(state.SectionX)
        , sectionY(state.SectionY)
    {
    }

    /// Diffraction angle of a point n pixels from the centre on the plane ScreenDistance behind the apertures.
    double angle(int n) const
    {
        const double ratio = n / screenDistance;
        // Only a damaged pattern file brings a magnification of 0, and so no pixels per metre: every point
        // off the centre then lies at a right angle, the limit of the arctangent, without dividing by zero.
        if (pixelsPerMetre == 0.0)
            return n == 0 ? 0.0 : std::copysign(std::numbers::pi / 2, ratio);
        return std::atan(ratio / pixelsPerMetre);
    }

    double dhor, dver, Dhor, Dver, radius;
    int nhor, nver;
    double screenDistance, pixelsPerMetre;
    std::array<double, 3> k;
    int sectionX, sectionY;
};

/// Half the phase difference across a width w at wavenumber k, for a direction whose sine is sinTheta.
double HalfPhase(double k, double w, double sinTheta)
{
    return k * w * 0.5 * sinTheta;
}

/// Single-slit factor (sin α / α)², 1 at α = 0.
double SlitFactor(double alpha)
{
    if (alpha == 0.0)
        return 1.0;
    const double t = std::sin(alpha) / alpha;
    return t * t;
}

/// Amplitude of N equally spaced apertures, sin(Nβ) / sin β, N where sin β = 0.
double ArrayAmplitude(double beta, int n)
{
    const double sinBeta = std::sin(beta);
    if (sinBeta == 0.0)
        return n;
    return std::sin(n * beta) / sinBeta;
}

/// Array factor (sin(Nβ) / sin β)² / N², 1 where sin β = 0. No apertures (only a damaged pattern file can
/// bring N = 0) let no light through.
double ArrayFactor(double beta, int n)
{
    if (n == 0)
        return 0.0;
    const double sinBeta = std::sin(beta);
    if (sinBeta == 0.0)
        return 1.0;
    const double t = std::sin(n * beta) / sinBeta;
    return t * t / (double(n) * double(n));
}

/// Amplitude of one slit of half phase α across it times the array amplitude: sin α × R(β, N) / α.
double SlitArrayAmplitude(double alpha, double beta, int n)
{
    const double r = ArrayAmplitude(beta, n);
    if (alpha == 0.0)
        return r;
    return std::sin(alpha) * r / alpha;
}

double Square(double x)
{
    return x * x;
}

/// The X or Y line walk shared by the three kinds: distances 1 .. last, ending after the first sample at
/// kSectionAngleLimit or more. `sample(n, angle)` fills one sample and returns false where the line must
/// stop without it (the circle's table limit); then `walk` returns false too.
template <typename SampleFn>
bool WalkLine(const Optics &optics, int last, std::vector<SectionSample> &out, SampleFn sample)
{
    for (int n = 1; n <= last; ++n) {
        SectionSample s;
        s.distance = n;
        const double theta = optics.angle(n);
        if (!sample(s, n))
            return false;
        out.push_back(s);
        if (theta >= kSectionAngleLimit)
            break;
    }
    return true;
}

SectionCurves SlitSectionCurves(const Optics &o, SectionCurves curves)
{
    const double a = o.dhor * 5000;
    const double i0 = a * (double(o.nhor) * double(o.nhor));
    auto slitSample = [&](SectionSample &s, int i) {
        s.CentreIntensity.fill(i0);
        if (i == 0) {
            // On the axis every colour has the centre's intensity; the factors are at their limits.
            s.Intensity.fill(i0);
            s.FormFactor.fill(1.0);
            s.GratingFactor.fill(1.0);
            return true;
        }
        const double sinTheta = std::sin(o.angle(i));
        for (int c = 0; c < 3; ++c) {
            const double alpha = HalfPhase(o.k[c], o.dhor, sinTheta);
            const double beta = HalfPhase(o.k[c], o.Dhor, sinTheta);
            s.FormFactor[c] = SlitFactor(alpha);
            s.GratingFactor[c] = ArrayFactor(beta, o.nhor);
            s.Intensity[c] = Square(SlitArrayAmplitude(alpha, beta, o.nhor)) * a;
        }
        return true;
    };
    // The slit is infinitely long: every row of its pattern is the same, so SectionY plays no part.
    WalkLine(o, curves.centreX, curves.XSamples, slitSample);
    SectionSample single;
    single.distance = o.sectionX;
    slitSample(single, o.sectionX);
    curves.SlitSample = single;
    return curves;
}

SectionCurves RectangleSectionCurves(const Optics &o, SectionCurves curves)
{
    const double a = o.dhor * o.dver * 25000000;
    const double i0 = a * Square(double(o.nhor) * double(o.nver));
    auto sample = [&](SectionSample &s, int i, int j) {
        s.CentreIntensity.fill(i0);
        const double sinTheta = std::sin(o.angle(i));
        const double sinPhi = std::sin(o.angle(j));
        for (int c = 0; c < 3; ++c) {
            const double ax = HalfPhase(o.k[c], o.dhor, sinTheta);
            const double bx = HalfPhase(o.k[c], o.Dhor, sinTheta);
            const double ay = HalfPhase(o.k[c], o.dver, sinPhi);
            const double by = HalfPhase(o.k[c], o.Dver, sinPhi);
            if (i != 0 && j != 0) {
                s.FormFactor[c] = SlitFactor(ax) * SlitFactor(ay);
                s.GratingFactor[c] = ArrayFactor(bx, o.nhor) * ArrayFactor(by, o.nver);
                s.Intensity[c] = Square(SlitArrayAmplitude(ay, by, o.nver))
                    * (o.dver * 5000 * (Square(SlitArrayAmplitude(ax, bx, o.nhor)) * (o.dhor * 5000)));
            } else if (j == 0) {
                s.FormFactor[c] = SlitFactor(ax);
                s.GratingFactor[c] = ArrayFactor(bx, o.nhor);
                s.Intensity[c] = Square(SlitArrayAmplitude(ax, bx, o.nhor)) * a * (double(o.nver) * double(o.nver));
            } else {
                s.FormFactor[c] = SlitFactor(ay);
                s.GratingFactor[c] = ArrayFactor(by, o.nver);
                s.Intensity[c] = Square(SlitArrayAmplitude(ay, by, o.nver)) * a * (double(o.nhor) * double(o.nhor));
            }
        }
        return true;
    };
    WalkLine(o, curves.centreX - 1, curves.XSamples, [&](SectionSample &s, int i) { return sample(s, i, o.sectionY); });
    WalkLine(o, curves.centreY - 1, curves.YSamples, [&](SectionSample &s, int j) { return sample(s, o.sectionX, j); });
    return curves;
}

SectionCurves CircleSectionCurves(const Optics &o, const J1Tables &j1, bool fullRange, SectionCurves curves)
{
    const double a = std::numbers::pi * Square(o.radius * 5000);
    const double i0 = a * Square(double(o.nhor) * double(o.nver));
    auto sample = [&](SectionSample &s, int i, int j) {
        // The Airy factor depends on the distance from the centre only, taken in whole pixels.
        const auto r = static_cast<int>(Round(std::sqrt(double(i) * i + double(j) * j)));
        const double sinRadial = std::sin(o.angle(r));
        std::array<double, 3> f {};
        for (int c = 0; c < 3; ++c) {
            const double x = o.radius * o.k[c] * sinRadial;
            if (x > kJ1ArgumentLimit && !fullRange)
                return false;
            // 2 J1(x) / x tends to 1 on the axis (reached only by a radius of zero).
            f[c] = x == 0.0 ? 1.0 : 2 * (fullRange ? J1FullRange(j1, x) : J1Value(j1, x)) / x;
        }
        s.CentreIntensity.fill(i0);
        const double sinTheta = std::sin(o.angle(i));
        const double sinPhi = std::sin(o.angle(j));
        for (int c = 0; c < 3; ++c) {
            const double bx = HalfPhase(o.k[c], o.Dhor, sinTheta);
            const double by = HalfPhase(o.k[c], o.Dver, sinPhi);
            s.FormFactor[c] = f[c] * f[c];
            if (i != 0 && j != 0) {
                s.GratingFactor[c] = ArrayFactor(bx, o.nhor) * ArrayFactor(by, o.nver);
                const double sinBx = std::sin(bx);
                const double sinBy = std::sin(by);
                if (sinBx != 0.0 && sinBy != 0.0)
                    s.Intensity[c] = Square(f[c] * std::sin(o.nver * by) * (std::sin(o.nhor * bx) / sinBx) / sinBy) * a;
                else
                    s.Intensity[c] = Square(f[c] * ArrayAmplitude(bx, o.nhor) * ArrayAmplitude(by, o.nver)) * a;
            } else if (j == 0) {
                s.GratingFactor[c] = ArrayFactor(bx, o.nhor);
                s.Intensity[c] = Square(f[c] * ArrayAmplitude(bx, o.nhor)) * a * (double(o.nver) * double(o.nver));
            } else {
                s.GratingFactor[c] = ArrayFactor(by, o.nver);
                s.Intensity[c] = Square(f[c] * ArrayAmplitude(by, o.nver)) * a * (double(o.nhor) * double(o.nhor));
            }
        }
        return true;
    };
    // A stop of the X line at the table limit does not prevent the Y line.
    WalkLine(o, curves.centreX - 1, curves.XSamples, [&](SectionSample &s, int i) { return sample(s, i, o.sectionY); });
    curves.EndedAtTableLimit = !WalkLine(
        o, curves.centreY - 1, curves.YSamples, [&](SectionSample &s, int j) { return sample(s, o.sectionX, j); });
    return curves;
}

} // namespace

SectionCurves ComputeSectionCurves(
    const SimulationState &state, const J1Tables &j1, int areaWidth, int areaHeight, bool fullRange)
{
    SectionCurves curves;
    curves.apertureKind = state.ApertureKind;
    curves.centreX = static_cast<std::int32_t>(Round(areaWidth * 0.5));
    curves.centreY = static_cast<std::int32_t>(Round(areaHeight * 0.5));
    const Optics optics(state);
    switch (state.ApertureKind) {
    case kSlit:
        curves.computed = true;
        return SlitSectionCurves(optics, std::move(curves));
    case kCircle:
        curves.computed = true;
        return CircleSectionCurves(optics, j1, fullRange, std::move(curves));
    case kRectangle:
        curves.computed = true;
        return RectangleSectionCurves(optics, std::move(curves));
    default:
        return curves;
    }
}

std::array<double, 3> RelativeIntensityAt(const SimulationState &state, double x, double y)
{
    const Optics o(state);
    const auto sine = [&](double n) { return std::sin(std::atan(n / (o.screenDistance * o.pixelsPerMetre))); };
    const double sinTheta = sine(x), sinPhi = sine(y);
    std::array<double, 3> relative {};
    for (int c = 0; c < 3; ++c) {
        const double bx = HalfPhase(o.k[c], o.Dhor, sinTheta);
        const double by = HalfPhase(o.k[c], o.Dver, sinPhi);
        switch (state.ApertureKind) {
        case kSlit:
            relative[c] = SlitFactor(HalfPhase(o.k[c], o.dhor, sinTheta)) * ArrayFactor(bx, o.nhor);
            break;
        case kRectangle:
            relative[c] = SlitFactor(HalfPhase(o.k[c], o.dhor, sinTheta)) * SlitFactor(HalfPhase(o.k[c], o.dver, sinPhi))
                * ArrayFactor(bx, o.nhor) * ArrayFactor(by, o.nver);
            break;
        case kCircle: {
            const double u = o.k[c] * o.dhor * 0.5 * sine(std::hypot(x, y));
            const double airy = u == 0.0 ? 1.0 : 2 * std::cyl_bessel_j(1.0, u) / u;
            relative[c] = airy * airy * ArrayFactor(bx, o.nhor) * ArrayFactor(by, o.nver);
            break;
        }
        default:
            break;
        }
        if (!std::isfinite(relative[c]))
            relative[c] = 0.0;
    }
    return relative;
}

double GraphScaleFactor(const SimulationState &state)
{
    // Only 100 and 10 are ever set; anything else (an unset state) shows the full range.
    return state.GraphScalePercent > 0 ? 100.0 / state.GraphScalePercent : 1.0;
}

std::int32_t ColourPercent(const SimulationState &state, int c)
{
    return c == kRed ? state.RedPercent : c == kGreen ? state.GreenPercent : state.BluePercent;
}

std::int32_t ColourGraphSwitch(const SimulationState &state, int c)
{
    return c == kRed ? state.RedGraphOn : c == kGreen ? state.GreenGraphOn : state.BlueGraphOn;
}

std::span<const GraphCurve> CurvesOf(std::int32_t kind)
{
    static constexpr GraphCurve kColours[] = { GraphCurve::Red, GraphCurve::Green, GraphCurve::Blue };
    static constexpr GraphCurve kAverage[] = { GraphCurve::Average };
    switch (kind) {
    case kIntensityGraph:
    case kFormFactorGraph:
    case kGratingFactorGraph:
        return kColours;
    case kAverageGraph:
        return kAverage;
    default:
        return {};
    }
}

bool IsCurveDrawn(const SimulationState &state, const SectionSample &sample, std::int32_t kind, int c)
{
    switch (kind) {
    case kIntensityGraph:
        return ColourGraphSwitch(state, c) == 1 && sample.CentreIntensity[c] != 0.0;
    case kFormFactorGraph:
    case kGratingFactorGraph:
        return ColourGraphSwitch(state, c) == 1;
    case kAverageGraph:
        return sample.CentreIntensity[0] + sample.CentreIntensity[1] + sample.CentreIntensity[2] != 0.0;
    default:
        return false;
    }
}

double PlottedValue(const SimulationState &state, const SectionSample &sample, std::int32_t kind, int c)
{
    const double s = GraphScaleFactor(state);
    switch (kind) {
    case kIntensityGraph:
        return sample.Intensity[c] * s * ColourPercent(state, c) * 0.01 / sample.CentreIntensity[c];
    case kFormFactorGraph:
        return sample.FormFactor[c] * s;
    case kGratingFactorGraph:
        return sample.GratingFactor[c] * s;
    case kAverageGraph:
        return (sample.Intensity[0] * state.RedPercent * 0.01 + sample.Intensity[1] * state.GreenPercent * 0.01
                   + sample.Intensity[2] * state.BluePercent * 0.01)
            * s / (sample.CentreIntensity[0] + sample.CentreIntensity[1] + sample.CentreIntensity[2]);
    default:
        return 0.0;
    }
}

} // namespace ondix
