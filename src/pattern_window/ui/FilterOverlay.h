#pragma once

// The filter of the image behind a second lens, drawn over a picture of the pattern, which is the plane it stands
// in: the edge of an iris or a stop, the two edges of a slit, rings on the grating's orders that pass and crosses
// on those that are blocked, a loaded mask shading what it blocks. Dragging an edge resizes the filter (an iris's
// or a stop's radius, a slit's width), dragging inside a slit away from the centre turns it, and a click on an
// order passes or blocks it. Presses elsewhere go on to the picture below (the section point, measuring).

#include "frame/ui/SimulationModel.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace ondix {

class ImageWindow;

class FilterOverlay : public QWidget {
    Q_OBJECT
public:
    /// Covers `picture`; `patternSize` gives the pattern area of the moment, whose centre is the optical axis.
    FilterOverlay(SimulationModel &model, ImageWindow &image, std::function<QSize()> patternSize, QWidget *picture);

    /// How near an edge, in pixels, a press takes it.
    static constexpr double kGrip = 5.0;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Drag { Radius, Width, Angle };
    /// The picture's pixels of the focal plane's metres, and back; the axis at the pattern area's centre.
    QPointF pixelOf(double u, double v) const;
    /// (u, v) in metres of a point of the picture.
    std::pair<double, double> planePointOf(QPointF pixel) const;
    double pixelsPerMetre() const;
    /// The places of the grating's orders on the horizontal through the axis, in the light of middle wavelength,
    /// with their numbers; none without a grating.
    std::vector<std::pair<int, double>> orderPlaces() const;
    std::optional<Drag> dragAt(QPointF pixel) const;
    std::optional<int> orderAt(QPointF pixel) const;
    std::string draggedText(QPointF pixel) const;
    void followFilter();
    void paintShade(QPainter &painter) const;

    SimulationModel &m_model;
    ImageWindow &m_image;
    std::function<QSize()> m_patternSize;
    std::optional<Drag> m_drag;
};

} // namespace ondix
