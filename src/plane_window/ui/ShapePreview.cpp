/*
 * Shows an ApertureShape scaled into a fixed 320-pixel square and lets the user draw polygons and
 * circles on a micrometre grid. In preview mode the field of view is fitted to the shape by
 * FieldOfViewMicrons, with a grid of a tenth of it rounded up; while drawing, the field is a fixed
 * 400 µm with a 10 µm grid. Mouse events add corners and circles to m_drawing, and
 * drawingChanged() rebuilds the shape from it, repaints and emits drawn. pointOf and micronsAt are
 * inverse mappings that share the scale width() / m_fieldMicrons, with the origin at the widget's
 * centre.
 */
#include "plane_window/ui/ShapePreview.h"

#include "plane_window/ui/ShapePainter.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ondix {
namespace {

constexpr double kMicron = 1e-6;

/// The smallest of 1, 2 and 5 times a power of ten that is at least `value` (> 0).
double roundedUp(double value)
{
    // Example: 37 gives power 10; 10 and 20 are too small, so 50 is returned. The tolerance lets
    // an exact 20 return 20 despite rounding in the logarithm.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : { 1.0, 2.0, 5.0 })
        if (step * power >= value * (1 - 1e-9))
            return step * power;
    return 10 * power;
}

/// How far the piece reaches from the axis in x and in y, metres; an endless strip reaches nowhere in y.
QPointF reachOf(const ShapePiece &piece)
{
    // Half the span of the copies is added on each side of the piece's position, giving an upper
    // bound on its reach rather than an exact extent.
    const double copiesX = 0.5 * (piece.copiesX - 1) * std::abs(piece.stepX);
    const double copiesY = 0.5 * (piece.copiesY - 1) * std::abs(piece.stepY);
    QPointF own;
    switch (piece.kind) {
    case ShapePiece::Kind::Polygon:
        for (const auto &[x, y] : piece.vertices)
            own = QPointF(std::max(own.x(), std::abs(x)), std::max(own.y(), std::abs(y)));
        break;
    case ShapePiece::Kind::Circle:
        own = QPointF(0.5 * piece.diameter, 0.5 * piece.diameter);
        break;
    case ShapePiece::Kind::Strip:
        return { std::abs(piece.x) + copiesX + 0.5 * piece.width, 0.0 };
    }
    return { std::abs(piece.x) + copiesX + own.x(), std::abs(piece.y) + copiesY + own.y() };
}

QString lengthText(double microns)
{
    // Example: 1500 gives "1.5 mm" and 800 gives "800 µm".
    if (microns >= 1000)
        return QStringLiteral("%1 mm").arg(microns / 1000);
    return QStringLiteral("%1 µm").arg(microns);
}

} // namespace

ApertureShape ShapeDrawing::shape() const
{
    // Micrometres become metres; polygon corners are stored as absolute vertices, while circles
    // carry their centre as the piece's position. The polygon still being drawn is left out.
    ApertureShape shape;
    for (const auto &corners : polygons) {
        ShapePiece piece;
        piece.kind = ShapePiece::Kind::Polygon;
        for (const QPointF &corner : corners)
            piece.vertices.push_back({ corner.x() * kMicron, corner.y() * kMicron });
        shape.pieces.push_back(std::move(piece));
    }
    for (const Circle &circle : circles) {
        ShapePiece piece;
        piece.kind = ShapePiece::Kind::Circle;
        piece.x = circle.centre.x() * kMicron;
        piece.y = circle.centre.y() * kMicron;
        piece.diameter = circle.diameter * kMicron;
        shape.pieces.push_back(std::move(piece));
    }
    return shape;
}

double FieldOfViewMicrons(const ApertureShape &shape)
{
    double reach = 0;
    for (const ShapePiece &piece : shape.pieces) {
        const QPointF r = reachOf(piece);
        reach = std::max({ reach, r.x(), r.y() });
    }
    if (shape.field)
        reach = std::max(reach, 0.5 * shape.field->width);
    if (shape.mask && shape.mask->width > 0)
        reach = std::max(
            reach, 0.5 * shape.mask->widthMetres * std::max(1.0, double(shape.mask->height) / shape.mask->width));
    // The factor 2.4 covers the reach on both sides with 20 % to spare, and 20 µm is the least
    // field. Example: one circle of 100 µm diameter at the axis reaches 50 µm, 2.4 × 50 = 120,
    // which rounds up to 200 µm.
    return roundedUp(std::max(2.4 * reach / kMicron, 20.0));
}

ShapePreview::ShapePreview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ShapePreview"));
    // The widget is square because the scale is taken from the width alone and applied to both
    // axes, which keeps circles round.
    setFixedSize(320, 320);
    setAccessibleName(tr("Preview of the aperture to scale"));
}

void ShapePreview::setField(double microns)
{
    m_fieldMicrons = microns;
    // In preview the grid is a tenth of the field rounded up, for example 200 µm gives a 20 µm
    // grid.
    m_gridMicrons = m_tool == Tool::None ? roundedUp(microns / 10) : kDrawingGridMicrons;
}

void ShapePreview::showShape(const std::optional<ApertureShape> &shape)
{
    m_shape = shape;
    // While a tool is active the field stays fixed whatever is drawn, so the grid does not shift
    // under the pointer.
    setField(m_tool != Tool::None || !shape ? kDrawingFieldMicrons : FieldOfViewMicrons(*shape));
    update();
}

void ShapePreview::setTool(Tool tool)
{
    // Only the half-finished polygon, the drag and the pointer are dropped; finished pieces are
    // kept. Mouse tracking lets mouseMoveEvent run without a button held.
    m_tool = tool;
    m_drawing.openPolygon.clear();
    m_circleCentre.reset();
    m_pointer.reset();
    setMouseTracking(tool != Tool::None);
    setCursor(tool == Tool::None ? Qt::ArrowCursor : Qt::CrossCursor);
    if (tool != Tool::None)
        showShape(m_drawing.shape());
}

void ShapePreview::undo()
{
    // Undo first takes back the last corner of the open polygon; otherwise it removes the last
    // finished piece, and lastWasPolygon tells which list it is in. With nothing to undo, drawn is
    // still emitted.
    if (!m_drawing.openPolygon.empty()) {
        m_drawing.openPolygon.pop_back();
    } else if (!m_drawing.lastWasPolygon.empty()) {
        if (m_drawing.lastWasPolygon.back())
            m_drawing.polygons.pop_back();
        else
            m_drawing.circles.pop_back();
        m_drawing.lastWasPolygon.pop_back();
    }
    drawingChanged();
}

void ShapePreview::clear()
{
    m_drawing = {};
    drawingChanged();
}

void ShapePreview::drawingChanged()
{
    showShape(m_drawing.shape());
    emit drawn();
}

QPointF ShapePreview::pointOf(QPointF microns) const
{
    // Example: a 400 µm field on a 320-pixel width gives 0.8 px per µm, so (100, 50) µm maps to
    // (240, 120).
    const double scale = width() / m_fieldMicrons;
    return { 0.5 * width() + microns.x() * scale, 0.5 * height() - microns.y() * scale };
}

QPointF ShapePreview::micronsAt(QPointF point) const
{
    const double scale = width() / m_fieldMicrons;
    return { (point.x() - 0.5 * width()) / scale, (0.5 * height() - point.y()) / scale };
}

QPointF ShapePreview::snapped(QPointF point) const
{
    const QPointF microns = micronsAt(point);
    // Snapping rounds to the nearest grid multiple: with a 10 µm grid, 23.4 gives 20 and 26 gives
    // 30.
    return { std::round(microns.x() / m_gridMicrons) * m_gridMicrons,
        std::round(microns.y() / m_gridMicrons) * m_gridMicrons };
}

void ShapePreview::paintGrid(QPainter &painter) const
{
    // Enough lines to reach half the field on each side: 400 / 10 gives 20, so n runs from -20 to
    // 20, and n = 0 draws the brighter axes.
    const int lines = static_cast<int>(std::ceil(0.5 * m_fieldMicrons / m_gridMicrons));
    for (int n = -lines; n <= lines; ++n) {
        painter.setPen(QColor(n == 0 ? 90 : 45, n == 0 ? 90 : 45, n == 0 ? 110 : 60));
        const QPointF at = pointOf(QPointF(n * m_gridMicrons, n * m_gridMicrons));
        painter.drawLine(QPointF(at.x(), 0), QPointF(at.x(), height()));
        painter.drawLine(QPointF(0, at.y()), QPointF(width(), at.y()));
    }
}

void ShapePreview::paintScaleBar(QPainter &painter) const
{
    // The bar is a fifth of the field rounded up: 400 µm gives 100 µm, which is 80 px on a
    // 320-pixel width.
    const double bar = roundedUp(m_fieldMicrons / 5);
    const double length = bar * width() / m_fieldMicrons;
    const QPointF start(10, height() - 12);
    painter.setPen(QPen(QColor(255, 220, 0), 3));
    painter.drawLine(start, start + QPointF(length, 0));
    painter.setPen(QColor(255, 220, 0));
    painter.drawText(
        QPointF(start.x(), start.y() - 6), tr("%1   (grid %2)").arg(lengthText(bar), lengthText(m_gridMicrons)));
}

void ShapePreview::paintOpenPolygon(QPainter &painter) const
{
    painter.setPen(QPen(QColor(0, 200, 255), 1, Qt::DashLine));
    // A copy is taken so that a rubber-band corner at the pointer can be appended without touching
    // the drawing.
    std::vector<QPointF> corners = m_drawing.openPolygon;
    if (m_pointer && m_tool == Tool::Polygon && !corners.empty())
        corners.push_back(*m_pointer);
    for (std::size_t n = 1; n < corners.size(); ++n)
        painter.drawLine(pointOf(corners[n - 1]), pointOf(corners[n]));
    if (m_circleCentre && m_pointer) {
        // The radius is measured in pixels between the same snapped points that the release uses
        // for the diameter.
        const double radius = QLineF(pointOf(*m_circleCentre), pointOf(*m_pointer)).length();
        painter.drawEllipse(pointOf(*m_circleCentre), radius, radius);
    }
    painter.setBrush(QColor(0, 200, 255));
    for (const QPointF &corner : m_drawing.openPolygon)
        painter.drawEllipse(pointOf(corner), 2.5, 2.5);
    if (m_pointer)
        painter.drawEllipse(pointOf(*m_pointer), 2, 2);
}

void ShapePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_shape)
        PaintApertureShape(painter, *m_shape, pointOf({}), width() / (m_fieldMicrons * kMicron), Qt::white);
    paintGrid(painter);
    paintOpenPolygon(painter);
    paintScaleBar(painter);
}

void ShapePreview::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = snapped(event->position());
    // A click on the grid point of the last corner adds nothing, so no zero-length edges arise.
    if (m_tool == Tool::Polygon && (m_drawing.openPolygon.empty() || m_drawing.openPolygon.back() != at)) {
        m_drawing.openPolygon.push_back(at);
        update();
    } else if (m_tool == Tool::Circle) {
        // A press only records the circle's centre; the circle is made on release.
        m_circleCentre = at;
    }
}

void ShapePreview::mouseMoveEvent(QMouseEvent *event)
{
    if (m_tool == Tool::None)
        return;
    m_pointer = snapped(event->position());
    update();
}

void ShapePreview::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_tool != Tool::Circle || !m_circleCentre || event->button() != Qt::LeftButton)
        return;
    const QPointF centre = *m_circleCentre;
    m_circleCentre.reset();
    // The diameter is twice the distance from the centre to the snapped release point, so a
    // release on the centre itself makes no circle.
    const double diameter = 2 * QLineF(centre, snapped(event->position())).length();
    if (diameter <= 0)
        return;
    m_drawing.circles.push_back({ centre, diameter });
    m_drawing.lastWasPolygon.push_back(false);
    drawingChanged();
}

void ShapePreview::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_tool != Tool::Polygon || event->button() != Qt::LeftButton)
        return;
    if (m_drawing.openPolygon.size() < 3)
        return; // a polygon needs three corners; the clicks so far stay
    // The open polygon is moved into the list and then cleared, because a moved-from vector is
    // valid but its contents are unspecified.
    m_drawing.polygons.push_back(std::move(m_drawing.openPolygon));
    m_drawing.openPolygon.clear();
    m_drawing.lastWasPolygon.push_back(true);
    drawingChanged();
}

} // namespace ondix
