#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace ondix::render {

/// The picture format for a file name: "BMP", "PNG" or "PPM" by its extension (any case), or nothing.
std::optional<QByteArray> ImageFormatFor(const QString &fileName);

} // namespace ondix::render
