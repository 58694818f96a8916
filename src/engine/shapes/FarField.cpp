// The far-field amplitude of the shape model at one pair of spatial frequencies, from the pieces' exact
// transforms. With q = 2π f (radians per metre):
//   polygon   (i / |q|²) Σ over edges (q × e) e^{−i q·m} sinc(q·e / 2), e the edge, m its middle, taken in the
//             form Σ (q × e) (e^{−i q·m} sinc(q·e / 2) − 1), equal because the edges close; each term is then
//             small with q and nothing cancels near the centre, and an edge perpendicular to q needs no care
//   circle    π R² 2 J1(|q| R) / (|q| R)
//   strip     w sinc(qx w / 2) per metre of height
//   copies    sin(N q s / 2) / sin(q s / 2) along each axis, the sum of the copies' phases
//   beam      w0 √π e^{−q² w0² / 4} (band) or π w0² e^{−|q|² w0² / 4} (round), w0 half the beam's width
// each times e^{−i q·c} of its centre c; opaque pieces count negatively.

#include "engine/shapes/ShapeTransforms.h"

#include <cmath>
#include <numbers>

namespace ondix {

namespace {

using Complex = std::complex<double>;

/// e^{−iz}: the phase of a piece centred where q·c = z.
Complex phase(double z)
{
    return { std::cos(z), -std::sin(z) };
}

/// Σ over the mask's pixels of t e^{−i q·r}, times one pixel's transform.
Complex maskAmplitude(const ShapeMask &mask, double qx, double qy)
{
    if (mask.width <= 0 || mask.height <= 0
        || mask.transmission.size() != static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height))
        return {};
    const double side = mask.widthMetres / mask.width;
    std::vector<Complex> columnPhase(static_cast<std::size_t>(mask.width));
    for (int c = 0; c < mask.width; ++c)
        columnPhase[static_cast<std::size_t>(c)] = phase(qx * (c - 0.5 * (mask.width - 1)) * side);
    Complex sum;
    for (int r = 0; r < mask.height; ++r) {
        Complex row;
        const double *t = mask.transmission.data() + static_cast<std::size_t>(r) * mask.width;
        for (int c = 0; c < mask.width; ++c)
            row += t[c] * columnPhase[static_cast<std::size_t>(c)];
        sum += row * phase(qy * (0.5 * (mask.height - 1) - r) * side);
    }
    return sum * (side * side * Sinc(0.5 * qx * side) * Sinc(0.5 * qy * side));
}

Complex fieldAmplitude(const LitField &field, double qx, double qy)
{
    const double w0 = 0.5 * field.width;
    if (field.round)
        return std::numbers::pi * w0 * w0 * std::exp(-(qx * qx + qy * qy) * w0 * w0 * 0.25);
    return w0 * std::sqrt(std::numbers::pi) * std::exp(-qx * qx * w0 * w0 * 0.25);
}

} // namespace

double Sinc(double x)
{
    return std::abs(x) < 1.0e-4 ? 1.0 - x * x / 6.0 : std::sin(x) / x;
}

double SincMinusOne(double x)
{
    if (std::abs(x) >= 0.1)
        return std::sin(x) / x - 1.0;
    const double x2 = x * x;
    return x2 * (-1.0 / 6.0 + x2 * (1.0 / 120.0 + x2 * (-1.0 / 5040.0 + x2 / 362880.0)));
}

double GratingFactor(std::int32_t count, double step, double q)
{
    if (count <= 1)
        return count == 1 ? 1.0 : 0.0;
    const double beta = 0.5 * q * step;
    const double denominator = std::sin(beta);
    // At a principal maximum both sines vanish; their quotient tends to N cos(N β) / cos β, ±N.
    if (std::abs(denominator) < 1.0e-9)
        return count * std::cos(count * beta) / std::cos(beta);
    return std::sin(count * beta) / denominator;
}

double Airy(double u)
{
    return std::abs(u) < 1.0e-6 ? 1.0 - u * u / 8.0 : 2.0 * BesselJ1(u) / u;
}

double BesselJ1(double x)
{
    // The polynomial approximations of Abramowitz and Stegun 9.4.4 and 9.4.6 (errors below 1.3e-8 and 4e-8).
    const double ax = std::abs(x);
    if (ax <= 3.0) {
        const double y = (x / 3.0) * (x / 3.0);
        return x
            * (0.5
                + y
                    * (-0.56249985
                        + y
                            * (0.21093573
                                + y * (-0.03954289 + y * (0.00443319 + y * (-0.00031761 + y * 0.00001109))))));
    }
    const double z = 3.0 / ax;
    const double f = 0.79788456
        + z
            * (0.00000156
                + z * (0.01659667 + z * (0.00017105 + z * (-0.00249511 + z * (0.00113653 - z * 0.00020033)))));
    const double theta = ax - 2.35619449
        + z
            * (0.12499612
                + z * (0.00005650 + z * (-0.00637879 + z * (0.00074348 + z * (0.00079824 - z * 0.00029166)))));
    const double value = f * std::cos(theta) / std::sqrt(ax);
    return x < 0.0 ? -value : value;
}

double PolygonArea(const std::vector<std::array<double, 2>> &vertices)
{
    double twice = 0.0;
    for (std::size_t n = 0; n < vertices.size(); ++n) {
        const auto &a = vertices[n];
        const auto &b = vertices[(n + 1) % vertices.size()];
        twice += a[0] * b[1] - b[0] * a[1];
    }
    return 0.5 * twice;
}

Complex PolygonAmplitude(const std::vector<std::array<double, 2>> &vertices, double qx, double qy)
{
    const double area = PolygonArea(vertices);
    const double q2 = qx * qx + qy * qy;
    if (q2 == 0.0)
        return std::abs(area);
    Complex sum;
    for (std::size_t n = 0; n < vertices.size(); ++n) {
        const auto &a = vertices[n];
        const auto &b = vertices[(n + 1) % vertices.size()];
        const double ex = b[0] - a[0];
        const double ey = b[1] - a[1];
        const double z = qx * 0.5 * (a[0] + b[0]) + qy * 0.5 * (a[1] + b[1]);
        const double w = 0.5 * (qx * ex + qy * ey);
        const double s = Sinc(w);
        const double halfZ = std::sin(0.5 * z);
        // e^{−iz} sinc w − 1, its real part written without the cancellation of cos z sinc w − 1
        const Complex term(-2.0 * halfZ * halfZ * s + SincMinusOne(w), -std::sin(z) * s);
        sum += (qx * ey - qy * ex) * term;
    }
    // The edges taken clockwise give the outward normals' opposite.
    const Complex amplitude = Complex(0.0, 1.0) * sum / q2;
    return area < 0.0 ? -amplitude : amplitude;
}

Complex PieceAmplitude(const ShapePiece &piece, double qx, double qy)
{
    Complex form;
    switch (piece.kind) {
    case ShapePiece::Kind::Polygon:
        form = PolygonAmplitude(piece.vertices, qx, qy);
        break;
    case ShapePiece::Kind::Circle: {
        const double radius = 0.5 * piece.diameter;
        form = std::numbers::pi * radius * radius * Airy(std::hypot(qx, qy) * radius);
        break;
    }
    case ShapePiece::Kind::Strip:
        form = piece.width * Sinc(0.5 * qx * piece.width);
        qy = 0.0; // infinitely long in y: the amplitude per metre of height
        break;
    }
    const double copies = GratingFactor(piece.copiesX, piece.stepX, qx) * GratingFactor(piece.copiesY, piece.stepY, qy);
    const double sign = piece.opaque ? -piece.transmission : piece.transmission;
    return (sign * copies) * form * phase(qx * piece.x + qy * piece.y);
}

std::complex<double> FarFieldAmplitude(const ApertureShape &shape, double fx, double fy)
{
    const double qx = 2.0 * std::numbers::pi * fx;
    const double qy = 2.0 * std::numbers::pi * fy;
    Complex sum;
    for (const ShapePiece &piece : shape.pieces)
        sum += PieceAmplitude(piece, qx, qy);
    if (shape.field)
        sum += fieldAmplitude(*shape.field, qx, qy);
    if (shape.mask)
        sum += maskAmplitude(*shape.mask, qx, qy);
    return sum;
}

double OpenArea(const ApertureShape &shape)
{
    return FarFieldAmplitude(shape, 0.0, 0.0).real();
}

bool IsOneDimensional(const ApertureShape &shape)
{
    if (shape.mask || (shape.field && shape.field->round) || shape.pieces.empty())
        return false;
    for (const ShapePiece &piece : shape.pieces)
        if (piece.kind != ShapePiece::Kind::Strip)
            return false;
    return true;
}

ApertureShape ShapeOfMask(ShapeMask mask)
{
    ApertureShape shape;
    shape.mask = std::move(mask);
    return shape;
}

} // namespace ondix
