#include "plane_window/ui/AperturePlaneView.h"

#include "plane_window/ApertureLayout.h"
#include "plane_window/ui/ShapePainter.h"
#include "shared_ui/Widgets.h"
#include "shared_ui/WindowStyle.h"

#include <QLabel>
#include <QPainter>

namespace ondix {

AperturePlaneView::AperturePlaneView(const SimulationState &state, QWidget *client)
    : QObject(client)
    , m_state(state)
{
    Image1 = new PictureBox(client, Qt::black);
    Place(Image1, "Image1", QRect(24, 8, 473, 409), tr("aperture(s) in a big, opaque screen"));
    Image1->setCursor(Qt::UpArrowCursor);
    Image1->setMouseTracking(false);
    Image1->setSharpSource([this](int resolution) { return picturedAt(resolution); });
    Label15 = MakeLabel(client, "Label15", tr(".. X direction !"), QRect(377, 10, 118, 16), colours::kLime,
        tr("..some details missing (X direction) !"));
    // The Y warning sits at the picture's bottom left, above the place of the Dimensions panel, which would
    // hide it at the picture's bottom edge.
    Label14 = MakeLabel(client, "Label14", tr(".. Y direction !"), QRect(26, 286, 118, 16), colours::kLime,
        tr("..some details missing (Y direction) !"));
    Label14->hide();
    Label15->hide();
}

namespace {

/// Paints the apertures of the layout on a black picture; `scale` times finer than the layout's pixels when
/// the painter is scaled so, with an outline as wide as one of them.
void paintApertures(QPainter &painter, const ApertureLayout &layout, int scale)
{
    const QColor light(layout.red, layout.green, layout.blue);
    painter.setPen(QPen(Qt::black, scale > 1 ? 1 : 0));
    painter.setBrush(light);
    for (const PixelBox &box : layout.apertures) {
        // Qt's rectangles name their last pixel; a one-pixel black outline around the light's colour.
        const QRect pixels(QPoint(int(box.left), int(box.top)), QPoint(int(box.right) - 1, int(box.bottom) - 1));
        if (layout.ellipses) {
            painter.drawEllipse(pixels.adjusted(0, 0, -1, -1)); // its outline reaches one pixel right and below
        } else {
            painter.fillRect(pixels, Qt::black);
            painter.fillRect(pixels.adjusted(1, 1, -1, -1), light);
        }
    }
}

// The aperture plane's scale: 5 µm to the pixel.
constexpr double kPlanePixelsPerMetre = 200000.0;

} // namespace

void AperturePlaneView::paint(QPainter &painter, const QSize &size, int resolution) const
{
    const ApertureLayout layout = LayOutApertures(m_state, size.width(), size.height());
    const ApertureShape *shape = m_shape ? m_shape() : nullptr;
    if (!shape) {
        painter.scale(resolution, resolution);
        paintApertures(painter, layout, resolution);
        return;
    }
    // A shape lies centred on the optical axis, in the middle of the picture.
    PaintApertureShape(painter, *shape, QPointF(size.width(), size.height()) * (0.5 * resolution),
        kPlanePixelsPerMetre * resolution, QColor(layout.red, layout.green, layout.blue));
}

void AperturePlaneView::DrawApertures()
{
    QImage &picture = Image1->canvas();
    const ApertureLayout layout = LayOutApertures(m_state, picture.width(), picture.height());
    picture.fill(Qt::black);
    QPainter painter(&picture);
    paint(painter, picture.size(), 1);
    painter.end();
    if (m_shape && m_shape()) { // the warnings are the designed arrays'
        Label14->hide();
        Label15->hide();
    } else {
        if (layout.beyondY)
            Label14->setVisible(*layout.beyondY);
        if (layout.beyondX)
            Label15->setVisible(*layout.beyondX);
    }
    Image1->update();
}

QImage AperturePlaneView::picturedAt(int resolution) const
{
    const QImage &kept = Image1->image();
    QImage fine(kept.size() * resolution, QImage::Format_RGB32);
    fine.fill(Qt::black);
    QPainter painter(&fine);
    paint(painter, kept.size(), resolution);
    return fine;
}

} // namespace ondix
