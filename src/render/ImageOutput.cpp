#include "render/ImageOutput.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace ondix::render {

std::optional<QByteArray> ImageFormatFor(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("png") || suffix == QLatin1String("ppm"))
        return suffix.toUpper().toLatin1();
    return std::nullopt;
}

QString WriteImageFile(const QImage &image, const QString &fileName)
{
    const auto format = ImageFormatFor(fileName);
    if (!format)
        return QStringLiteral("%1: the picture must end in .bmp, .png or .ppm").arg(fileName);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: cannot be created: %2").arg(fileName, file.errorString());
    QImageWriter writer(&file, *format);
    if (!writer.write(image))
        return QStringLiteral("%1: cannot be written: %2").arg(fileName, writer.errorString());
    if (!file.commit())
        return QStringLiteral("%1: cannot be written: %2").arg(fileName, file.errorString());
    return {};
}

} // namespace ondix::render
