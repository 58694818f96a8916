// The theory marks drawn into the finished picture. Everything is whole pixels in the light's full colour,
// with a tiny built-in digit font, so the marked picture is the same on every machine, whatever fonts are
// installed.

#include "engine/MarksOverlay.h"

#include "engine/ColourRendering.h"
#include "engine/PixelFont.h"
#include "frame/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ondix {
namespace {

constexpr int kLabelGap = 2; ///< pixels between a tick's end and its label

Rgb colourOf(Light light)
{
    switch (light) {
    case Light::Red:
        return { 255, 0, 0 };
    case Light::Green:
        return { 0, 255, 0 };
    case Light::Blue:
        return { 0, 0, 255 };
    }
    return {};
}

/// The two diagonals of the square of side 2 × half + 1 around (x, y).
void drawCross(PatternRaster &raster, int x, int y, int half, Rgb colour)
{
    for (int step = -half; step <= half; ++step) {
        raster.setPixel(x + step, y + step, colour);
        raster.setPixel(x + step, y - step, colour);
    }
}

int tickLength(const TheoryMark &mark)
{
    return mark.feature == MarkFeature::Dark ? kDarkTickLength : kMaximumTickLength;
}

/// A vertical tick at column x from the top and from the bottom edge, each labelled just inside its end.
void drawColumnTicks(PatternRaster &raster, const TheoryMark &mark, int x, Rgb colour)
{
    const int length = tickLength(mark);
    const int height = raster.height();
    raster.drawVerticalLine(x, 0, length, colour);
    raster.drawVerticalLine(x, height - length, height, colour);
    if (mark.feature == MarkFeature::Missing) {
        drawCross(raster, x, length / 2, length / 2, colour);
        drawCross(raster, x, height - 1 - length / 2, length / 2, colour);
    }
    const int left = x - NumberWidth(mark.order) / 2;
    DrawNumber(raster, mark.order, left, length + kLabelGap, colour);
    DrawNumber(raster, mark.order, left, height - length - kLabelGap - kDigitHeight, colour);
}

void drawRow(PatternRaster &raster, int y, int x0, int x1, Rgb colour)
{
    for (int x = x0; x < x1; ++x)
        raster.setPixel(x, y, colour);
}

/// A horizontal tick in row y from the left and from the right edge, each labelled just inside its end.
void drawRowTicks(PatternRaster &raster, const TheoryMark &mark, int y, Rgb colour)
{
    const int length = tickLength(mark);
    const int width = raster.width();
    drawRow(raster, y, 0, length, colour);
    drawRow(raster, y, width - length, width, colour);
    if (mark.feature == MarkFeature::Missing) {
        drawCross(raster, length / 2, y, length / 2, colour);
        drawCross(raster, width - 1 - length / 2, y, length / 2, colour);
    }
    const int top = y - kDigitHeight / 2;
    DrawNumber(raster, mark.order, length + kLabelGap, top, colour);
    DrawNumber(raster, mark.order, width - length - kLabelGap - NumberWidth(mark.order), top, colour);
}

/// The pixels whose distance from the centre lies within half a pixel of the radius, and the label just
/// outside the ring at its upper right.
void drawRing(PatternRaster &raster, const TheoryMark &mark, int cx, int cy, Rgb colour)
{
    // Only the ring's bounding square can hold such pixels.
    const int reach = static_cast<int>(std::ceil(mark.pixels + 0.5));
    const int top = std::max(0, cy - reach), bottom = std::min(raster.height() - 1, cy + reach);
    const int left = std::max(0, cx - reach), right = std::min(raster.width() - 1, cx + reach);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (std::abs(std::hypot(x - cx, y - cy) - mark.pixels) <= 0.5)
                raster.setPixel(x, y, colour);
    const int diagonal = static_cast<int>(Round(mark.pixels / std::numbers::sqrt2));
    DrawNumber(raster, mark.order, cx + diagonal + kLabelGap, cy - diagonal - kLabelGap - kDigitHeight, colour);
}

} // namespace

void DrawTheoryMarks(PatternRaster &raster, const std::vector<TheoryMark> &marks)
{
    const int cx = CentreOf(raster.width());
    const int cy = CentreOf(raster.height());
    for (const TheoryMark &mark : marks) {
        const Rgb colour = colourOf(mark.light);
        const int offset = static_cast<int>(Round(mark.pixels));
        switch (mark.axis) {
        case MarkAxis::X:
            drawColumnTicks(raster, mark, cx - offset, colour);
            drawColumnTicks(raster, mark, cx + offset, colour);
            break;
        case MarkAxis::Y:
            drawRowTicks(raster, mark, cy - offset, colour);
            drawRowTicks(raster, mark, cy + offset, colour);
            break;
        case MarkAxis::Radial:
            drawRing(raster, mark, cx, cy, colour);
            break;
        }
    }
}

} // namespace ondix
