#pragma once

#include "engine/J1.h"
#include "engine/TrueColour.h"
#include "frame/LightOptions.h"
#include "frame/SimulationState.h"

#include <vector>

namespace ondix {

/// One light of a picture made with chosen light: its wavenumber, its weight (the percentage it enters
/// with) and the shares of the picture's red, green and blue channels it lights.
struct PictureLight {
    double wavenumber = 0.0; ///< 2π / λ per metre
    double weight = 0.0; ///< percent
    ColourShares colour {}; ///< linear channel shares
};

/// The wavelengths of the white light: 380 to 780 nm in steps of 5 nm, equal power per nanometre.
inline constexpr int kWhiteLightFirstNm = 380;
inline constexpr int kWhiteLightLastNm = 780;
inline constexpr int kWhiteLightStepNm = 5;

/// The lights of a picture: the state's three lights with their percentages, each painted as a pure primary
/// or, with true colours, in the linear colour of its wavelength at equal power (EqualPowerColour: its
/// luminance follows the eye's sensitivity V(λ), black when invisible); or, with white light, the 81
/// wavelengths of the spectrum, each in the linear colour of its wavelength, scaled together so that the whole
/// spectrum lights its brightest channel fully. The colours are summed before they are brought into the gamut.
std::vector<PictureLight> PictureLights(const SimulationState &state, const LightOptions &options);

/// The intensity at the pattern centre of light of wavenumber k. Designed: the slit's 5000 dhor Nhor², the
/// rectangle's 25 000 000 dhor dver (Nhor Nver)², the single circle's PHOTO rings π R² 25 000 000 and an array
/// of circles (or a DOT circle) π² R² 25 000 000 (Nhor Nver)². With physical brightness every kind follows
/// one rule, 0.25 × (N A / 1e-8 m²)² × (500 nm / λ)², N the number of apertures and A the area of one (a
/// slit counts as a strip 100 µm long), so a 100 µm square at 500 nm has the designed square's 0.25.
double CentreIntensity(const SimulationState &state, const LightOptions &options, double wavenumber);

/// The factor by which a width × height picture of chosen light is exposed beyond the designed rule (intensity
/// × percentage × exposure time): 2^exposureStops, and with the automatic exposure also 255 over the
/// brightest channel that the picture reaches without it, so that its brightest pixel is just full. A picture
/// with nothing lit keeps 2^exposureStops.
double ExposureFactor(
    const SimulationState &state, int width, int height, const J1Tables &j1, const LightOptions &options);

} // namespace ondix
