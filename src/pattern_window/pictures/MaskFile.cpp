/*
 * Turns a PNG or BMP file into a grid of transmissions, either as an aperture mask spread over a
 * width in microns or as a focal-plane filter scaled in pixels per metre. ReadMaskFile does the
 * reading and every check. ReadFilterMaskFile calls it and moves the transmissions into a shared
 * FilterMask. The CRC-32 is taken from the raw file bytes before any decoding, so it names the
 * file and not the decoded image.
 */
#include "pattern_window/pictures/MaskFile.h"

#include "frame/Checksum.h"
#include "frame/SafeFile.h"
#include "pattern_window/ExtensionsFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace ondix {

ShapeMask MaskOfImage(const QImage &image, double widthMicrons)
{
    // With 8-bit grey every pixel's luminance sits in one byte; transmission is filled row by row
    // from the top, so a grey of 128 becomes 128/255 ≈ 0.502.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ShapeMask mask;
    mask.width = grey.width();
    mask.height = grey.height();
    mask.widthMetres = widthMicrons * 1e-6;
    mask.transmission.reserve(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
    for (int row = 0; row < grey.height(); ++row) {
        const uchar *line = grey.constScanLine(row);
        for (int column = 0; column < grey.width(); ++column)
            mask.transmission.push_back(line[column] / 255.0);
    }
    return mask;
}

MaskRead ReadMaskFile(const QString &fileName, double widthMicrons)
{
    MaskRead result;
    // The read stops at kLargestMaskFile bytes; a file longer than that comes back flagged as
    // longer and is refused below.
    const FileReadResult read = ReadPlainFile(QFile::encodeName(fileName).toStdString(), kLargestMaskFile);
    if (!read.ok) {
        result.error = read.missing ? QStringLiteral("there is no such file") : QString::fromStdString(read.reason);
        return result;
    }
    if (read.longer) {
        result.error = QStringLiteral("it is larger than any mask (%1 bytes)").arg(kLargestMaskFile);
        return result;
    }
    result.crc32 = Crc32(read.bytes);
    QByteArray bytes(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // format() is taken from the bytes themselves, so a renamed file of another kind is refused
    // whatever its name says.
    const QByteArray format = reader.format();
    if (format != "png" && format != "bmp") {
        result.error = QStringLiteral("it is no PNG or BMP picture");
        return result;
    }
    // The size comes from the header before any decoding, so an oversized picture is refused
    // without its pixels being unpacked.
    const QSize size = reader.size();
    if (size.width() > kLargestMaskSide || size.height() > kLargestMaskSide) {
        result.error = QStringLiteral("it is %1 × %2 pixels; a mask has at most %3 on a side")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(kLargestMaskSide);
        return result;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        result.error = QStringLiteral("the picture is damaged (%1)").arg(reader.errorString());
        return result;
    }
    result.mask = MaskOfImage(image, widthMicrons);
    return result;
}

FilterMaskRead ReadFilterMaskFile(const QString &fileName, double pixelsPerMetre)
{
    // The width is passed as 0 because a filter is scaled by pixelsPerMetre instead; an empty mask
    // passes on the reader's error.
    MaskRead read = ReadMaskFile(fileName, 0.0);
    if (!read.mask)
        return { nullptr, 0, read.error };
    auto mask = std::make_shared<FilterMask>();
    mask->width = read.mask->width;
    mask->height = read.mask->height;
    mask->transmission = std::move(read.mask->transmission);
    mask->pixelsPerMetre = pixelsPerMetre;
    return { std::move(mask), read.crc32, {} };
}

} // namespace ondix
