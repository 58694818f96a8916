#pragma once

#include <cstdint>
#include <vector>

namespace ondix {

/// A colour of the pattern raster: red, green and blue bytes.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

/// The picture the engine paints: width × height pixels of three bytes, x from the left edge, y from the
/// top edge downwards, black when created. Writes outside the raster are ignored and reads outside it
/// give black, so a dot that falls off the edge has no effect.
class PatternRaster {
public:
    PatternRaster(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(int x, int y) const
    {
        // One unsigned comparison per axis also rejects negative coordinates.
        return static_cast<unsigned>(x) < static_cast<unsigned>(m_width)
            && static_cast<unsigned>(y) < static_cast<unsigned>(m_height);
    }

    void setPixel(int x, int y, Rgb colour)
    {
        if (!contains(x, y))
            return;
        std::uint8_t *at = m_bytes.data() + offset(x, y);
        at[0] = colour.r;
        at[1] = colour.g;
        at[2] = colour.b;
    }

    Rgb pixel(int x, int y) const
    {
        if (!contains(x, y))
            return {};
        const std::uint8_t *at = m_bytes.data() + offset(x, y);
        return { at[0], at[1], at[2] };
    }

    /// The one-pixel vertical line at column x covering rows y0 .. y1 − 1 (the end point is not drawn).
    void drawVerticalLine(int x, int y0, int y1, Rgb colour);

    /// The pixels of columns x0 .. x1 − 1 in rows y0 .. y1 − 1, as far as they lie inside the raster.
    void fillRectangle(int x0, int y0, int x1, int y1, Rgb colour);

    /// The filled disc whose bounding square runs from (cx − r, cy − r) to (cx + r, cy + r): it covers
    /// pixel (x, y) exactly when (x + 0.5 − cx)² + (y + 0.5 − cy)² ≤ r².
    void fillDisc(int cx, int cy, int r, Rgb colour);

    /// The three bytes of each pixel of row y (0 ≤ y < height), left to right, for routines that write
    /// whole rows they have checked to lie inside.
    std::uint8_t *row(int y) { return m_bytes.data() + offset(0, y); }

    /// The pixels row by row, three bytes (red, green, blue) each, no padding.
    const std::vector<std::uint8_t> &bytes() const { return m_bytes; }

private:
    std::size_t offset(int x, int y) const
    {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 3;
    }

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace ondix
