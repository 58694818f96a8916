#pragma once

#include "engine/PatternRaster.h"

#include <QImage>

namespace ondix {

/// The pattern raster as a Qt image of the same size (32-bit RGB, pixel for pixel).
QImage ToImage(const PatternRaster &raster);

/// The image as a pattern raster of the same size (its red, green and blue, pixel for pixel).
PatternRaster ToRaster(const QImage &image);

/// The picture of the pattern window that holds a pattern of that size, as laid out: 337 × 297 at normal size,
/// 472 × 412 at big size, the pattern copied into its top left corner and black where the pattern does not
/// reach (its last column; at big size its last two columns, and the pattern's last four rows are cut off).
/// "Save" writes this picture.
QImage PatternWindowPicture(const PatternRaster &pattern, bool big);

} // namespace ondix
