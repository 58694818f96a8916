#pragma once

#include "engine/J1.h"
#include "frame/LightOptions.h"
#include "frame/SimulationState.h"
#include "graphs/SectionCurves.h"

namespace ondix {

/// The section curves of what the picture shows. With white light these are the red, green and blue channels of
/// the mixture of its wavelengths, each wavelength weighted by its share of the channel as the picture adds them
/// (linear values before the picture's gamut mapping, held at 0 where a spectral colour's share would take a
/// channel below it): the intensity of a channel relative to the channel's centre, and the form and grating
/// factors averaged over the wavelengths with the same weights. A line ends where the shortest of its
/// wavelengths' lines ends. Otherwise the curves of the three lights (ComputeSectionCurves).
SectionCurves ComputeShownSectionCurves(const SimulationState &state, const J1Tables &j1, int areaWidth,
    int areaHeight, const LightOptions &light, bool fullRange);

/// The state the shown curves are plotted with: with white light every colour enters with the white light's
/// percentage (the three lights' percentages do not light its picture); otherwise the state itself.
SimulationState GraphStateOf(const SimulationState &state, const LightOptions &light);

} // namespace ondix
