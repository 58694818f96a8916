/*
 * Converts between the engine's pattern raster, whose rows hold three bytes per pixel (red, green,
 * blue), and Qt's 32-bit RGB images, and builds the window-sized picture from a raster by painting
 * that conversion onto a black canvas.
 */
#include "pattern_window/ui/RasterImage.h"

#include <QPainter>

namespace ondix {

QImage ToImage(const PatternRaster &raster)
{
    QImage image(raster.width(), raster.height(), QImage::Format_RGB32);
    const auto &bytes = raster.bytes();
    for (int y = 0; y < raster.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Row y begins y × width × 3 bytes in: at width 336, row 2 starts at byte 2016; the
        // product is formed in size_t.
        const std::uint8_t *source = bytes.data() + static_cast<std::size_t>(y) * raster.width() * 3;
        for (int x = 0; x < raster.width(); ++x, source += 3)
            line[x] = qRgb(source[0], source[1], source[2]);
    }
    return image;
}

PatternRaster ToRaster(const QImage &image)
{
    // Any input format is first turned into 32-bit pixels, so each scan line can be read as QRgb
    // values.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    PatternRaster raster(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        std::uint8_t *row = raster.row(y);
        for (int x = 0; x < rgb.width(); ++x, row += 3) {
            row[0] = static_cast<std::uint8_t>(qRed(line[x]));
            row[1] = static_cast<std::uint8_t>(qGreen(line[x]));
            row[2] = static_cast<std::uint8_t>(qBlue(line[x]));
        }
    }
    return raster;
}

QImage PatternWindowPicture(const PatternRaster &pattern, bool big)
{
    QImage picture(big ? QSize(472, 412) : QSize(337, 297), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    // The pattern's pixels replace the canvas's instead of being blended over the black.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, ToImage(pattern));
    return picture;
}

} // namespace ondix
