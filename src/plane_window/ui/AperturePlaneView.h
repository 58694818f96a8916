#pragma once

// The picture of the aperture plane: the opaque screen with its apertures, to scale, in the colour of the
// light mix, and the two warnings that the array reaches beyond the picture.

#include "engine/shapes/ApertureShape.h"
#include "frame/SimulationState.h"

#include <QImage>
#include <QObject>

#include <functional>

class QLabel;
class QWidget;

namespace ondix {

class PictureBox;

/// The picture `Image1` with its warnings `Label14` (Y) and `Label15` (X), placed in the window's client
/// area, where the information text and the panels lie over parts of them.
class AperturePlaneView : public QObject {
    Q_OBJECT
public:
    AperturePlaneView(const SimulationState &state, QWidget *client);

    PictureBox *Image1 = nullptr; ///< picture of the apertures, 473 × 409
    QLabel *Label14 = nullptr; ///< ".. Y direction !"
    QLabel *Label15 = nullptr; ///< ".. X direction !"

    /// Where the picture finds the aperture of any shape in force (none: the designed apertures).
    void setShapeSource(std::function<const ApertureShape *()> source) { m_shape = std::move(source); }

public slots:
    /// Redraws the picture of the apertures from the state and sets the two warning labels.
    void DrawApertures();

private:
    /// The apertures at a resolution: on a screen with several device pixels per logical one the picture is
    /// painted that much finer, so that the circles' edges are smooth rather than pixel-doubled.
    QImage picturedAt(int resolution) const;
    /// Paints the apertures, or the shape in force, on a black picture of the view's size `resolution` times
    /// finer.
    void paint(QPainter &painter, const QSize &size, int resolution) const;

    const SimulationState &m_state;
    std::function<const ApertureShape *()> m_shape;
};

} // namespace ondix
