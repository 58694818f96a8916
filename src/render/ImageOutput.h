#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace ondix::render {

/// The picture format for a file name: "BMP", "PNG" or "PPM" by its extension (any case), or nothing.
std::optional<QByteArray> ImageFormatFor(const QString &fileName);

/// Writes the image in the format its extension names. The file appears only when it is complete, so a
/// failure leaves whatever was there before. Returns an error text, or an empty string on success.
QString WriteImageFile(const QImage &image, const QString &fileName);

} // namespace ondix::render
