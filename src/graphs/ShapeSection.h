#pragma once

#include "engine/shapes/ApertureShape.h"
#include "graphs/SectionCurves.h"

namespace ondix {

/// Whether the graph of `kind` is defined for an aperture of any shape: the intensity and the average colour
/// intensity are; the form and grating factors belong to arrays of equal apertures and are not.
bool IsGraphDefinedForShape(std::int32_t kind);

/// The section curves of an aperture of any shape through (SectionX, SectionY) of a width × height pattern
/// area, as ComputeSectionCurves gives them for a rectangle: each colour's intensity relative to the centre's
/// (ShapeRelativeIntensity at the colour's wavenumber), the centre intensity 1, along the row from the centre
/// to the right and along the column downwards; for a shape that is not its own mirror image also to the left
/// and upwards (XSamplesLeft, YSamplesUp), where the pattern differs from the mirror image of the other half.
SectionCurves ComputeShapeSectionCurves(
    const SimulationState &state, const ApertureShape &shape, int areaWidth, int areaHeight);

} // namespace ondix
