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

namespace {

// The largest rectangle of the picture's shape within the frame, from its top-left corner: the picture is
// enlarged (or reduced) alike in both directions, never stretched more one way than the other.
QRect fittedInto(QSize frame, QSize picture)
{
    if (picture.isEmpty() || frame.isEmpty())
        return QRect(QPoint(0, 0), frame);
    const auto scaled = [](int length, int to, int from) {
        return std::max(1, static_cast<int>(Round(static_cast<double>(length) * to / from)));
    };
    // The width limits when frame width / picture width is the smaller scale.
    if (static_cast<qint64>(frame.width()) * picture.height() <= static_cast<qint64>(frame.height()) * picture.width())
        return QRect(0, 0, frame.width(), scaled(frame.width(), picture.height(), picture.width()));
    return QRect(0, 0, scaled(frame.height(), picture.width(), picture.height()), frame.height());
}

} // namespace

PageLayout LayOutPage(int pageWidth, int printSize, QSize pictureSize, QSize bigArea)
{
    PageLayout layout;
    layout.side = static_cast<int>(Round(static_cast<double>(pageWidth) / std::max(printSize, 1)));
    if (bigArea.isEmpty()) {
        layout.picture = fittedInto(QSize(layout.side, layout.side), pictureSize);
        layout.captionTop = layout.picture.height();
    } else {
        layout.picture = fittedInto(bigArea, pictureSize);
        layout.captionTop = std::max(layout.side, layout.picture.height());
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
        painter.drawImage(layout.picture, picture); // of the picture's own shape: enlarged alike both ways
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
        PaintPatternPage(painter, LayOutPage(pageWidth, printSize, picture.size()), picture, caption);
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
