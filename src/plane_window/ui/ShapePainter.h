#pragma once

// An aperture of any shape painted to scale: the lit field, the open pieces in the colour of the light (grey
// ones and mask pixels darker in proportion), the opaque ones black, on the black screen.

#include "engine/shapes/ApertureShape.h"

#include <QColor>
#include <QPointF>

class QPainter;

namespace ondix {

/// Paints the shape with its centre (the optical axis) at `centre`, `pixelsPerMetre` pixels to the metre, y
/// upwards on the aperture plane and downwards in the picture. The painter's picture is not cleared.
void PaintApertureShape(
    QPainter &painter, const ApertureShape &shape, QPointF centre, double pixelsPerMetre, const QColor &light);

} // namespace ondix
