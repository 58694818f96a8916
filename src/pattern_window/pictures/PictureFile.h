#pragma once

// Picture files: encoded in memory for the safe writers, read back only from plain files, with a damaged
// (cut-off) Windows bitmap told apart from a complete one.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

namespace ondix {

/// The image encoded in the format ("BMP", "PNG", "PPM"); empty, with *error set, when it cannot be.
QByteArray EncodePicture(const QImage &image, const char *format, QString *error);

/// What reading a picture file gave: the image, or why there is none.
struct PictureRead {
    QImage image;
    QString error; ///< why no image could be read, in words
    bool missing = false; ///< no file of that name exists
    std::uint32_t crc32 = 0; ///< of the file's bytes, by which the settings file beside a pattern names it
};

/// Decodes a Windows bitmap. A bitmap whose pixel rows end before the header says they do is refused as
/// damaged instead of shown with its missing rows black.
PictureRead DecodeBitmap(const QByteArray &bytes);

/// Reads a Windows bitmap from a plain file (a folder, pipe or device is refused without waiting on it).
PictureRead ReadBitmapFile(const QString &fileName);

} // namespace ondix
