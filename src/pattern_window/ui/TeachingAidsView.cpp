/*
 * The pattern window's teaching aids: a "&View" menu whose items switch fields of the model's
 * TeachingAids, a pointer read-out, and the aids drawn over the pattern pictures and graphs. Menu
 * commands only write the model, and followExtensions, run on the model's extensionsChanged, sets
 * the menu checks, the pictures' views and overlays and the read-out's visibility from what the
 * model holds. Mouse signals of Image1 and Image4 drive pointerMoved, pointerPressed and
 * pointerReleased, which keep the pointer's place, a drag start and a measured line that
 * paintMeasurement draws. addViewMenu and createReadOut must run before connectControls, whose
 * connections and slots use the items and ReadOut they create.
 */
#include "pattern_window/ui/TeachingAidsView.h"

#include "engine/AidsOverlay.h"
#include "engine/ColourRendering.h"
#include "engine/Resolution.h"
#include "engine/TheoryMarks.h"
#include "frame/Rounding.h"
#include "pattern_window/ui/GraphMarks.h"
#include "pattern_window/ui/PanelControls.h"

#include <QInputDialog>
#include <QMenuBar>
#include <QPainter>
#include <QSignalBlocker>

#include <cmath>

namespace ondix {
namespace {

// Compared with the Manhattan length of the drag: a release 2 pixels right of the press (length 2)
// counts as a click, one at 2 right and 1 down (length 3) as a measured line.
constexpr int kLeastMeasuredDrag = 3; ///< pixels; a shorter drag is a click

} // namespace

// Parented to the window, so it is deleted with it; the model, view and graph panel are held by
// reference and must outlive it.
TeachingAidsView::TeachingAidsView(SimulationModel &model, PatternView &view, GraphPanel &graphs, QWidget *window)
    : QObject(window)
    , m_model(model)
    , m_view(view)
    , m_graphs(graphs)
    , m_window(window)
{
}

void TeachingAidsView::addViewMenu(QMenuBar *bar)
{
    // addMenu appends, so the "&View" menu comes after the menus already on the bar.
    ViewMenu = bar->addMenu(tr("&View"));
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    TheoryMarksItem = MakeAction(ViewMenu, "TheoryMarksItem", tr("Theory &marks"), true);
    RulerItem = MakeAction(ViewMenu, "RulerItem", tr("&Ruler and read-out (mm, mrad)"), true);
    MeasuringItem = MakeAction(ViewMenu, "MeasuringItem", tr("M&easure by dragging"), true);
    FaintLightItem = MakeAction(ViewMenu, "FaintLightItem", tr("&Faint light (gamma 0.5)"), true);
    // Not checkable: it opens the gamma dialog instead of switching an aid.
    FaintLightGammaItem = MakeAction(ViewMenu, "FaintLightGammaItem", tr("Faint light: &gamma…"));
    LivePatternItem = MakeAction(ViewMenu, "LivePatternItem", tr("&Live pattern"), true);
    ViewMenu->addSeparator();
    AidsHelpItem = MakeAction(ViewMenu, "AidsHelpItem", tr("&About the teaching aids"));
}

void TeachingAidsView::createReadOut(QWidget *panel)
{
    // The shape source is a lambda, so the read-out asks the model for the aperture shape at each
    // use rather than keeping one; hidden until followExtensions finds the ruler or measuring on.
    ReadOut = new PointerReadOut(m_model.state(), panel);
    ReadOut->setShapeSource([this] { return m_model.apertureShape(); });
    ReadOut->hide();
}

void TeachingAidsView::connectControls()
{
    // toggled also fires on setChecked, which is why followExtensions blocks the items' signals
    // while it sets them.
    connect(TheoryMarksItem, &QAction::toggled, this, [this](bool on) { switchAid(&TeachingAids::theoryMarks, on); });
    connect(RulerItem, &QAction::toggled, this, [this](bool on) { switchAid(&TeachingAids::ruler, on); });
    connect(MeasuringItem, &QAction::toggled, this, [this](bool on) { switchAid(&TeachingAids::measuring, on); });
    connect(LivePatternItem, &QAction::toggled, this, [this](bool on) { switchAid(&TeachingAids::livePattern, on); });
    connect(FaintLightItem, &QAction::toggled, this, &TeachingAidsView::switchFaintLight);
    connect(FaintLightGammaItem, &QAction::triggered, this, &TeachingAidsView::chooseFaintLightGamma);
    connect(AidsHelpItem, &QAction::triggered, this, [this] { emit helpWanted(kTeachingAidsHelp); });
    connect(&m_model, &SimulationModel::extensionsChanged, this, &TeachingAidsView::followExtensions);
    // A pattern made and pictures outdated by new settings are handled alike: both drop the
    // measured line.
    connect(&m_view, &PatternView::patternMade, this, &TeachingAidsView::followNewPattern);
    connect(&m_model, &SimulationModel::picturesOutdated, this, &TeachingAidsView::followNewPattern);
    // Both the normal and the big picture report the mouse, so the aids work at either size.
    watchPicture(m_view.Image1);
    watchPicture(m_view.Image4);
}

void TeachingAidsView::watchPicture(PictureBox *picture)
{
    connect(picture, &PictureBox::mouseMoved, this, &TeachingAidsView::pointerMoved);
    connect(picture, &PictureBox::mousePressed, this, &TeachingAidsView::pointerPressed);
    connect(picture, &PictureBox::mouseReleased, this, &TeachingAidsView::pointerReleased);
}

void TeachingAidsView::switchAid(bool TeachingAids::*aid, bool on)
{
    // Copies all the aids and writes them back with one field changed, so the other aids keep
    // their values.
    TeachingAids aids = m_model.extensions().aids;
    aids.*aid = on;
    m_model.setTeachingAids(aids);
}

void TeachingAidsView::switchFaintLight(bool on)
{
    TeachingAids aids = m_model.extensions().aids;
    // Off sets gamma 1.0; the chosen gamma stays in m_faintLightGamma for the next time faint
    // light is switched on.
    aids.displayGamma = on ? m_faintLightGamma : 1.0;
    m_model.setTeachingAids(aids);
}

void TeachingAidsView::chooseFaintLightGamma()
{
    // Opened with open(), so it does not block; it deletes itself on close, and only an accepted
    // value (doubleValueSelected) changes anything.
    auto *dialog = new QInputDialog(m_window);
    dialog->setObjectName(QStringLiteral("FaintLightDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Faint light"));
    dialog->setLabelText(tr("Display gamma, from 0.2 to 1 (smaller shows faint light brighter; "
                            "1 shows the picture as computed):"));
    dialog->setInputMode(QInputDialog::DoubleInput);
    dialog->setDoubleRange(0.2, 1.0);
    dialog->setDoubleDecimals(2);
    dialog->setDoubleStep(0.05);
    dialog->setDoubleValue(m_faintLightGamma);
    // Choosing a gamma applies it at once, whether or not faint light was checked before.
    connect(dialog, &QInputDialog::doubleValueSelected, this, [this](double gamma) {
        m_faintLightGamma = gamma;
        TeachingAids aids = m_model.extensions().aids;
        aids.displayGamma = gamma;
        m_model.setTeachingAids(aids);
    });
    dialog->open();
}

bool TeachingAidsView::readsPointer() const
{
    const TeachingAids &aids = m_model.extensions().aids;
    // Either aid needs the pointer's place; this decides pointer reading, the big picture's mouse
    // tracking and whether the read-out is shown.
    return aids.ruler || aids.measuring;
}

// The menu, the pictures, the graphs and the read-out show what the model holds, whoever switched it (the menu,
// a loaded settings file).
void TeachingAidsView::followExtensions()
{
    const TeachingAids &aids = m_model.extensions().aids;
    // Taken only while a gamma is shown, so switching faint light off (gamma 1.0) keeps the
    // remembered gamma.
    if (aids.showsGamma())
        m_faintLightGamma = aids.displayGamma;
    for (QAction *item : { TheoryMarksItem, RulerItem, MeasuringItem, FaintLightItem, LivePatternItem }) {
        // Without the blocker, setChecked would emit toggled and write the aids back to the model
        // from inside its own change notification.
        const QSignalBlocker quiet(item);
        item->setChecked(item == TheoryMarksItem ? aids.theoryMarks
                : item == RulerItem              ? aids.ruler
                : item == MeasuringItem          ? aids.measuring
                : item == FaintLightItem         ? aids.showsGamma()
                                                 : aids.livePattern);
    }
    // The caption shows the remembered gamma, e.g. "gamma 0.5", even while faint light is off.
    FaintLightItem->setText(tr("&Faint light (gamma %1)").arg(m_faintLightGamma));
    // The marks are the designed apertures' theory: there are none for an aperture of any shape.
    TheoryMarksItem->setEnabled(!m_model.extensions().shape.on);

    // A View rewrites the picture's pixels; it is set only when an aid is drawn into them, and an
    // empty View shows the picture as it is.
    const bool drawsOverPattern = aids.showsGamma() || aids.theoryMarks || aids.ruler;
    for (PictureBox *picture : { m_view.Image1, m_view.Image4 }) {
        picture->setView(drawsOverPattern
                ? PictureBox::View([this](const QImage &image) { return patternWithAids(image); })
                : PictureBox::View());
        picture->setOverlay(aids.measuring
                ? PictureBox::Overlay([this](QPainter &painter) { paintMeasurement(painter); })
                : PictureBox::Overlay());
    }
    // Each graph gets its own marks, with the axis and that graph's scale-label area captured in
    // the lambda.
    for (const GraphAxis axis : { GraphAxis::X, GraphAxis::Y }) {
        const PictureBox::View marked = [this, axis](const QImage &graph) {
            return GraphWithTheoryMarks(
                graph, m_model.state(), axis, kDesignedResolution, m_graphs.scaleLabelArea(axis));
        };
        (axis == GraphAxis::X ? m_graphs.Image2 : m_graphs.Image3)
            ->setView(aids.theoryMarks ? marked : PictureBox::View());
    }
    // Switching measuring off drops any line and unfinished drag, so none is painted when it comes
    // back.
    if (!aids.measuring) {
        m_measured.reset();
        m_dragStart.reset();
    }
    // The big picture follows the pointer only for the read-out.
    m_view.Image4->setMouseTracking(readsPointer());
    // Every change of the aids clears the measurement shown in the read-out.
    ReadOut->showMeasurement(std::nullopt);
    ReadOut->setVisible(readsPointer());
}

// A pattern made again, or outdated by new settings: the measured line belonged to the old pattern, and the
// read-out gives what the new settings have at the pointer's place.
void TeachingAidsView::followNewPattern()
{
    m_measured.reset();
    m_dragStart.reset();
    ReadOut->showMeasurement(std::nullopt);
    // The remembered pointer place is shown again for the new settings, without waiting for the
    // mouse to move.
    if (m_pointer)
        ReadOut->showPointer(*m_pointer);
    m_view.currentPicture()->update();
}

QImage TeachingAidsView::patternWithAids(const QImage &picture) const
{
    // The aids are drawn on the pattern area's own raster, so that the marks and the ruler find the pattern's
    // centre where the engine put it, also in the big picture, which shows a little less than the area.
    const QSize area = m_view.patternAreaSize();
    PatternRaster raster(area.width(), area.height());
    // Only the overlap of picture and area is copied: for a picture 600 wide in an area 640 wide,
    // columns 600 to 639 of the raster stay as PatternRaster made them.
    const int width = std::min(area.width(), picture.width());
    const int height = std::min(area.height(), picture.height());
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        std::uint8_t *row = raster.row(y);
        for (int x = 0; x < width; ++x, row += 3) {
            row[0] = static_cast<std::uint8_t>(qRed(line[x]));
            row[1] = static_cast<std::uint8_t>(qGreen(line[x]));
            row[2] = static_cast<std::uint8_t>(qBlue(line[x]));
        }
    }
    DrawTeachingAids(raster, m_model.state(), m_model.extensions().aids, kDesignedResolution);
    // Converted so each scan line can be written as QRgb; pixels outside the overlap keep the
    // picture's colours.
    QImage shown = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(shown.scanLine(y));
        const std::uint8_t *row = raster.row(y);
        for (int x = 0; x < width; ++x, row += 3)
            line[x] = qRgb(row[0], row[1], row[2]);
    }
    return shown;
}

PlanePoint TeachingAidsView::planePoint(int x, int y) const
{
    const QSize area = m_view.patternAreaSize();
    // Pixel coordinates relative to the area's centre as CentreOf gives it, with y still growing
    // downward.
    return { double(x - CentreOf(area.width())), double(y - CentreOf(area.height())) };
}

void TeachingAidsView::pointerMoved(int x, int y)
{
    if (!readsPointer())
        return;
    // Kept in plane coordinates so followNewPattern can show it again for a new pattern.
    m_pointer = planePoint(x, y);
    ReadOut->showPointer(*m_pointer);
    if (m_dragStart) {
        // The line is kept in pixels for painting; the read-out gets both ends in plane
        // coordinates.
        m_measured = { { *m_dragStart, QPoint(x, y) } };
        ReadOut->showMeasurement(std::pair { planePoint(m_dragStart->x(), m_dragStart->y()), planePoint(x, y) });
        m_view.currentPicture()->update();
    }
}

void TeachingAidsView::pointerPressed(Qt::MouseButton button, int x, int y)
{
    // A drag starts only with the left button while measuring is on; the old line is dropped at
    // once.
    if (!m_model.extensions().aids.measuring || button != Qt::LeftButton)
        return;
    m_dragStart = QPoint(x, y);
    m_measured.reset();
}

void TeachingAidsView::pointerReleased(Qt::MouseButton button, int x, int y)
{
    // m_dragStart is set only by a left press while measuring, so other releases are ignored.
    if (!m_dragStart || button != Qt::LeftButton)
        return;
    const QPoint start = *m_dragStart;
    m_dragStart.reset();
    if ((QPoint(x, y) - start).manhattanLength() < kLeastMeasuredDrag) {
        // A click, not a drag: on the normal picture it freezes or frees the pointer as without measuring.
        m_measured.reset();
        ReadOut->showMeasurement(std::nullopt);
        // sender() tells which picture was clicked; only the normal picture toggles the pointer
        // mode.
        if (sender() == m_view.Image1)
            m_view.toggleMouseMode(start.x(), start.y());
    } else {
        m_measured = { { start, QPoint(x, y) } };
        ReadOut->showMeasurement(std::pair { planePoint(start.x(), start.y()), planePoint(x, y) });
    }
    // Repainted in both cases so the line appears or disappears.
    m_view.currentPicture()->update();
}

void TeachingAidsView::paintMeasurement(QPainter &painter) const
{
    if (!m_measured)
        return;
    const auto [a, b] = *m_measured;
    // A 1-pixel yellow line with a circle of radius 2 at each end.
    painter.setPen(QPen(Qt::yellow, 1));
    painter.drawLine(a, b);
    painter.drawEllipse(a, 2, 2);
    painter.drawEllipse(b, 2, 2);
}

} // namespace ondix
