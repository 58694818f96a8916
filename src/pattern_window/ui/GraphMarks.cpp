#include "pattern_window/ui/GraphMarks.h"

#include "engine/ColourRendering.h"
#include "engine/TheoryMarks.h"
#include "frame/Rounding.h"

#include <QPainter>

#include <cmath>
#include <optional>

namespace ondix {
namespace {

QColor graphColourOf(Light light)
{
    switch (light) {
    case Light::Red:
        return QColor::fromRgb(graph_colours::kRed);
    case Light::Green:
        return QColor::fromRgb(graph_colours::kGreen);
    case Light::Blue:
        break;
    }
    return QColor::fromRgb(graph_colours::kBlue);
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

/// A missing order's cross on its line, as on the picture.
void drawCross(QPainter &painter, QPoint centre)
{
    painter.save();
    painter.setPen(QPen(painter.pen().color(), 1));
    painter.drawLine(centre + QPoint(-3, -3), centre + QPoint(3, 3));
    painter.drawLine(centre + QPoint(-3, 3), centre + QPoint(3, -3));
    painter.restore();
}

} // namespace

QImage GraphWithTheoryMarks(const QImage &graph, const SimulationState &state, GraphAxis axis, int resolution)
{
    const bool xGraph = axis == GraphAxis::X;
    const int centre = CentreOf(xGraph ? state.NormalPatternWidth : state.NormalPatternHeight);
    const MarkAxis markAxis = xGraph ? MarkAxis::X : MarkAxis::Y;
    const int across = xGraph ? state.SectionY : state.SectionX;
    QImage shown = graph.copy();
    // Drawn in the graph's own (logical) pixels; at a finer resolution the painter scales them, and a line of
    // one logical pixel is moved half a pixel so that it covers the pixel it names instead of straddling it.
    const int width = shown.width() / resolution;
    const int height = shown.height() / resolution;
    QPainter painter(&shown);
    if (resolution > 1) {
        painter.scale(resolution, resolution);
        painter.translate(0.5, 0.5);
    }
    QFont small = painter.font();
    small.setPixelSize(9);
    painter.setFont(small);
    for (const TheoryMark &mark : ListTheoryMarks(state, state.NormalPatternWidth, state.NormalPatternHeight)) {
        const std::optional<double> crossing = crossingOf(mark, markAxis, across);
        if (!crossing)
            continue;
        painter.setPen(QPen(graphColourOf(mark.light), 1, penStyleOf(mark.feature)));
        const int offset = static_cast<int>(Round(*crossing));
        for (const int at : { centre - offset, centre + offset }) {
            const QString order = QString::number(mark.order);
            const QPoint cross = xGraph ? QPoint(at, 16) : QPoint(width - 16, at);
            if (xGraph) {
                painter.drawLine(at, 0, at, height - 1);
                painter.drawText(at + 2, 10, order);
            } else {
                painter.drawLine(0, at, width - 1, at);
                painter.drawText(width - 12, at - 2, order);
            }
            if (mark.feature == MarkFeature::Missing)
                drawCross(painter, cross);
        }
    }
    return shown;
}

} // namespace ondix
