#pragma once

// Apertures of any shape: a small algebra of open and opaque pieces (polygons, circles, strips) on the aperture
// plane, with copies in regular arrays, an optional lit field for obstacles and an optional bitmap mask, and the
// Fraunhofer far field and picture of such an aperture.

#include "engine/PatternRaster.h"
#include "engine/RandomSource.h"
#include "engine/RowBlocks.h"
#include "frame/LightOptions.h"
#include "frame/SimulationState.h"

#include <array>
#include <complex>
#include <cstdint>
#include <optional>
#include <vector>

namespace ondix {

/// One piece of an aperture on the aperture plane; lengths in metres, x to the right and y upwards.
struct ShapePiece {
    enum class Kind {
        Polygon, ///< vertices relative to the centre (x, y), in order around the polygon (either way round)
        Circle, ///< of the diameter, centred at (x, y)
        Strip ///< infinitely long in y, of the width, centred at x
    };
    Kind kind = Kind::Polygon;
    /// An opaque piece takes its light away from the open pieces (or the lit field) it lies on.
    bool opaque = false;
    std::vector<std::array<double, 2>> vertices;
    double x = 0.0;
    double y = 0.0;
    double diameter = 0.0;
    double width = 0.0;
    /// The share of the light's amplitude the piece lets through (open) or takes away (opaque), 0..1.
    double transmission = 1.0;
    /// The piece repeated copiesX × copiesY times, centres stepX and stepY apart, the array centred at (x, y).
    std::int32_t copiesX = 1;
    std::int32_t copiesY = 1;
    double stepX = 0.0;
    double stepY = 0.0;
};

/// A bitmap on the aperture plane, centred on the optical axis; each pixel is a square of the mask's width over
/// its number of columns.
struct ShapeMask {
    int width = 0;
    int height = 0;
    std::vector<double> transmission; ///< row-major, 0 (black, opaque) .. 1 (white, open), row 0 on top
    double widthMetres = 0.0;
};

/// The light that falls on the aperture plane when an obstacle (a wire, a disc) stands in it: a laser beam of
/// Gaussian profile whose intensity falls to 1/e² at half the width from its axis, either a band across the plane
/// (infinitely long in y) or a round beam. A hard-edged field would add fringes of its own edges, as strong as the
/// obstacle's, all over the pattern; the beam's soft edge keeps its light near the centre, as in the experiment.
/// The beam is taken as uniform across the obstacle, which is small beside it.
struct LitField {
    bool round = false;
    double width = 0.0; ///< metres
};

struct ApertureShape {
    std::vector<ShapePiece> pieces;
    std::optional<ShapeMask> mask;
    std::optional<LitField> field;
    /// The shape is its own mirror image in x or in y. Then, the intensity being symmetric through the centre
    /// for any real transmission, it is mirror-symmetric in both axes and a quarter of the picture suffices.
    bool mirrorSymmetric = false;
};

/// The shape of a bitmap mask alone.
ApertureShape ShapeOfMask(ShapeMask mask);

/// ∫ t dA over the aperture, the amplitude at the pattern centre: square metres, or metres (per metre of height)
/// for a shape of strips alone.
double OpenArea(const ApertureShape &shape);

/// Only strips (and a band of light): a pattern of stripes like the designed slits', which depends on the
/// horizontal angle only.
bool IsOneDimensional(const ApertureShape &shape);

/// ∫ t e^{−2πi (fx x + fy y)} dA at the spatial frequencies fx, fy (per metre): the far-field amplitude, exact for
/// polygons, circles, strips, arrays of copies and the lit field, and the sum over the mask's square pixels.
/// A shape of strips alone gives the amplitude per metre of height, independent of fy.
std::complex<double> FarFieldAmplitude(const ApertureShape &shape, double fx, double fy);

/// The picture of a shape, as MakePattern draws the designed kinds: PHOTO or DOT by state.PatternKind (DOT with
/// the designed background noise and dot rule), the exposure time, the lights' percentages, the magnification,
/// normal or big by the raster's size and the chosen light (true colours, white light, physical brightness,
/// automatic exposure and further stops); Negative is done by the callers as for the designed kinds. Sets
/// PatternCentreX and PatternCentreY.
///
/// A pixel n columns and m rows from the centre sees the directions of the designed pixel geometry, sin θ and
/// sin φ of PixelAngle, so fx = sin θ / λ, and fy = −sin φ / λ for rows below the centre (y upwards on the
/// aperture plane). Brightness: a two-dimensional shape is as bright as the designed single rectangle of the
/// same open area A, centre intensity 25 000 000 A (so `rectangle:W,H` gives the designed rectangle's picture,
/// and `circle:D` the designed single circle's PHOTO rings, though centred on the pixel (cx, cy) where the
/// designed rings are centred on the corner between four pixels; the designed DOT circle and arrays of circles
/// are π times brighter than this rule); a shape of strips as the designed single slit of the same open width,
/// 5000 A. With physical brightness the centre is 0.25 (A / 1e-8 m²)² (500 nm / λ)², a strip's A
/// taken over 100 µm of its length, as for the designed kinds. Away from the centre each light's intensity is
/// its centre intensity times |F(f)|² / |F(0)|².
void MakeShapePattern(SimulationState &state, PatternRaster &raster, RandomSource &random, const ApertureShape &shape,
    const LightOptions &options, int threads = AllCores());

/// The factor by which the picture of a shape is exposed beyond its brightness rule, as ExposureFactor gives
/// it for the designed kinds: 2^exposureStops, and with the automatic exposure also 255 over the brightest
/// channel the picture reaches without it. A transmission between 0 and 1 is brightest at the pattern centre
/// in every light (|F(q)| ≤ ∫ t dA = F(0)), so that channel is the centre's, which the open area gives: the
/// lights' centre intensities by the shape's brightness rule, summed with their colours.
double ShapeExposureFactor(const SimulationState &state, const ApertureShape &shape, const LightOptions &options);

/// Relative intensity I / I(centre) of light of wavenumber k (per metre) at dx pixels right of and dy pixels
/// below the pattern centre, with the picture's pixel geometry (graphs, read-out, tests).
double ShapeRelativeIntensity(
    const SimulationState &state, const ApertureShape &shape, double wavenumber, double dx, double dy);

} // namespace ondix
