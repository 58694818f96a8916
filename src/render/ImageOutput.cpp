/*
 * Chooses a picture format from a file's extension and builds the P6 header written before raw
 * pixel bytes.
 */
#include "render/ImageOutput.h"

#include <QFileInfo>

namespace ondix::render {

std::optional<QByteArray> ImageFormatFor(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // The suffix is lowercased above, so "Shot.PNG" gives "PNG".
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("png") || suffix == QLatin1String("ppm"))
        return suffix.toUpper().toLatin1();
    return std::nullopt;
}

std::string PpmHeader(int width, int height)
{
    return "P6\n" + std::to_string(width) + ' ' + std::to_string(height) + "\n255\n";
}

} // namespace ondix::render
