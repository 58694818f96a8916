#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <string>

namespace ondix::render {

/// The picture format for a file name: "BMP", "PNG" or "PPM" by its extension (any case), or nothing.
std::optional<QByteArray> ImageFormatFor(const QString &fileName);

/// The header of a binary PPM (P6) picture width × height with channel values up to 255: followed by the
/// raster's bytes as they are (three per pixel, row by row, no padding) it is the whole file, the same bytes
/// Qt's PPM writer gives, without making a copy of a poster-sized picture first.
std::string PpmHeader(int width, int height);

} // namespace ondix::render
