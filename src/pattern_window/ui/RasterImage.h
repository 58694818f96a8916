#pragma once

#include "engine/PatternRaster.h"

#include <QImage>

namespace ondix {

/// The pattern raster as a Qt image of the same size (32-bit RGB, pixel for pixel).
QImage ToImage(const PatternRaster &raster);

/// The image as a pattern raster of the same size (its red, green and blue, pixel for pixel).
PatternRaster ToRaster(const QImage &image);

} // namespace ondix
