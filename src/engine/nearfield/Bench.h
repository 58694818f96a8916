#pragma once

// The picture on the screen of a real bench: with a lens of focal length z, the far-field pattern at that
// scale; without one, the light that arrives at distance z, which is the far-field pattern only when the
// arrangement of apertures is small against the Fresnel zones there.

#include "engine/J1.h"
#include "engine/PatternRaster.h"
#include "engine/RandomSource.h"
#include "frame/Extensions.h"
#include "frame/SimulationState.h"

#include <string>
#include <vector>

namespace ondix {

/// Width W of the whole arrangement in metres, (N − 1) D + d, the larger of the two directions (a slit's
/// only across the slits; a circle's height is its diameter).
double ArrangementWidth(const SimulationState &state);

/// Fresnel number W² / (λ z) of the arrangement for light of wavenumber k (per metre) on a screen z metres
/// away: far field well below 1 (below about 0.4 the lens-free picture and the far-field one agree closely),
/// near field above.
double FresnelNumber(const SimulationState &state, double wavenumber, double distance);

/// Fresnel numbers at or above this make the lens-free picture differ visibly from the far-field one.
inline constexpr double kNearFieldFresnelNumber = 0.4;

/// "W²/λz = 5.5 (red), 8.8 (green), 11 (blue)": the Fresnel number of each lit colour, two significant
/// digits; "W²/λz: no light" when no colour is lit.
std::string FresnelNumberText(const SimulationState &state, double distance);

/// The plain sentence shown beside a lens-free picture whose screen is in the near field for some lit
/// colour; empty when the lens is in, or the screen is in the far field for every lit colour.
std::string NearFieldSentence(const SimulationState &state, const BenchSettings &bench);

/// Sets the screen distance the engine works with: the bench's distance (the designed 1 m when it is off).
void ApplyBench(SimulationState &state, const BenchSettings &bench);

/// Intensities of the lens-free picture for one light of wavenumber k, over the walk the designed routine of
/// the aperture kind makes, on the raster of the given size (the slit's cx + 1 columns as one row; a
/// quadrant of the rectangle and the circle, [j × columns + i]). They are scaled so that far from the
/// apertures they become the designed picture's intensities at the same distance (each colour's centre
/// normalised alike, as the design has it), and set `columns` and `rows`.
std::vector<double> BenchIntensities(
    const SimulationState &state, double wavenumber, double distance, int width, int height, int &columns, int &rows);

/// The part of the chosen light that the bench's picture really shows, the rest at its designed value. With
/// the lens all of it, but for what does not change this picture: the wavelengths while white light replaces
/// the three lights, and full range for any aperture but the circle. Without the lens only the wavelengths:
/// MakeBenchPattern paints the three lights as designed, at the wavelengths the state carries.
LightOptions AppliedLight(const SimulationState &state, const LightOptions &light, const BenchSettings &bench);

/// The picture the bench shows, on a raster handed over black: with the lens the engine (with the chosen
/// light) at the bench's distance, at 1 m the picture MakePattern gives, byte for byte; without it the
/// near-field picture of the three lights at the wavelengths the state carries, drawn as PHOTO or DOT the
/// same way as the designed one (the chosen light's colours, white light and brightness rule are not applied
/// to it). Applies the bench's distance to the state.
void MakeBenchPattern(SimulationState &state, PatternRaster &raster, RandomSource &random, const J1Tables &j1,
    const LightOptions &light, const BenchSettings &bench);

/// The bench's picture of a width × height area at a resolution (1 to 8), as MakePatternAtResolution makes
/// the designed one: a PHOTO picture, with the lens or without, is computed on the raster resolution times
/// wider and higher (the lens-free light sampled at the finer pixel pitch); a DOT picture keeps its grain and
/// is enlarged. At resolution 1 this is MakeBenchPattern on a black raster, byte for byte. Applies the
/// bench's distance to the state, which keeps its PixelsPerMetre and the width × height picture's geometry.
PatternRaster MakeBenchPatternAtResolution(SimulationState &state, int width, int height, int resolution,
    RandomSource &random, const J1Tables &j1, const LightOptions &light, const BenchSettings &bench);

} // namespace ondix
