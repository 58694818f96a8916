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

/// Linear sRGB of monochromatic light of unit power at a wavelength, desaturated towards white where it lies
/// outside the sRGB gamut (every spectral colour but a few does): as much white is added as lifts the most
/// negative channel to zero, which keeps the hue the eye sees instead of clipping each channel on its own.
/// Not normalised: its size follows the eye's sensitivity. Zero outside 380–780 nm.
ColourShares SpectralLinearRgb(double nanometres);

/// The colour a light of this wavelength is painted in with true colours: the hue of SpectralLinearRgb scaled
/// so that its brightest channel is 1 and then sRGB-encoded, so a light at full intensity reaches 255 in its
/// brightest channel. Zero (invisible, painted black) outside 380–780 nm.
ColourShares TrueColourOf(double nanometres);

/// The sRGB transfer function for a linear value 0..1.
double EncodeSrgb(double linear);

} // namespace ondix
