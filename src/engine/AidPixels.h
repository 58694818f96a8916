#pragma once

namespace ondix {

/// The pixels of the teaching aids on a picture computed at a resolution. Every pixel of a designed tick, line,
/// cross or digit becomes a resolution × resolution block, so that the aids on a finer picture look like the
/// designed ones enlarged and stay as readable on a poster as on the screen. What an aid points at keeps its
/// place on the finer raster: a line one designed pixel wide becomes the band of `size` fine pixels around its
/// exact column or row there. At resolution 1 every aid is drawn as designed.
struct AidPixels {
    int size = 1; ///< fine pixels per designed pixel: the resolution

    /// A designed length or distance in fine pixels.
    int scaled(int designedPixels) const { return designedPixels * size; }

    /// The first fine column (or row) of the band of a line whose exact place on the finer raster is `at`.
    int bandStart(int at) const { return at - size / 2; }
};

} // namespace ondix
