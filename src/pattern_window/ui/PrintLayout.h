#pragma once

// The printed page of a diffraction pattern: the picture in the top-left corner and, beneath it, the five
// caption lines that say how it was made. Usable on any paint device (a printer, a PDF writer, an image),
// so the window and the command-line renderer print the same page.

#include "frame/SimulationState.h"
#include "pattern_window/Caption.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace ondix {

/// Printers lay the page out in their own pixels; the caption's line distances (40 to 60 pixels) are chosen
/// for about 300 dots per inch, so the page is drawn at this resolution on every device.
inline constexpr int kPrintResolution = 300;
/// The title under which a print job is queued.
inline constexpr const char *kPrintJobTitle = "diffraction pattern";

/// Where the picture and the caption go on a page whose printable width is pageWidth device pixels.
struct PageLayout {
    int side = 0; ///< Round(pageWidth / printSize): the printed width of a normal-size picture
    QRect picture; ///< the rectangle the picture is drawn into, from the page's top-left corner
    int captionTop = 0; ///< the caption lines lie this far below the page top plus their own offset
};

/// The layout for a picture of pictureSize pixels. The picture keeps its shape (circles stay round): it is
/// enlarged alike in both directions to the largest rectangle of its shape within a frame from the page's
/// top-left corner. A normal-size picture's frame is the square of side Round(pageWidth / printSize), so the
/// 337 × 297 picture is side wide and Round(side × 297 / 337) high, and the caption starts at its bottom.
/// When bigArea is not empty the picture is the big one and its frame is bigArea (the pattern window's client
/// area in screen pixels, taken as device pixels); its caption starts below the square, or below the picture
/// where it reaches further, so it is never printed over the pattern. An empty picture takes its whole frame.
/// printSize is 1..10; smaller values count as 1.
PageLayout LayOutPage(int pageWidth, int printSize, QSize pictureSize, QSize bigArea = {});

/// Paints the page: the picture drawn into layout.picture (nothing for an empty picture) and the caption
/// lines at the left edge, each with the top of its text at captionTop + its offset. The caption uses an
/// 8-point font of the application's default family.
void PaintPatternPage(
    QPainter &painter, const PageLayout &layout, const QImage &picture, const std::vector<CaptionLine> &caption);

/// The one-page PDF of a normal-size picture with its caption (as PrintPatternToPdf writes it), made in
/// memory; empty when the page cannot be made.
QByteArray PatternPagePdf(const QImage &picture, const SimulationState &state, int printSize);

/// The same page with the given caption lines (the designed ones, and any extra line an aid adds).
QByteArray PatternPagePdf(const QImage &picture, const std::vector<CaptionLine> &caption, int printSize);

/// Writes a one-page PDF of a normal-size picture with its caption, laid out as the pattern window prints
/// it: A4 at kPrintResolution, the printable width within the default margins. The file is written through
/// a temporary file with every write and the flush checked, so a failure (a full disk) leaves an older file
/// of that name as it was; a folder, pipe or device of that name is refused. Returns false and sets *error
/// to the reason when the file cannot be written.
bool PrintPatternToPdf(const QImage &picture, const SimulationState &state, int printSize, const QString &pdfPath,
    QString *error = nullptr);

} // namespace ondix
