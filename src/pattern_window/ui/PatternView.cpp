// The pattern view: the pattern area, its pictures and section lines, MAKE, Negative and the pointer.
#include "pattern_window/ui/PatternView.h"

#include "engine/AidsOverlay.h"
#include "engine/LightPattern.h"
#include "engine/Patterns.h"
#include "engine/Resolution.h"
#include "engine/nearfield/Bench.h"
#include "engine/shapes/ApertureShape.h"
#include "frame/PatternArea.h"
#include "frame/Rounding.h"
#include "pattern_window/Caption.h"
#include "pattern_window/ui/DarkHint.h"
#include "pattern_window/ui/PanelControls.h"
#include "pattern_window/ui/RasterImage.h"
#include "shared_ui/WindowStyle.h"
#include "shared_ui/WindowZoom.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace ondix {

namespace {

const char *const kNormalAreaHint
    = QT_TRANSLATE_NOOP("ondix::PatternView", "diffraction pattern-click to switch mouse mode ON/OFF");
const char *const kBigAreaHint = QT_TRANSLATE_NOOP("ondix::PatternView", "diffraction pattern");

// The plain copy of MAKE: the pattern goes into the picture pixel for pixel from the top-left corner; the
// picture keeps its own size, so what does not fit is cut off. What the pattern does not cover (the last
// column or two) is black, as the pattern area is before the engine paints it, and never keeps what an
// earlier picture or its negative left there.
void copyIntoPicture(PictureBox *picture, const QImage &pattern)
{
    QImage &target = picture->canvas();
    target.fill(Qt::black);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, pattern);
    painter.end();
    picture->update();
}

// The section lines mark the fixed point on the normal picture: they are shown whenever that picture is
// shown while the pointer is frozen, and go with it, so they never lie over an empty area and a frozen
// read-out always has its point on screen.
class SectionLinesFollowPicture : public QObject {
public:
    SectionLinesFollowPicture(const SimulationState &state, QWidget *picture, Shape *horizontal, Shape *vertical)
        : QObject(picture)
        , m_state(state)
        , m_lines { horizontal, vertical }
    {
        picture->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
            const bool shown = event->type() == QEvent::ShowToParent && m_state.MouseMode == 1;
            for (Shape *line : m_lines) {
                line->setVisible(shown);
                line->raise();
            }
        }
        return false;
    }

private:
    const SimulationState &m_state;
    std::array<Shape *, 2> m_lines;
};

} // namespace

PatternView::PatternView(SimulationModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_sim(model.simulation())
{
    connect(&m_model, &SimulationModel::patternKindChosen, this, &PatternView::showChosenPatternKind);
}

void PatternView::createPictures(QWidget *client)
{
    ListBox1 = new PictureBox(client, Qt::black);
    Place(ListBox1, "ListBox1", QRect(1, 0, 336, 297), tr(kNormalAreaHint));
    Image1 = new PictureBox(client, Qt::black);
    Place(Image1, "Image1", QRect(0, 0, 337, 297), tr(kNormalAreaHint));
    Image1->setCursor(Qt::CrossCursor);
    // A keyboard user fixes the section point too: Tab to the picture, arrows, Enter, as a click does.
    Image1->setKeyboardPointer(true);
    Image4 = new PictureBox(client, Qt::black);
    Place(Image4, "Image4", QRect(0, 0, 472, 412), tr(kBigAreaHint));
    Image4->setMouseTracking(false);
    Image4->hide();
    // On a screen with more device pixels than logical ones the pictures show the pattern computed that much finer.
    Image1->setSharpSource([this](int resolution) { return pictureAtResolution(true, resolution); });
    Image4->setSharpSource([this](int resolution) { return pictureAtResolution(false, resolution); });

    Shape1 = new Shape(client, Qt::white, true);
    Place(Shape1, "Shape1", QRect(0, 0, 337, 3));
    Shape1->hide();
    Shape2 = new Shape(client, Qt::white, true);
    Place(Shape2, "Shape2", QRect(0, 0, 3, 297));
    Shape2->hide();
    darkHint = new DarkHint(m_model, client);
    darkHint->placeOver(DesignedGeometry(ListBox1));
}

void PatternView::createReadOut(QWidget *panel)
{
    Label1 = MakeLabel(panel, "Label1", tr("init.x =0"), QRect(4, 2, 76, 16));
    Label2 = MakeLabel(panel, "Label2", tr("init.y =0"), QRect(82, 2, 76, 16));
}

void PatternView::createPointerLabels(QWidget *client)
{
    Label11 = MakeLabel(client, "Label11", QStringLiteral("x=0"), QRect(482, 88, 76, 16));
    Label12 = MakeLabel(client, "Label12", QStringLiteral("y=0"), QRect(560, 88, 76, 16));
    Label5 = MakeLabel(client, "Label5", tr("mouse active"), QRect(482, 104, 154, 16), colours::kLime);
}

void PatternView::createCommands(QWidget *client)
{
    BitBtn14 = MakeButton(client, "BitBtn14", tr("MAKE d.patt.!"), QRect(482, 141, 154, 28));
    QFont bold = BitBtn14->font();
    bold.setBold(true);
    BitBtn14->setFont(bold);
    BitBtn4 = MakeButton(client, "BitBtn4", tr("Negative"), QRect(482, 171, 154, 22));
    // Tab goes from MAKE to the picture it made; the window's first control to take the keyboard stays a button.
    QWidget::setTabOrder(BitBtn14, Image1);
    Label6 = MakeLabel(client, "Label6", tr("PHOTO type"), QRect(482, 196, 154, 16));
}

void PatternView::addPatternItems(QMenu *menu)
{
    Naredi1 = MakeAction(menu, "Naredi1", tr("Make diff. pattern"));
    Negativ1 = MakeAction(menu, "Negativ1", tr("Negative of diff. patt."));
}

void PatternView::connectControls()
{
    connect(BitBtn14, &QPushButton::clicked, this, &PatternView::BitBtn14Click);
    connect(Naredi1, &QAction::triggered, this, &PatternView::BitBtn14Click);
    connect(BitBtn4, &QPushButton::clicked, this, &PatternView::BitBtn4Click);
    connect(Negativ1, &QAction::triggered, this, &PatternView::BitBtn4Click);
    connect(Image1, &PictureBox::mouseMoved, this, &PatternView::image1MouseMove);
    connect(Image1, &PictureBox::mousePressed, this, &PatternView::image1MouseDown);
    new SectionLinesFollowPicture(m_sim.state, Image1, Shape1, Shape2);
}

QSize PatternView::patternAreaSize() const
{
    return DesignedSize(ListBox1);
}

bool PatternView::isBigSize() const
{
    return patternAreaSize().width() != m_sim.state.NormalPatternWidth;
}

PictureBox *PatternView::currentPicture() const
{
    return isBigSize() ? Image4 : Image1;
}

void PatternView::setBigSize(bool big)
{
    const SimulationState &state = m_sim.state;
    if (big) {
        Image1->hide();
        const PatternArea area = PatternAreaOf(state, true);
        ResizeDesigned(ListBox1, QSize(area.width, area.height));
        ListBox1->setToolTip(tr(kBigAreaHint));
        SetShown({ Label1, Label2, Label11, Label12, Label5, Shape1, Shape2 }, false);
    } else {
        Image4->hide();
        ResizeDesigned(ListBox1, QSize(state.NormalPatternWidth, state.NormalPatternHeight));
        ListBox1->setToolTip(tr(kNormalAreaHint));
        SetShown({ Label1, Label2, Label11, Label12, Label5 }, true);
    }
    darkHint->placeOver(DesignedGeometry(ListBox1));
}

void PatternView::hidePictures()
{
    SetShown({ Image1, Image4 }, false);
}

void PatternView::showChosenPatternKind(std::uint8_t kind)
{
    Label6->setText(kind == kDot ? tr("DOT diff.patt.") : tr("PHOTO patt."));
    if (m_model.extensions().aids.livePattern)
        remakeShownPattern();
    else
        hidePictures();
}

QImage PatternView::makePatternImage()
{
    PatternRaster raster(patternAreaSize().width(), patternAreaSize().height());
    const BenchSettings &bench = m_model.extensions().bench;
    const ApertureShape *shape = m_model.apertureShape();
    // The lens-free picture and a shape's take up to a few tenths of a second: the pointer says the program is
    // busy.
    const bool slow = !bench.lens || shape;
    if (slow)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (shape) { // a shape's far field, at the bench's distance
        ApplyBench(m_sim.state, bench);
        MakeShapePattern(m_sim.state, raster, m_sim.random, *shape, m_model.lightOptions());
    } else {
        MakeBenchPattern(m_sim.state, raster, m_sim.random, m_sim.j1, m_model.lightOptions(), bench);
    }
    if (slow)
        QGuiApplication::restoreOverrideCursor();
    showExposure(raster.width(), raster.height());
    // A PHOTO picture, the bench's too, can be computed again at a finer resolution; DOT pictures are enlarged.
    m_photoMadeHere = m_sim.state.PatternKind == kPhoto;
    m_negative = false;
    return ToImage(raster);
}

void PatternView::showExposure(int width, int height)
{
    // The factor of this picture's exposure, named over both pictures while the exposure options are applied,
    // so that two pictures can still be compared.
    const LightOptions applied = AppliedLight(m_sim.state, m_model.lightOptions(), m_model.extensions().bench);
    const ApertureShape *shape = m_model.apertureShape();
    m_exposureFactor = shape ? ShapeExposureFactor(m_sim.state, *shape, applied)
                             : ExposureFactor(m_sim.state, width, height, m_sim.j1, applied);
    QString named;
    if (applied.autoExposure || applied.exposureStops != 0.0)
        named = QString::fromStdString(LightCaptionLines(applied, 0, m_exposureFactor).back().text);
    QString note = named.isEmpty() ? QString() : QStringLiteral("\n") + named;
    if (m_model.apertureShape() && !m_model.extensions().bench.lens)
        note += tr("\nThe shape is drawn in the far field: the bench without a lens is computed for "
                   "the designed apertures only.");
    Image1->setToolTip(tr(kNormalAreaHint) + note);
    Image4->setToolTip(tr(kBigAreaHint) + note);
    emit exposureNamed(named);
}

PatternRaster PatternView::computedAreaAtResolution(int resolution) const
{
    // A PHOTO picture draws no random numbers: computing it again leaves the DOT pictures to come as they were.
    const QSize area = patternAreaSize();
    SimulationState state = m_sim.state;
    RandomSource unused;
    const ApertureShape *shape = m_model.apertureShape();
    PatternRaster fine = shape ? PaintAtResolution(state, area.width(), area.height(), resolution,
                             [&](SimulationState &at, PatternRaster &raster) {
                                 ApplyBench(at, m_model.extensions().bench);
                                 MakeShapePattern(at, raster, unused, *shape, m_model.lightOptions());
                             })
                               : MakeBenchPatternAtResolution(state, area.width(), area.height(), resolution, unused,
                                   m_sim.j1, m_model.lightOptions(), m_model.extensions().bench);
    if (m_negative)
        for (int y = 0; y < fine.height(); ++y) {
            std::uint8_t *row = fine.row(y);
            for (int i = 0; i < fine.width() * 3; ++i)
                row[i] = static_cast<std::uint8_t>(255 - row[i]);
        }
    return fine;
}

QImage PatternView::pictureAtResolution(bool normal, int resolution) const
{
    const PictureBox *picture = normal ? Image1 : Image4;
    if (resolution <= kDesignedResolution || picture->isEmpty())
        return pictureImage(normal);
    // The picture's own pixels as blocks; a PHOTO pattern made here computed again over them from the top-left
    // corner, as MAKE copies the pattern area into the picture.
    PatternRaster fine = Enlarged(ToRaster(picture->image()), resolution);
    const QSize area = patternAreaSize() * resolution;
    if (m_photoMadeHere) {
        const PatternRaster computed = computedAreaAtResolution(resolution);
        const int columns = std::min(computed.width(), fine.width());
        for (int y = 0; y < std::min(computed.height(), fine.height()); ++y)
            std::copy_n(
                computed.bytes().data() + static_cast<std::size_t>(y) * computed.width() * 3, columns * 3, fine.row(y));
    }
    // As on the screen: the aids are drawn on the pattern area's raster, whose centre is the pattern's.
    const TeachingAids &aids = m_model.extensions().aids;
    if (aids.showsGamma() || aids.theoryMarks || aids.ruler) {
        PatternRaster areaRaster(area.width(), area.height());
        const int columns = std::min(area.width(), fine.width());
        const int rows = std::min(area.height(), fine.height());
        for (int y = 0; y < rows; ++y)
            std::copy_n(fine.row(y), columns * 3, areaRaster.row(y));
        DrawTeachingAids(areaRaster, m_sim.state, aids, resolution);
        for (int y = 0; y < rows; ++y)
            std::copy_n(areaRaster.row(y), columns * 3, fine.row(y));
    }
    return ToImage(fine);
}

void PatternView::remakeShownPattern()
{
    PictureBox *picture = currentPicture();
    if (!picture->isVisibleTo(picture->window()))
        return;
    const QImage pattern = makePatternImage();
    ListBox1->setImage(pattern);
    copyIntoPicture(picture, pattern);
}

void PatternView::showLoadedPatternKind(bool dot)
{
    Label6->setText(dot ? tr("PIKAsta slika") : tr("FOTO slika"));
}

void PatternView::showLoadedPicture(const QImage &image, bool big)
{
    PictureBox *picture = big ? Image4 : Image1;
    picture->setImage(image);
    m_photoMadeHere = false;
    m_negative = false;
    ListBox1->hide();
    picture->show();
}

void PatternView::BitBtn14Click()
{
    SimulationState &state = m_sim.state;
    emit wholeScreenWanted();
    Label6->setText(state.PatternKind == kDot ? tr("DOT type ") : tr("PHOTO type"));
    Image4->hide();
    Image1->hide();
    QImage black(patternAreaSize(), QImage::Format_RGB32);
    black.fill(Qt::black);
    ListBox1->setImage(black);
    ListBox1->show();

    const QImage pattern = makePatternImage();
    ListBox1->setImage(pattern);

    const bool big = isBigSize();
    PictureBox *picture = big ? Image4 : Image1;
    picture->show();
    copyIntoPicture(picture, pattern);
    ListBox1->hide();
    emit patternMade(big);
}

void PatternView::BitBtn4Click()
{
    const bool big = patternAreaSize().height() != m_sim.state.NormalPatternHeight;
    emit negativeStarting(big);
    emit wholeScreenWanted();
    PictureBox *picture = big ? Image4 : Image1;
    if (picture->isEmpty())
        return; // nothing was made or loaded yet
    picture->canvas().invertPixels(QImage::InvertRgb);
    m_negative = !m_negative;
    picture->update();
}

void PatternView::image1MouseMove(int X, int Y)
{
    if (m_sim.state.MouseMode != -1)
        return;
    const QSize picture = DesignedSize(Image1);
    Label1->setText(QStringLiteral("x= %1").arg(X - Round(picture.width() * 0.5)));
    Label2->setText(QStringLiteral("y= %1").arg(Y - Round(picture.height() * 0.5)));
}

void PatternView::image1MouseDown(Qt::MouseButton, int X, int Y)
{
    // While measuring, a press starts a drag; a click without one comes back as toggleMouseMode.
    if (!m_model.extensions().aids.measuring)
        toggleMouseMode(X, Y);
}

void PatternView::toggleMouseMode(int X, int Y)
{
    SimulationState &state = m_sim.state;
    state.MouseMode = -state.MouseMode;
    if (state.MouseMode == 1) {
        SetTextColour(Label5, colours::kRed);
        Label5->setText(tr("mouse OFF"));
        const QRect picture = DesignedGeometry(Image1);
        state.SectionX = static_cast<std::int32_t>(X - Round(picture.width() * 0.5));
        state.SectionY = static_cast<std::int32_t>(Y - Round(picture.height() * 0.5));
        Label11->setText(QStringLiteral("x=%1").arg(state.SectionX));
        Label12->setText(QStringLiteral("y=%1").arg(state.SectionY));
        MoveDesigned(Shape1, picture.topLeft() + QPoint(0, Y));
        MoveDesigned(Shape2, picture.topLeft() + QPoint(X, 0));
        Shape1->show();
        Shape2->show();
        Shape1->raise();
        Shape2->raise();
    } else {
        SetTextColour(Label5, colours::kLime);
        Label5->setText(tr("mouse ON!"));
        Shape1->hide();
        Shape2->hide();
    }
}

} // namespace ondix
