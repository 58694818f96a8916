#include "pattern_window/ui/GraphMarks.h"

#include "engine/ColourRendering.h"
#include "engine/PixelFont.h"
#include "engine/TheoryMarks.h"
#include "frame/Rounding.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ondix {
namespace {

constexpr int kLabelGap = 2; ///< pixels between a line and its label, and between the graph's edge and a label
constexpr int kLabelSpacing = 2 * kFontPixel; ///< pixels between two labels, so that they never read as one number
constexpr int kLabelFallbacks = 3; ///< places further along its line that a label can take when its own is taken
constexpr int kCrossHalf = 3; ///< pixels from a missing order's cross's centre to its corners
constexpr int kCrossInset = 16; ///< pixels from the near edge to a missing order's cross

QRgb graphColourOf(Light light)
{
    switch (light) {
    case Light::Red:
        return graph_colours::kRed;
    case Light::Green:
        return graph_colours::kGreen;
    case Light::Blue:
        break;
    }
    return graph_colours::kBlue;
}

Rgb rgbOf(QRgb colour)
{
    return { std::uint8_t(qRed(colour)), std::uint8_t(qGreen(colour)), std::uint8_t(qBlue(colour)) };
}

Qt::PenStyle penStyleOf(MarkFeature feature)
{
    return feature == MarkFeature::Dark ? Qt::DotLine : feature == MarkFeature::Bright ? Qt::SolidLine : Qt::DashLine;
}

/// Where a mark crosses a graph's section line, as distances from the centre along it: an x mark crosses the
/// X graph at its own distance, a ring crosses where it meets the line `across` pixels off the centre.
std::optional<double> crossingOf(const TheoryMark &mark, MarkAxis graphAxis, int across)
{
    if (mark.axis == graphAxis)
        return mark.pixels;
    if (mark.axis != MarkAxis::Radial || mark.pixels <= std::abs(across))
        return std::nullopt;
    return std::sqrt(mark.pixels * mark.pixels - double(across) * across);
}

/// One line of a mark across a graph: at a column of the X graph or a row of the Y graph.
struct MarkLine {
    TheoryMark mark;
    int at;
};

std::vector<MarkLine> markLines(const SimulationState &state, GraphAxis axis)
{
    const bool xGraph = axis == GraphAxis::X;
    const int centre = CentreOf(xGraph ? state.NormalPatternWidth : state.NormalPatternHeight);
    const MarkAxis markAxis = xGraph ? MarkAxis::X : MarkAxis::Y;
    const int across = xGraph ? state.SectionY : state.SectionX;
    std::vector<MarkLine> lines;
    for (const TheoryMark &mark : ListTheoryMarks(state, state.NormalPatternWidth, state.NormalPatternHeight)) {
        if (const std::optional<double> crossing = crossingOf(mark, markAxis, across)) {
            for (const int at : EitherSide(centre, static_cast<int>(Round(*crossing))))
                lines.push_back({ mark, at });
        }
    }
    return lines;
}

/// The centre of a missing order's cross on its line, near the edge next to the pattern.
QPoint crossCentre(const MarkLine &line, GraphAxis axis, QSize graphSize)
{
    return axis == GraphAxis::X ? QPoint(line.at, kCrossInset) : QPoint(graphSize.width() - kCrossInset, line.at);
}

/// Beside the line at the edge next to the pattern (the X graph's top, the Y graph's right), on either side of it,
/// then the same further along the line.
std::vector<AidBox> labelPlaces(const MarkLine &line, GraphAxis axis, QSize graphSize)
{
    const int width = NumberWidth(line.mark.order);
    std::vector<AidBox> places;
    for (int k = 0; k <= kLabelFallbacks; ++k) {
        if (axis == GraphAxis::X) {
            const int top = kLabelGap + k * (kDigitHeight + kLabelSpacing);
            for (const int left : { line.at + 1 + kLabelGap, line.at - kLabelGap - width })
                places.push_back({ left, top, left + width, top + kDigitHeight });
        } else {
            const int left = graphSize.width() - kLabelGap - width - k * (width + kLabelSpacing);
            for (const int top : { line.at - kLabelGap - kDigitHeight, line.at + 1 + kLabelGap })
                places.push_back({ left, top, left + width, top + kDigitHeight });
        }
    }
    return places;
}

void drawCross(QPainter &painter, QPoint centre)
{
    painter.save();
    painter.setPen(QPen(painter.pen().color(), 1));
    painter.drawLine(centre + QPoint(-kCrossHalf, -kCrossHalf), centre + QPoint(kCrossHalf, kCrossHalf));
    painter.drawLine(centre + QPoint(-kCrossHalf, kCrossHalf), centre + QPoint(kCrossHalf, -kCrossHalf));
    painter.restore();
}

/// The label's digits in fine pixels, each block widened by `widening` logical pixels.
void fillLabel(QPainter &painter, const PlacedLabel &label, int resolution, int widening, Rgb colour)
{
    const int left = label.box.left * resolution, top = label.box.top * resolution;
    for (const AidBox &block : NumberBlocks(label.number, left, top, resolution)) {
        const AidBox wide = block.grown(widening * resolution);
        painter.fillRect(QRect(wide.left, wide.top, wide.width(), wide.height()), QColor(colour.r, colour.g, colour.b));
    }
}

} // namespace

std::vector<PlacedLabel> GraphMarkLabels(
    const SimulationState &state, GraphAxis axis, QSize graphSize, const QRect &keepClear)
{
    std::vector<MarkLine> lines = markLines(state, axis);
    LabelBoard board({ 0, 0, graphSize.width(), graphSize.height() }, kLabelSpacing, 1);
    if (!keepClear.isEmpty())
        board.reserve({ keepClear.left(), keepClear.top(), keepClear.right() + 1, keepClear.bottom() + 1 });
    for (const MarkLine &line : lines)
        if (line.mark.feature == MarkFeature::Missing) {
            const QPoint centre = crossCentre(line, axis, graphSize);
            board.reserve({ centre.x() - kCrossHalf, centre.y() - kCrossHalf, centre.x() + kCrossHalf + 1,
                centre.y() + kCrossHalf + 1 });
        }
    std::stable_sort(
        lines.begin(), lines.end(), [](const MarkLine &a, const MarkLine &b) { return a.mark.order < b.mark.order; });
    std::vector<PlacedLabel> placed;
    for (const MarkLine &line : lines)
        if (const std::optional<AidBox> box = board.place(labelPlaces(line, axis, graphSize)))
            placed.push_back({ line.mark.order, rgbOf(graphColourOf(line.mark.light)), *box });
    return placed;
}

QImage GraphWithTheoryMarks(
    const QImage &graph, const SimulationState &state, GraphAxis axis, int resolution, const QRect &keepClear)
{
    const bool xGraph = axis == GraphAxis::X;
    QImage shown = graph.copy();
    const QSize size = shown.size() / resolution;
    QPainter painter(&shown);
    // Drawn in the graph's own (logical) pixels; at a finer resolution the painter scales them, and a line of
    // one logical pixel is moved half a pixel so that it covers the pixel it names instead of straddling it.
    if (resolution > 1) {
        painter.scale(resolution, resolution);
        painter.translate(0.5, 0.5);
    }
    for (const MarkLine &line : markLines(state, axis)) {
        painter.setPen(QPen(QColor::fromRgb(graphColourOf(line.mark.light)), 1, penStyleOf(line.mark.feature)));
        if (xGraph)
            painter.drawLine(line.at, 0, line.at, size.height() - 1);
        else
            painter.drawLine(0, line.at, size.width() - 1, line.at);
        if (line.mark.feature == MarkFeature::Missing)
            drawCross(painter, crossCentre(line, axis, size));
    }
    // The labels in fine pixels, on a rim of the graph's ground so that curves and grid lines do not cut into them.
    painter.resetTransform();
    const std::vector<PlacedLabel> labels = GraphMarkLabels(state, axis, size, keepClear);
    for (const PlacedLabel &label : labels)
        fillLabel(painter, label, resolution, 1, rgbOf(graph_colours::kWhite));
    for (const PlacedLabel &label : labels)
        fillLabel(painter, label, resolution, 0, label.colour);
    return shown;
}

} // namespace ondix
