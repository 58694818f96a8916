#pragma once

// The ruler's read-out in the pattern window's read-out panel: for the point under the pointer, its place on
// the observation plane in pixels, millimetres and milliradians and the relative intensity of each light there,
// and the distance and angle between the two ends of the last measuring drag.

#include "engine/shapes/ApertureShape.h"
#include "frame/SimulationState.h"

#include <QPointF>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace ondix {

/// A point of the observation plane as the aids read it: pixels right of and below the pattern centre.
struct PlanePoint {
    double x = 0.0;
    double y = 0.0;
};

/// The angle in milliradians under which a point `pixels` from the centre is seen from the apertures.
double MilliradiansAt(const SimulationState &state, double pixels);
/// Millimetres of the observation plane for a number of pixels at the state's scale.
double MillimetresOf(const SimulationState &state, double pixels);
/// The angle in milliradians between the directions from the apertures to two points of the plane.
double MilliradiansBetween(const SimulationState &state, PlanePoint a, PlanePoint b);

class PointerReadOut : public QWidget {
    Q_OBJECT
public:
    PointerReadOut(const SimulationState &state, QWidget *parent);

    /// The pointer is over the picture at this point.
    void showPointer(PlanePoint point);
    /// A measuring drag from a to b; none clears the measurement.
    void showMeasurement(std::optional<std::pair<PlanePoint, PlanePoint>> ends);

    QLabel *PointerPosition = nullptr;
    QLabel *PointerIntensity = nullptr;
    QLabel *Measurement = nullptr;

    /// Where the read-out finds the aperture of any shape in force (none: the designed apertures).
    void setShapeSource(std::function<const ApertureShape *()> source) { m_shape = std::move(source); }

private:
    const SimulationState &m_state;
    std::function<const ApertureShape *()> m_shape;
};

} // namespace ondix
