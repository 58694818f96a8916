#pragma once

// The exact transforms the far field of the shape model is built from; q in radians per metre.

#include "engine/shapes/ApertureShape.h"

#include <array>
#include <complex>
#include <cstdint>
#include <vector>

namespace ondix {

/// sin x / x, 1 at 0.
double Sinc(double x);
/// sin x / x − 1, accurate also where it is small.
double SincMinusOne(double x);
/// Σ e^{−i q s (n − (N − 1) / 2)} over N copies s apart, = sin(N q s / 2) / sin(q s / 2); 0 for N < 1.
double GratingFactor(std::int32_t count, double step, double q);
/// J1(x), to about 4e-8.
double BesselJ1(double x);
/// 2 J1(u) / u, 1 at 0.
double Airy(double u);
/// The signed area of a polygon: positive when its vertices run anticlockwise.
double PolygonArea(const std::vector<std::array<double, 2>> &vertices);
/// ∫ e^{−i q·r} dA over a polygon, r from the vertices' origin.
std::complex<double> PolygonAmplitude(const std::vector<std::array<double, 2>> &vertices, double qx, double qy);
/// A piece's amplitude with its copies, position, transmission and sign.
std::complex<double> PieceAmplitude(const ShapePiece &piece, double qx, double qy);

} // namespace ondix
