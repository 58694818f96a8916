/*
 * Builds section curves for an arbitrarily shaped aperture by sampling ShapeRelativeIntensity per
 * colour wavenumber along the row SectionY and the column SectionX, outwards from the pattern
 * centre. Results are tagged as a rectangle so the graph plotter draws them like rectangle curves.
 */
#include "graphs/ShapeSection.h"

#include "frame/Rounding.h"

#include <cmath>

namespace ondix {

bool IsGraphDefinedForShape(std::int32_t kind)
{
    return kind == kIntensityGraph || kind == kAverageGraph;
}

SectionCurves ComputeShapeSectionCurves(
    const SimulationState &state, const ApertureShape &shape, int areaWidth, int areaHeight)
{
    SectionCurves curves;
    curves.computed = true;
    curves.apertureKind = kRectangle;
    // A 400-pixel-wide area gives centreX 200, so the row loop below takes samples n = 1 to 199.
    curves.centreX = static_cast<std::int32_t>(Round(areaWidth * 0.5));
    curves.centreY = static_cast<std::int32_t>(Round(areaHeight * 0.5));
    const std::array<double, 3> k
        = { double(state.WavenumberRed), double(state.WavenumberGreen), double(state.WavenumberBlue) };
    const auto sample = [&](int distance, int dx, int dy) {
        SectionSample s;
        s.distance = distance;
        // ShapeRelativeIntensity is already relative to the centre, so I0 is 1 and the intensity
        // graph plots it directly.
        s.CentreIntensity.fill(1.0);
        for (std::size_t c = 0; c < k.size(); ++c)
            s.Intensity[c] = ShapeRelativeIntensity(state, shape, k[c], dx, dy);
        return s;
    };
    for (int n = 1; n < curves.centreX; ++n)
        curves.XSamples.push_back(sample(n, n, state.SectionY));
    for (int n = 1; n < curves.centreY; ++n)
        curves.YSamples.push_back(sample(n, state.SectionX, n));
    // Left and Up stay empty here, so the plotter draws each line's other side as a mirror image.
    if (shape.mirrorSymmetric)
        return curves;
    // The intensity is only symmetric through the centre: off the centre row and column the two halves of a
    // section differ, and each is worked out.
    for (int n = 1; n < curves.centreX; ++n)
        curves.XSamplesLeft.push_back(sample(-n, -n, state.SectionY));
    for (int n = 1; n < curves.centreY; ++n)
        curves.YSamplesUp.push_back(sample(-n, state.SectionX, -n));
    return curves;
}

} // namespace ondix
