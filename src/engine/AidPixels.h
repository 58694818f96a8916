#pragma once

#include <vector>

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

/// The places `offset` pixels before and after a centre, once each: the centre alone for an offset of 0.
inline std::vector<int> EitherSide(int centre, int offset)
{
    return offset == 0 ? std::vector<int> { centre } : std::vector<int> { centre - offset, centre + offset };
}

/// A rectangle of pixels: columns left .. right − 1, rows top .. bottom − 1.
struct AidBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    /// The box with `by` more pixels on every side.
    AidBox grown(int by) const { return { left - by, top - by, right + by, bottom + by }; }
    AidBox moved(int dx, int dy) const { return { left + dx, top + dy, right + dx, bottom + dy }; }
    bool overlaps(const AidBox &other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool contains(const AidBox &other) const
    {
        return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
    }
    friend bool operator==(const AidBox &, const AidBox &) = default;
};

} // namespace ondix
