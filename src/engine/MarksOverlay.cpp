// The theory marks drawn into the finished picture. Everything is whole pixels in the light's full colour, with
// the built-in digit font, so the marked picture is the same on every machine, whatever fonts are installed.

#include "engine/MarksOverlay.h"

#include "engine/ColourRendering.h"
#include "engine/PixelFont.h"
#include "frame/Rounding.h"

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
void addCross(AidSketch &sketch, int x, int y, int half, Rgb colour)
{
    const AidPixels pixels = sketch.pixels();
    const int block = pixels.size;
    for (int step = -half; step <= half; ++step) {
        const int left = x + pixels.scaled(step);
        for (const int top : { y + pixels.scaled(step), y - pixels.scaled(step) })
            sketch.addBox({ left, top, left + block, top + block }, colour);
    }
}

int tickLength(const TheoryMark &mark)
{
    return mark.feature == MarkFeature::Dark ? kDarkTickLength : kMaximumTickLength;
}

/// A label of the mark's order at an edge of the picture; lower orders get their places first.
void addOrder(AidSketch &sketch, const TheoryMark &mark, Rgb colour, const AidBox &place, Inward inward)
{
    sketch.addLabel(sketch.edgeLabel(mark.order, colour, mark.order, place, inward));
}

/// A vertical tick at column x from the top and from the bottom edge, each labelled just inside its end.
void addColumnTicks(AidSketch &sketch, const TheoryMark &mark, int x, Rgb colour)
{
    const AidPixels pixels = sketch.pixels();
    const int length = pixels.scaled(tickLength(mark));
    const int height = sketch.height();
    const int left = pixels.bandStart(x);
    const int right = left + pixels.size;
    sketch.addBox({ left, 0, right, length }, colour);
    sketch.addBox({ left, height - length, right, height }, colour);
    if (mark.feature == MarkFeature::Missing) {
        const int half = tickLength(mark) / 2;
        addCross(sketch, left, pixels.scaled(half), half, colour);
        addCross(sketch, left, height - pixels.scaled(1 + half), half, colour);
    }
    const int labelLeft = left - pixels.scaled(NumberWidth(mark.order) / 2);
    const int gap = pixels.scaled(kLabelGap);
    const AidBox top = sketch.labelBox(mark.order, labelLeft, length + gap);
    addOrder(sketch, mark, colour, top, Inward::Down);
    const AidBox bottom = top.moved(0, height - 2 * (length + gap) - top.height());
    addOrder(sketch, mark, colour, bottom, Inward::Up);
}

/// A horizontal tick in row y from the left and from the right edge, each labelled just inside its end.
void addRowTicks(AidSketch &sketch, const TheoryMark &mark, int y, Rgb colour)
{
    const AidPixels pixels = sketch.pixels();
    const int length = pixels.scaled(tickLength(mark));
    const int width = sketch.width();
    const int top = pixels.bandStart(y);
    const int bottom = top + pixels.size;
    sketch.addBox({ 0, top, length, bottom }, colour);
    sketch.addBox({ width - length, top, width, bottom }, colour);
    if (mark.feature == MarkFeature::Missing) {
        const int half = tickLength(mark) / 2;
        addCross(sketch, pixels.scaled(half), top, half, colour);
        addCross(sketch, width - pixels.scaled(1 + half), top, half, colour);
    }
    const int gap = pixels.scaled(kLabelGap);
    const AidBox left = sketch.labelBox(mark.order, length + gap, top - pixels.scaled(kDigitHeight / 2));
    addOrder(sketch, mark, colour, left, Inward::Right);
    const AidBox right = left.moved(width - 2 * (length + gap) - left.width(), 0);
    addOrder(sketch, mark, colour, right, Inward::Left);
}

/// The ring, labelled just outside it at its upper right, or at one of its other corners where that is taken.
void addRing(AidSketch &sketch, const TheoryMark &mark, int cx, int cy, Rgb colour)
{
    const AidPixels pixels = sketch.pixels();
    sketch.addRing(cx, cy, mark.pixels, colour);
    const int diagonal = static_cast<int>(Round(mark.pixels / std::numbers::sqrt2));
    const int gap = pixels.scaled(kLabelGap);
    const AidBox upperRight
        = sketch.labelBox(mark.order, cx + diagonal + gap, cy - diagonal - gap - pixels.scaled(kDigitHeight));
    const int across = 2 * (diagonal + gap) + upperRight.width();
    const int down = 2 * (diagonal + gap) + upperRight.height();
    sketch.addLabel({ mark.order, colour, mark.order,
        { upperRight, upperRight.moved(-across, 0), upperRight.moved(0, down), upperRight.moved(-across, down) },
        std::nullopt });
}

} // namespace

void SketchTheoryMarks(AidSketch &sketch, const std::vector<TheoryMark> &marks)
{
    const int cx = CentreOf(sketch.width());
    const int cy = CentreOf(sketch.height());
    for (const TheoryMark &mark : marks) {
        const Rgb colour = colourOf(mark.light);
        const int offset = static_cast<int>(Round(mark.pixels));
        switch (mark.axis) {
        case MarkAxis::X:
            for (const int x : EitherSide(cx, offset))
                addColumnTicks(sketch, mark, x, colour);
            break;
        case MarkAxis::Y:
            for (const int y : EitherSide(cy, offset))
                addRowTicks(sketch, mark, y, colour);
            break;
        case MarkAxis::Radial:
            addRing(sketch, mark, cx, cy, colour);
            break;
        }
    }
}

void DrawTheoryMarks(PatternRaster &raster, const std::vector<TheoryMark> &marks, int resolution)
{
    AidSketch sketch(raster.width(), raster.height(), resolution);
    SketchTheoryMarks(sketch, marks);
    sketch.paint(raster);
}

} // namespace ondix
