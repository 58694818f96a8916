#pragma once

#include "engine/PatternRaster.h"

#include <QImage>

namespace ondix {

/// The pattern raster as a Qt image of the same size (32-bit RGB, pixel for pixel).
QImage ToImage(const PatternRaster &raster);

} // namespace ondix
