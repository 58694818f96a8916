/*
 * Encodes images to bytes in memory and decodes Windows bitmaps read from plain files. Before the
 * bytes reach Qt's BMP reader, DecodeBitmap compares the pixel data the header promises with the
 * file's length, so a cut-off uncompressed bitmap is refused as damaged. ReadBitmapFile reads at
 * most kLargestPictureFile bytes, decodes them, then records the CRC-32 of the raw bytes.
 */
#include "pattern_window/pictures/PictureFile.h"

#include "frame/Checksum.h"
#include "frame/SafeFile.h"
#include "pattern_window/PatternSet.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace ondix {
namespace {

// Reads size bytes from position at as an unsigned little-endian number, so bytes 0x36 0x00 0x00
// 0x00 give 54; each caller's length check keeps at + size inside the array.
std::uint32_t littleEndian(const QByteArray &bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Whether an uncompressed bitmap holds every pixel row its header announces. Compressed bitmaps (run
// lengths) and headers too short to say are left to the decoder.
bool endsBeforeItsLastRow(const QByteArray &bytes)
{
    // The 14-byte file header plus the first 16 bytes of the info header must be present before
    // any field is read.
    constexpr int kFileHeader = 14;
    if (bytes.size() < kFileHeader + 16 || !bytes.startsWith("BM"))
        return false;
    // Offset 10 holds where the pixel rows start; offset 14 holds the info header's own size,
    // which tells its layout.
    const std::uint32_t pixelOffset = littleEndian(bytes, 10, 4);
    const std::uint32_t infoSize = littleEndian(bytes, kFileHeader, 4);
    double width = 0, height = 0, bitsPerPixel = 0;
    std::uint32_t compression = 0;
    if (infoSize == 12) { // the old OS/2 header: 16-bit sizes
        width = littleEndian(bytes, 18, 2);
        height = littleEndian(bytes, 20, 2);
        bitsPerPixel = littleEndian(bytes, 24, 2);
    } else if (infoSize >= 40 && bytes.size() >= kFileHeader + 20) {
        width = static_cast<std::int32_t>(littleEndian(bytes, 18, 4));
        // A negative height marks rows stored top-down, so its magnitude is the row count; doubles
        // keep width × bits from overflowing.
        height = std::abs(static_cast<double>(static_cast<std::int32_t>(littleEndian(bytes, 22, 4))));
        bitsPerPixel = littleEndian(bytes, 28, 2);
        compression = littleEndian(bytes, 30, 4);
    } else {
        return false;
    }
    // Bit-field bitmaps still store whole rows, so the same length rule holds; run-length data has
    // no fixed length to check.
    constexpr std::uint32_t kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (compression != kUncompressed && compression != kBitFields && compression != kAlphaBitFields)
        return false;
    if (width <= 0 || bitsPerPixel <= 0)
        return false;
    // For width 3 at 24 bits: floor((72 + 31) / 32) × 4 = 12 bytes a row; two rows from offset 54
    // need 78 bytes, so a 77-byte file is refused.
    const double rowBytes = std::floor((width * bitsPerPixel + 31) / 32) * 4; // rows are padded to 4 bytes
    return static_cast<double>(bytes.size()) < pixelOffset + rowBytes * height;
}

} // namespace

QByteArray EncodePicture(const QImage &image, const char *format, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // On failure the result is an empty array; the message is written only when error is not null.
    if (!writer.write(image)) {
        if (error)
            *error = writer.errorString();
        return {};
    }
    return bytes;
}

PictureRead DecodeBitmap(const QByteArray &bytes)
{
    PictureRead result;
    if (endsBeforeItsLastRow(bytes)) {
        result.error = QStringLiteral("the picture is damaged: the file ends before its last row of pixels");
        return result;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is forced to BMP, so a file of another format fails here even when Qt could read
    // it.
    QImageReader reader(&buffer, "BMP");
    result.image = reader.read();
    if (result.image.isNull())
        result.error = QStringLiteral("the picture is damaged or is no Windows bitmap (%1)").arg(reader.errorString());
    return result;
}

PictureRead ReadBitmapFile(const QString &fileName)
{
    const FileReadResult read = ReadPlainFile(QFile::encodeName(fileName).toStdString(), kLargestPictureFile);
    PictureRead result;
    if (!read.ok) {
        result.missing = read.missing;
        result.error = read.missing ? QStringLiteral("there is no such file") : QString::fromStdString(read.reason);
        return result;
    }
    if (read.longer) {
        result.error = QStringLiteral("it is far larger than any picture of a pattern");
        return result;
    }
    // The assignment replaces the whole result, so the CRC-32 is set after it; missing stays false
    // on this path.
    result = DecodeBitmap(QByteArray(read.bytes.data(), static_cast<qsizetype>(read.bytes.size())));
    result.crc32 = Crc32(read.bytes);
    return result;
}

} // namespace ondix
