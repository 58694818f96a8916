/*
 * Paints an ApertureShape through any QPainter in layers: the lit field in the full light colour,
 * then the mask pixels, then the open pieces, then the opaque pieces in black over them. Each
 * piece repeats in a copiesX by copiesY grid centred on its position. Positions in metres become
 * pixels through one scale with y flipped, and the painter's state is saved and restored around it
 * all, so the caller's pen and brush survive.
 */
#include "plane_window/ui/ShapePainter.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace ondix {
namespace {

QColor shareOf(const QColor &light, double transmission)
{
    // The transmission is clamped to 0..1 and scales every channel; for example, light (1, 0.5, 0)
    // at 0.4 gives (0.4, 0.2, 0).
    const double share = std::clamp(transmission, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(light.redF() * share), static_cast<float>(light.greenF() * share),
        static_cast<float>(light.blueF() * share));
}

/// One copy of a piece, centred at (x, y) metres on the aperture plane.
void paintCopy(QPainter &painter, const ShapePiece &piece, double x, double y, const QPointF &centre, double scale,
    double pictureHeight)
{
    // The y term is subtracted because y points up on the plane and down in the picture.
    const auto at = [&](double px, double py) { return QPointF(centre.x() + px * scale, centre.y() - py * scale); };
    switch (piece.kind) {
    case ShapePiece::Kind::Polygon: {
        QPolygonF polygon;
        for (const auto &[vx, vy] : piece.vertices)
            polygon << at(x + vx, y + vy);
        painter.drawPolygon(polygon);
        break;
    }
    case ShapePiece::Kind::Circle: {
        const double radius = 0.5 * piece.diameter * scale;
        painter.drawEllipse(at(x, y), radius, radius);
        break;
    }
    case ShapePiece::Kind::Strip: // endless in y: over the whole height of the picture
        // Only the x of the mapped point is used; the strip runs from the top of the device to its
        // full height.
        painter.drawRect(QRectF(at(x - 0.5 * piece.width, 0).x(), 0, piece.width * scale, pictureHeight));
        break;
    }
}

void paintPiece(QPainter &painter, const ShapePiece &piece, const QPointF &centre, double scale, const QColor &light,
    double pictureHeight)
{
    painter.setBrush(piece.opaque ? QColor(Qt::black) : shareOf(light, piece.transmission));
    // The copies are centred on the piece's position: three copies with step 2 at x = 0 fall at
    // -2, 0 and 2.
    const double firstX = piece.x - 0.5 * (piece.copiesX - 1) * piece.stepX;
    const double firstY = piece.y - 0.5 * (piece.copiesY - 1) * piece.stepY;
    for (int row = 0; row < piece.copiesY; ++row)
        for (int column = 0; column < piece.copiesX; ++column)
            paintCopy(painter, piece, firstX + column * piece.stepX, firstY + row * piece.stepY, centre, scale,
                pictureHeight);
}

void paintMask(QPainter &painter, const ShapeMask &mask, const QPointF &centre, double scale, const QColor &light)
{
    // One pixel per mask cell, read row by row from the flat transmission array.
    QImage image(mask.width, mask.height, QImage::Format_RGB32);
    for (int row = 0; row < mask.height; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int column = 0; column < mask.width; ++column)
            line[column] = shareOf(light, mask.transmission[static_cast<std::size_t>(row) * mask.width + column]).rgb();
    }
    const double width = mask.widthMetres * scale;
    // The height keeps the mask's aspect ratio, and max(width, 1) avoids a division by zero for a
    // mask with no columns.
    const double height = width * mask.height / std::max(mask.width, 1);
    painter.drawImage(QRectF(centre.x() - 0.5 * width, centre.y() - 0.5 * height, width, height), image);
}

} // namespace

void PaintApertureShape(
    QPainter &painter, const ApertureShape &shape, QPointF centre, double pixelsPerMetre, const QColor &light)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Smooth scaling is off so that each mask cell stays a sharp block when the image is enlarged.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setPen(Qt::NoPen);
    // Strips and a non-round field are drawn over the device's whole height, because they have no
    // end in y.
    const double pictureHeight = painter.device()->height();
    if (shape.field) {
        painter.setBrush(light);
        const double width = shape.field->width * pixelsPerMetre;
        if (shape.field->round)
            painter.drawEllipse(centre, 0.5 * width, 0.5 * width);
        else
            painter.drawRect(QRectF(centre.x() - 0.5 * width, 0, width, pictureHeight));
    }
    if (shape.mask)
        paintMask(painter, *shape.mask, centre, pixelsPerMetre, light);
    // Open pieces first, then the opaque ones that take light away from them.
    for (bool opaque : { false, true })
        for (const ShapePiece &piece : shape.pieces)
            if (piece.opaque == opaque)
                paintPiece(painter, piece, centre, pixelsPerMetre, light, pictureHeight);
    painter.restore();
}

} // namespace ondix
