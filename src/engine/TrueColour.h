#pragma once

#include <array>

namespace ondix {

/// Red, green and blue shares of a colour, as reals.
using ColourShares = std::array<double, 3>;

/// The CIE 1931 2° colour-matching functions x̄, ȳ, z̄ at a wavelength in nanometres: the published table at
/// 5 nm steps from 380 to 780 nm, linearly interpolated between its knots; zero outside it.
ColourShares ColourMatching(double nanometres);

/// Whether the eye sees light of this wavelength at all: the colour-matching table covers 380 to 780 nm.
bool IsVisibleWavelength(double nanometres);

/// Linear sRGB of monochromatic light of unit power at a wavelength: the colour-matching functions through the
/// sRGB matrix, so that the light of several wavelengths adds up channel by channel as light does. A channel is
/// negative where the colour lies outside the sRGB gamut (every spectral colour but a few does); IntoGamut maps
/// a sum once it is complete. Its luminance is ȳ, the eye's sensitivity V(λ). Zero outside 380–780 nm.
ColourShares SpectralLinearRgb(double nanometres);

/// The relative luminance Y of a linear sRGB colour.
double Luminance(const ColourShares &linear);

/// A linear sRGB colour that a screen can show: where a channel is negative the colour is moved towards the
/// grey of its own luminance, just far enough to lift that channel to zero. This keeps the luminance and the
/// hue the eye sees (the chromaticity moves straight towards the white point) instead of clipping each channel
/// on its own. A colour inside the gamut stays as it is; one without luminance becomes black.
ColourShares IntoGamut(const ColourShares &linear);

/// The linear colour a light of this wavelength is painted in with true colours, at equal power (the same
/// number of watts at every wavelength): SpectralLinearRgb divided by the largest channel any visible
/// wavelength reaches once in the gamut, so that the brightest light (near 555 nm) at full intensity reaches
/// 1 and every other wavelength is as much darker as the eye's sensitivity V(λ) says. Not yet in the gamut:
/// it is meant to be summed first.
ColourShares EqualPowerColour(double nanometres);

/// The hue a light of this wavelength is painted in, at full brightness: IntoGamut of SpectralLinearRgb scaled
/// so that its brightest channel is 1 and then sRGB-encoded. Zero (invisible, painted black) outside 380–780 nm.
ColourShares TrueColourOf(double nanometres);

/// The sRGB transfer function for a linear value 0..1.
double EncodeSrgb(double linear);

} // namespace ondix
