#pragma once

// A bitmap mask for an aperture of any shape: a PNG or BMP picture in which white is open, black opaque and grey
// lets through that share of the light, laid over a chosen width of the aperture plane.

#include "engine/imaging/ImageFilter.h"
#include "engine/shapes/ApertureShape.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

namespace ondix {

/// The largest picture taken as a mask, in pixels along either side: the far field of a finer mask differs from
/// this one's only far beyond the picture's angles, and its sum would keep the window waiting.
inline constexpr int kLargestMaskSide = 2048;

/// The mask of a picture: each pixel's transmission is its luminance over 255 (white 1, black 0), the picture's
/// width covering widthMicrons of the aperture plane.
ShapeMask MaskOfImage(const QImage &image, double widthMicrons);

struct MaskRead {
    std::optional<ShapeMask> mask;
    std::uint32_t crc32 = 0; ///< of the file's bytes, by which a settings file names the mask
    QString error; ///< why there is no mask, in words
};

/// Reads a PNG or BMP mask from a plain file.
MaskRead ReadMaskFile(const QString &fileName, double widthMicrons);

struct FilterMaskRead {
    std::shared_ptr<const FilterMask> mask;
    std::uint32_t crc32 = 0; ///< of the file's bytes, by which a settings file names the filter's picture
    QString error; ///< why there is no mask, in words
};

/// Reads a filter for the focal plane from a PNG or BMP picture, pixel for pixel over a pattern of this scale:
/// white passes, black blocks, grey passes its share of the amplitude, as in an aperture's mask.
FilterMaskRead ReadFilterMaskFile(const QString &fileName, double pixelsPerMetre);

} // namespace ondix
