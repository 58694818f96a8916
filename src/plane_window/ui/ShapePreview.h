#pragma once

// The preview of an aperture of any shape to scale on the aperture plane, over a grid of micrometres with a
// scale bar, and the simple drawing tool on that grid: polygons corner by corner, circles by a drag from the
// centre.

#include "engine/shapes/ApertureShape.h"

#include <QPointF>
#include <QWidget>

#include <optional>
#include <vector>

namespace ondix {

/// A drawing of polygons and circles on the aperture plane, in micrometres, x to the right and y upwards.
struct ShapeDrawing {
    struct Circle {
        QPointF centre;
        double diameter = 0;
    };
    std::vector<std::vector<QPointF>> polygons; ///< closed, three corners or more
    std::vector<Circle> circles;
    std::vector<QPointF> openPolygon; ///< the corners of the polygon being drawn
    std::vector<bool> lastWasPolygon; ///< in drawing order, for undo

    bool isEmpty() const { return polygons.empty() && circles.empty(); }
    /// The open pieces of the drawing (the polygon being drawn not yet among them).
    ApertureShape shape() const;
};

class ShapePreview : public QWidget {
    Q_OBJECT
public:
    /// The field the drawing tool covers and its grid, in micrometres.
    static constexpr double kDrawingFieldMicrons = 400.0;
    static constexpr double kDrawingGridMicrons = 10.0;

    enum class Tool { None, Polygon, Circle };

    explicit ShapePreview(QWidget *parent);

    /// Shows a shape (none: the empty screen), its field of view chosen to hold it.
    void showShape(const std::optional<ApertureShape> &shape);
    /// Draws with the tool on the drawing's grid (Tool::None: the preview only).
    void setTool(Tool tool);
    const ShapeDrawing &drawing() const { return m_drawing; }
    void undo();
    void clear();

    /// The micrometres the preview's width covers, and the spacing of its grid.
    double fieldMicrons() const { return m_fieldMicrons; }
    double gridMicrons() const { return m_gridMicrons; }
    /// The widget's point of a place on the aperture plane in micrometres, and the place of a point.
    QPointF pointOf(QPointF microns) const;
    QPointF micronsAt(QPointF point) const;

signals:
    /// The drawing changed.
    void drawn();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void setField(double microns);
    void paintGrid(QPainter &painter) const;
    void paintScaleBar(QPainter &painter) const;
    void paintOpenPolygon(QPainter &painter) const;
    QPointF snapped(QPointF point) const;
    void drawingChanged();

    std::optional<ApertureShape> m_shape;
    double m_fieldMicrons = kDrawingFieldMicrons;
    double m_gridMicrons = kDrawingGridMicrons;
    Tool m_tool = Tool::None;
    ShapeDrawing m_drawing;
    std::optional<QPointF> m_circleCentre; ///< while a circle is dragged
    std::optional<QPointF> m_pointer; ///< the grid point under the pointer, while drawing
};

/// The width that holds the shape with room around it, in micrometres, rounded up to 1, 2 or 5 times a power
/// of ten.
double FieldOfViewMicrons(const ApertureShape &shape);

} // namespace ondix
