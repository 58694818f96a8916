// The theory marks drawn into the finished picture. Everything is whole pixels in the light's full colour,
// with a tiny built-in digit font, so the marked picture is the same on every machine, whatever fonts are
// installed.

#include "engine/MarksOverlay.h"

#include "engine/AidPixels.h"
#include "engine/ColourRendering.h"
#include "engine/PixelFont.h"
#include "frame/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ondix {
namespace {

constexpr int kLabelGap = 2; ///< designed pixels between a tick's end and its label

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

/// The two diagonals of the square of side 2 × half + 1 designed pixels whose centre block has its top-left
/// corner at (x, y).
void drawCross(PatternRaster &raster, int x, int y, int half, AidPixels pixels, Rgb colour)
{
    const int block = pixels.size;
    for (int step = -half; step <= half; ++step) {
        const int left = x + pixels.scaled(step);
        for (const int top : { y + pixels.scaled(step), y - pixels.scaled(step) })
            raster.fillRectangle(left, top, left + block, top + block, colour);
    }
}

int tickLength(const TheoryMark &mark)
{
    return mark.feature == MarkFeature::Dark ? kDarkTickLength : kMaximumTickLength;
}

/// A vertical tick at column x from the top and from the bottom edge, each labelled just inside its end.
void drawColumnTicks(PatternRaster &raster, const TheoryMark &mark, int x, AidPixels pixels, Rgb colour)
{
    const int length = pixels.scaled(tickLength(mark));
    const int height = raster.height();
    const int left = pixels.bandStart(x);
    const int right = left + pixels.size;
    raster.fillRectangle(left, 0, right, length, colour);
    raster.fillRectangle(left, height - length, right, height, colour);
    if (mark.feature == MarkFeature::Missing) {
        const int half = tickLength(mark) / 2;
        drawCross(raster, left, pixels.scaled(half), half, pixels, colour);
        drawCross(raster, left, height - pixels.scaled(1 + half), half, pixels, colour);
    }
    const int labelLeft = left - pixels.scaled(NumberWidth(mark.order) / 2);
    const int gap = pixels.scaled(kLabelGap);
    DrawNumber(raster, mark.order, labelLeft, length + gap, colour, pixels.size);
    DrawNumber(raster, mark.order, labelLeft, height - length - gap - pixels.scaled(kDigitHeight), colour, pixels.size);
}

/// A horizontal tick in row y from the left and from the right edge, each labelled just inside its end.
void drawRowTicks(PatternRaster &raster, const TheoryMark &mark, int y, AidPixels pixels, Rgb colour)
{
    const int length = pixels.scaled(tickLength(mark));
    const int width = raster.width();
    const int top = pixels.bandStart(y);
    const int bottom = top + pixels.size;
    raster.fillRectangle(0, top, length, bottom, colour);
    raster.fillRectangle(width - length, top, width, bottom, colour);
    if (mark.feature == MarkFeature::Missing) {
        const int half = tickLength(mark) / 2;
        drawCross(raster, pixels.scaled(half), top, half, pixels, colour);
        drawCross(raster, width - pixels.scaled(1 + half), top, half, pixels, colour);
    }
    const int labelTop = top - pixels.scaled(kDigitHeight / 2);
    const int gap = pixels.scaled(kLabelGap);
    DrawNumber(raster, mark.order, length + gap, labelTop, colour, pixels.size);
    DrawNumber(raster, mark.order, width - length - gap - pixels.scaled(NumberWidth(mark.order)), labelTop, colour,
        pixels.size);
}

/// The pixels whose distance from the centre lies within half a line width of the radius, and the label just
/// outside the ring at its upper right.
void drawRing(PatternRaster &raster, const TheoryMark &mark, int cx, int cy, AidPixels pixels, Rgb colour)
{
    const double halfWidth = 0.5 * pixels.size;
    // Only the ring's bounding square can hold such pixels.
    const int reach = static_cast<int>(std::ceil(mark.pixels + halfWidth));
    const int top = std::max(0, cy - reach), bottom = std::min(raster.height() - 1, cy + reach);
    const int left = std::max(0, cx - reach), right = std::min(raster.width() - 1, cx + reach);
    const double outer = mark.pixels + halfWidth;
    const double inner = mark.pixels - halfWidth;
    for (int y = top; y <= bottom; ++y) {
        // In this row the ring's pixels lie between these distances from the centre column; widened by a pixel
        // each way, so that the exact test below still decides every pixel, only far fewer are tried.
        const double dy = y - cy;
        const int farthest = static_cast<int>(std::ceil(std::sqrt(std::max(0.0, outer * outer - dy * dy)))) + 1;
        const int nearest
            = inner > std::abs(dy) ? static_cast<int>(std::floor(std::sqrt(inner * inner - dy * dy))) - 1 : 0;
        for (const int side : { -1, 1 })
            for (int distance = std::max(nearest, 0); distance <= farthest; ++distance) {
                const int x = cx + side * distance;
                if (x >= left && x <= right && std::abs(std::hypot(x - cx, y - cy) - mark.pixels) <= halfWidth)
                    raster.setPixel(x, y, colour);
            }
    }
    const int diagonal = static_cast<int>(Round(mark.pixels / std::numbers::sqrt2));
    const int gap = pixels.scaled(kLabelGap);
    DrawNumber(raster, mark.order, cx + diagonal + gap, cy - diagonal - gap - pixels.scaled(kDigitHeight), colour,
        pixels.size);
}

} // namespace

void DrawTheoryMarks(PatternRaster &raster, const std::vector<TheoryMark> &marks, int resolution)
{
    const AidPixels pixels { resolution };
    const int cx = CentreOf(raster.width());
    const int cy = CentreOf(raster.height());
    for (const TheoryMark &mark : marks) {
        const Rgb colour = colourOf(mark.light);
        const int offset = static_cast<int>(Round(mark.pixels));
        switch (mark.axis) {
        case MarkAxis::X:
            drawColumnTicks(raster, mark, cx - offset, pixels, colour);
            drawColumnTicks(raster, mark, cx + offset, pixels, colour);
            break;
        case MarkAxis::Y:
            drawRowTicks(raster, mark, cy - offset, pixels, colour);
            drawRowTicks(raster, mark, cy + offset, pixels, colour);
            break;
        case MarkAxis::Radial:
            drawRing(raster, mark, cx, cy, pixels, colour);
            break;
        }
    }
}

} // namespace ondix
