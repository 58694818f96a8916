#include "pattern_window/ui/PrintLayout.h"

#include "frame/Rounding.h"
#include "frame/SafeFile.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace ondix {

PageLayout LayOutPage(int pageWidth, int printSize, QSize bigArea)
{
    PageLayout layout;
    layout.side = static_cast<int>(Round(static_cast<double>(pageWidth) / std::max(printSize, 1)));
    if (bigArea.isEmpty()) {
        layout.picture = QRect(0, 0, layout.side, layout.side);
        layout.captionTop = layout.side;
    } else {
        layout.picture = QRect(QPoint(0, 0), bigArea);
        layout.captionTop = std::max(layout.side, bigArea.height());
    }
    return layout;
}

void PaintPatternPage(
    QPainter &painter, const PageLayout &layout, const QImage &picture, const std::vector<CaptionLine> &caption)
{
    // The pattern is stored as it is, pixel for pixel: a lossy (JPEG) copy would blur its fine fringes and
    // tint its colours.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    if (!picture.isNull())
        painter.drawImage(layout.picture, picture); // stretched, unequally if the picture is not square
    QFont font = painter.font();
    font.setPointSizeF(8);
    font.setStyleStrategy(QFont::PreferNoShaping); // no ligatures, so the words can be found in a PDF
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int ascent = QFontMetrics(font, painter.device()).ascent();
    for (const CaptionLine &line : caption)
        painter.drawText(QPoint(0, layout.captionTop + line.offset + ascent), QString::fromStdString(line.text));
}

QByteArray PatternPagePdf(const QImage &picture, const SimulationState &state, int printSize)
{
    return PatternPagePdf(picture, CaptionLines(state), printSize);
}

QByteArray PatternPagePdf(const QImage &picture, const std::vector<CaptionLine> &caption, int printSize)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPrintResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        writer.setTitle(QString::fromLatin1(kPrintJobTitle));
        writer.setCreator(QStringLiteral("Ondix"));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        const int pageWidth = writer.pageLayout().paintRectPixels(kPrintResolution).width();
        PaintPatternPage(painter, LayOutPage(pageWidth, printSize), picture, caption);
        if (!painter.end())
            return {};
    }
    return bytes;
}

bool PrintPatternToPdf(
    const QImage &picture, const SimulationState &state, int printSize, const QString &pdfPath, QString *error)
{
    // The page is made in memory and written with every byte checked: a full disk leaves no cut-off PDF.
    const QByteArray pdf = PatternPagePdf(picture, state, printSize);
    const FileWriteResult written = pdf.isEmpty()
        ? FileWriteResult { FileWriteStatus::WriteFailed, "the PDF page cannot be made" }
        : WriteFileSafely(QFile::encodeName(pdfPath).toStdString(), std::string_view(pdf.constData(), pdf.size()));
    if (!written.ok() && error)
        *error = QString::fromStdString(written.reason);
    return written.ok();
}

} // namespace ondix
