/*
 * Computes the graph curves for white light. The picture's wavelengths are taken three at a time,
 * and each group goes into the red, green and blue wavenumber slots of a copy of the state.
 * ComputeSectionCurves gives each group's curves, which are summed with every wavelength's channel
 * shares as weights. The sums are then clamped at zero, and the factors are divided by the share
 * totals.
 */
#include "graphs/MixtureCurves.h"

#include "engine/LightPattern.h"

#include <algorithm>

namespace ondix {
namespace {

/// The channel shares of up to three wavelengths computed together, one in each light's slot.
using SlotShares = std::array<ColourShares, 3>;

/// The wavenumber of each light's slot, in the order of kLights.
constexpr std::array<Real6 SimulationState::*, 3> kWavenumberSlots
    = { &SimulationState::WavenumberRed, &SimulationState::WavenumberGreen, &SimulationState::WavenumberBlue };

/// Sums one group's samples into the mixture's: sums of share × intensity and share × centre intensity, and
/// share-weighted sums of the factors (divided by the shares' sums at the end).
void addGroup(SectionSample &sum, const SectionSample &part, const SlotShares &shares)
{
    for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t slot = 0; slot < 3; ++slot) {
            // Slots left empty in a last, partial group keep zero shares, so their samples add
            // nothing.
            const double share = shares[slot][c];
            sum.Intensity[c] += share * part.Intensity[slot];
            sum.CentreIntensity[c] += share * part.CentreIntensity[slot];
            sum.FormFactor[c] += share * part.FormFactor[slot];
            sum.GratingFactor[c] += share * part.GratingFactor[slot];
        }
}

void finish(SectionSample &sample, const ColourShares &shareSums)
{
    for (std::size_t c = 0; c < 3; ++c) {
        sample.Intensity[c] = std::max(0.0, sample.Intensity[c]);
        // Intensity stays a plain weighted sum because PlottedValue divides it by CentreIntensity,
        // which is weighted the same way; the factors need the division to become weighted
        // averages.
        sample.FormFactor[c] = std::max(0.0, sample.FormFactor[c] / shareSums[c]);
        sample.GratingFactor[c] = std::max(0.0, sample.GratingFactor[c] / shareSums[c]);
    }
}

void addSamples(std::vector<SectionSample> &sum, const std::vector<SectionSample> &part, const SlotShares &shares)
{
    // Only distances present in both lines survive: a sum of 120 samples meeting a part of 95
    // keeps 95.
    sum.resize(std::min(sum.size(), part.size()));
    for (std::size_t i = 0; i < sum.size(); ++i)
        addGroup(sum[i], part[i], shares);
}

/// Empty samples at the distances of the first group's lines, to be summed into.
SectionCurves zeroed(SectionCurves curves)
{
    // Only the distances of the first group are kept; every value starts at zero.
    for (std::vector<SectionSample> *line : { &curves.XSamples, &curves.YSamples })
        for (SectionSample &sample : *line)
            sample = SectionSample { sample.distance };
    if (curves.SlitSample)
        *curves.SlitSample = SectionSample { curves.SlitSample->distance };
    return curves;
}

SectionCurves whiteLightCurves(const SimulationState &state, const J1Tables &j1, int areaWidth, int areaHeight,
    const LightOptions &light, bool fullRange)
{
    const std::vector<PictureLight> lights = PictureLights(state, light);
    SectionCurves mixture;
    ColourShares shareSums {};
    // Seven wavelengths, for example, form groups starting at 0, 3 and 6, and the last group fills
    // slot 0 only.
    for (std::size_t first = 0; first < lights.size(); first += 3) {
        // A copy of the state, so that every other setting stays as the user set it; only the
        // wavenumbers are replaced.
        SimulationState group = state;
        SlotShares shares {};
        for (std::size_t slot = 0; slot < 3 && first + slot < lights.size(); ++slot) {
            const PictureLight &wavelength = lights[first + slot];
            group.*kWavenumberSlots[slot] = wavelength.wavenumber;
            shares[slot] = wavelength.colour;
            for (std::size_t c = 0; c < 3; ++c)
                shareSums[c] += wavelength.colour[c];
        }
        const SectionCurves part = ComputeSectionCurves(group, j1, areaWidth, areaHeight, fullRange);
        // An aperture kind without curves gives its uncomputed curves back unchanged.
        if (!part.computed)
            return part;
        // The first group decides the starting distances and whether a slit sample exists.
        if (first == 0)
            mixture = zeroed(part);
        addSamples(mixture.XSamples, part.XSamples, shares);
        addSamples(mixture.YSamples, part.YSamples, shares);
        if (mixture.SlitSample && part.SlitSample)
            addGroup(*mixture.SlitSample, *part.SlitSample, shares);
        // Any group that stopped at the circle's table limit marks the whole mixture.
        mixture.EndedAtTableLimit = mixture.EndedAtTableLimit || part.EndedAtTableLimit;
    }
    for (std::vector<SectionSample> *line : { &mixture.XSamples, &mixture.YSamples })
        for (SectionSample &sample : *line)
            finish(sample, shareSums);
    if (mixture.SlitSample)
        finish(*mixture.SlitSample, shareSums);
    return mixture;
}

} // namespace

SectionCurves ComputeShownSectionCurves(const SimulationState &state, const J1Tables &j1, int areaWidth,
    int areaHeight, const LightOptions &light, bool fullRange)
{
    if (!light.whiteLight)
        return ComputeSectionCurves(state, j1, areaWidth, areaHeight, fullRange);
    return whiteLightCurves(state, j1, areaWidth, areaHeight, light, fullRange);
}

SimulationState GraphStateOf(const SimulationState &state, const LightOptions &light)
{
    SimulationState graphs = state;
    // The colour graph switches are left as they are; only the percentages change.
    if (light.whiteLight)
        for (Light colour : kLights)
            PercentField(graphs, colour) = light.whiteLightPercent;
    return graphs;
}

} // namespace ondix
