#pragma once

// A printed page read back from its PDF as a reader sees it, with the poppler tools: where the picture lies on
// the page and where each caption line's text begins, in pixels at 300 per inch from the page's top-left
// corner.

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <optional>

struct PrintedPage {
    QRect picture; ///< the picture's pixels: everything not white above the caption
    QList<int> lineTops; ///< the top of each caption line's words, from the top down
};

namespace printed_page_detail {

inline std::optional<QByteArray> run(const QString &tool, const QStringList &arguments)
{
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

} // namespace printed_page_detail

/// The first page of the PDF; nothing when pdftoppm or pdftotext is missing or cannot read it.
inline std::optional<PrintedPage> ReadPrintedPage(const QString &pdf)
{
    using printed_page_detail::run;
    constexpr double kPixelsPerPoint = 300.0 / 72.0;
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    const auto words = run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    if (!words
        || !run(QStringLiteral("pdftoppm"),
            { QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, stem }))
        return std::nullopt;
    const QImage page(stem + QStringLiteral(".png"));
    if (page.isNull())
        return std::nullopt;

    PrintedPage read;
    static const QRegularExpression word(QStringLiteral("<word [^>]*yMin=\"([0-9.]+)\""));
    for (auto match = word.globalMatch(QString::fromUtf8(*words)); match.hasNext();) {
        const int top = static_cast<int>(std::lround(match.next().captured(1).toDouble() * kPixelsPerPoint));
        if (std::none_of(
                read.lineTops.begin(), read.lineTops.end(), [&](int line) { return std::abs(line - top) < 4; }))
            read.lineTops.append(top);
    }
    std::sort(read.lineTops.begin(), read.lineTops.end());
    const int pictureRows = read.lineTops.isEmpty() ? page.height() : read.lineTops.first() - 2;
    for (int y = 0; y < pictureRows; ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                read.picture |= QRect(x, y, 1, 1);
    return read;
}

/// Each caption line's distance below the picture's bottom edge.
inline QList<int> LinesBelowPicture(const PrintedPage &page)
{
    QList<int> offsets;
    for (int top : page.lineTops)
        offsets.append(top - (page.picture.top() + page.picture.height()));
    return offsets;
}
