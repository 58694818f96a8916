#include "plane_window/ui/AperturePlaneView.h"

#include "plane_window/ApertureLayout.h"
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
    Place(Image1, "Image1", QRect(24, 8, 473, 409), QStringLiteral("aperture(s) in a big, opaque screen"));
    Image1->setCursor(Qt::UpArrowCursor);
    Image1->setMouseTracking(false);
    Label15 = MakeLabel(client, "Label15", QStringLiteral(".. X direction !"), QRect(377, 10, 118, 16), colours::kLime,
        QStringLiteral("..some details missing (X direction) !"));
    // The Y warning sits at the picture's bottom left, above the place of the Dimensions panel, which would
    // hide it at the picture's bottom edge.
    Label14 = MakeLabel(client, "Label14", QStringLiteral(".. Y direction !"), QRect(26, 286, 118, 16), colours::kLime,
        QStringLiteral("..some details missing (Y direction) !"));
    Label14->hide();
    Label15->hide();
}

void AperturePlaneView::DrawApertures()
{
    QImage &picture = Image1->canvas();
    const ApertureLayout layout = LayOutApertures(m_state, picture.width(), picture.height());
    picture.fill(Qt::black);
    const QColor light(layout.red, layout.green, layout.blue);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 0));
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
    painter.end();
    if (layout.beyondY)
        Label14->setVisible(*layout.beyondY);
    if (layout.beyondX)
        Label15->setVisible(*layout.beyondX);
    Image1->update();
}

} // namespace ondix
