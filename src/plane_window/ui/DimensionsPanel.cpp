#include "plane_window/ui/DimensionsPanel.h"

#include "frame/Rounding.h"
#include "plane_window/ui/PlaneControls.h"
#include "shared_ui/WindowStyle.h"

#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace ondix {

namespace {

// The size of an aperture is its bar's position in steps of 20 micrometres.
constexpr double kSizeStep = 2e-5;

QString micrometres(const char *prefix, double metres)
{
    return QString::fromLatin1(prefix) + QString::number(Round(metres * 1000000.0)) + QStringLiteral(" um");
}

// A scroll bar position for a real value: Round, kept inside the range of an int (a foreign file can ask
// for a spacing of any size, and a zero size makes the ratio infinite).
int barPosition(double value)
{
    return static_cast<int>(std::clamp<std::int64_t>(Round(value), INT_MIN, INT_MAX));
}

} // namespace

DimensionsPanel::DimensionsPanel(SimulationModel &model, QWidget *parent)
    : DragPanel(parent)
    , m_model(model)
{
    Place(this, "Panel3", QRect(16, 304, 305, 113),
        tr("Dimensions..(doubleclick to close, click, hold and move to move)"));
    MakeBlack(this);
    createControls();
    // Each handler runs whenever its bar's position changes, by the user or by a program step.
    const std::pair<QScrollBar *, void (DimensionsPanel::*)()> handlers[]
        = { { ScrollBar1, &DimensionsPanel::ScrollBar1Change }, { ScrollBar2, &DimensionsPanel::ScrollBar2Change },
              { ScrollBar3, &DimensionsPanel::ScrollBar3Change }, { ScrollBar4, &DimensionsPanel::ScrollBar4Change },
              { ScrollBar5, &DimensionsPanel::ScrollBar5Change }, { ScrollBar6, &DimensionsPanel::ScrollBar6Change } };
    for (const auto &[bar, handler] : handlers)
        connect(bar, &QScrollBar::valueChanged, this, handler);
}

void DimensionsPanel::createControls()
{
    ScrollBar1 = MakeScrollBar(this, "ScrollBar1", Qt::Horizontal, QRect(8, 8, 89, 17), 2, 5, 5,
        tr("distance between centres of apertures in X direction"));
    ScrollBar3 = MakeScrollBar(this, "ScrollBar3", Qt::Horizontal, QRect(104, 8, 97, 17), 1, 8, 5,
        tr("size of aperture(s) in X direction  (diameter in the case of circle)"));
    ScrollBar5 = MakeScrollBar(
        this, "ScrollBar5", Qt::Horizontal, QRect(208, 9, 94, 17), 1, 5, 1, tr("number of apertures in  X direction"));
    ScrollBar2 = MakeScrollBar(this, "ScrollBar2", Qt::Vertical, QRect(8, 48, 17, 45), 2, 5, 5,
        tr("distance between centres of apertures in Y direction "));
    ScrollBar4 = MakeScrollBar(
        this, "ScrollBar4", Qt::Vertical, QRect(107, 40, 17, 53), 1, 8, 5, tr("size of aperture(s) in Y direction "));
    ScrollBar6 = MakeScrollBar(
        this, "ScrollBar6", Qt::Vertical, QRect(283, 41, 17, 52), 1, 5, 1, tr("number of apertures in Y direction"));
    Label6 = MakeLabel(this, "Label6", tr("Dhor = 500 um"), QRect(8, 27, 96, 16));
    Label8 = MakeLabel(this, "Label8", tr("dhor = 100 um"), QRect(104, 27, 100, 16));
    Label10 = MakeLabel(this, "Label10", tr("Nhor = 1"), QRect(208, 27, 94, 16));
    Label5 = MakeLabel(this, "Label5", tr("Dver = 500 um"), QRect(8, 95, 96, 16));
    Label7 = MakeLabel(this, "Label7", tr("dver = 100 um"), QRect(107, 95, 100, 16));
    Label9 = MakeLabel(this, "Label9", tr("Nver = 1"), QRect(208, 95, 94, 16));
    // The labels of the second and third columns end under the right ends of their bars, so that a row's
    // texts keep apart in the window's bold italic type.
    for (QLabel *label : { Label8, Label10, Label7, Label9 })
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetShown({ ScrollBar1, ScrollBar2, ScrollBar4, ScrollBar6, Label6, Label5, Label7, Label9 }, false);
}

void DimensionsPanel::finishChange()
{
    emit changed();
    m_model.outdatePictures();
}

void DimensionsPanel::showDhor()
{
    Label6->setText(micrometres("Dhor = ", m_model.state().Dhor));
}

void DimensionsPanel::showDver()
{
    Label5->setText(micrometres("Dver = ", m_model.state().Dver));
}

void DimensionsPanel::ScrollBar1Change()
{
    emit aboutToChange();
    SimulationState &state = m_model.state();
    state.Dhor = state.dhor * ScrollBar1->value();
    showDhor();
    finishChange();
}

void DimensionsPanel::ScrollBar2Change()
{
    emit aboutToChange();
    SimulationState &state = m_model.state();
    state.Dver = state.dver * ScrollBar2->value();
    showDver();
    finishChange();
}

void DimensionsPanel::ScrollBar3Change()
{
    emit aboutToChange();
    SimulationState &state = m_model.state();
    state.dhor = ScrollBar3->value() * kSizeStep;
    Label8->setText(micrometres("dhor = ", state.dhor));
    state.Dhor = state.dhor * ScrollBar1->value();
    showDhor();
    // A circle's height is its diameter; its own label (hidden for the circle) keeps its text.
    if (state.ApertureKind == kCircle) {
        state.dver = state.dhor;
        state.Dver = state.dver * ScrollBar2->value();
        showDver();
    }
    finishChange();
}

void DimensionsPanel::ScrollBar4Change()
{
    emit aboutToChange();
    SimulationState &state = m_model.state();
    state.dver = ScrollBar4->value() * kSizeStep;
    Label7->setText(micrometres("dver = ", state.dver));
    state.Dver = state.dver * ScrollBar2->value();
    showDver();
    finishChange();
}

void DimensionsPanel::ScrollBar5Change()
{
    emit aboutToChange();
    SimulationState &state = m_model.state();
    state.Nhor = ScrollBar5->value();
    if (state.Nhor > 1)
        SetShown({ Label6, ScrollBar1 }, true);
    if (state.Nhor == 1)
        SetShown({ Label6, ScrollBar1 }, false);
    Label10->setText(tr("Nhor = %1").arg(state.Nhor));
    finishChange();
}

void DimensionsPanel::ScrollBar6Change()
{
    emit aboutToChange();
    SimulationState &state = m_model.state();
    state.Nver = ScrollBar6->value();
    if (state.Nver > 1)
        SetShown({ Label5, ScrollBar2 }, true);
    if (state.Nver == 1)
        SetShown({ Label5, ScrollBar2 }, false);
    Label9->setText(tr("Nver = %1").arg(state.Nver));
    finishChange();
}

void DimensionsPanel::fitToApertureKind()
{
    SimulationState &state = m_model.state();
    if (state.ApertureKind == kSlit) {
        // The slit keeps the Y settings in the state; they come back with a rectangle or a circle.
        if (state.Nhor == 1)
            SetShown({ ScrollBar1, Label6 }, false);
        SetShown({ ScrollBar2, Label5, ScrollBar4, Label7, ScrollBar6, Label9 }, false);
        return;
    }
    const bool rectangle = state.ApertureKind == kRectangle;
    if (rectangle)
        state.dver = ScrollBar4->value() * kSizeStep;
    else
        state.dver = state.dhor;
    state.Dver = state.dver * ScrollBar2->value();
    showDver();
    SetShown({ ScrollBar1, Label6 }, state.Nhor != 1);
    SetShown({ ScrollBar2, Label5 }, state.Nver != 1);
    SetShown({ ScrollBar4, Label7 }, rectangle);
    SetShown({ ScrollBar6, Label9 }, true);
}

void DimensionsPanel::showLoadedApertureKind()
{
    switch (m_model.state().ApertureKind) {
    case kSlit:
        SetShown({ ScrollBar2, Label5, ScrollBar4, Label7, ScrollBar6, Label9 }, false);
        break;
    case kCircle:
        SetShown({ ScrollBar4, Label7 }, false);
        SetShown({ ScrollBar6, Label9 }, true);
        break;
    case kRectangle:
        SetShown({ ScrollBar4, Label7, ScrollBar6, Label9 }, true);
        break;
    default:
        break; // an unknown kind changes no control
    }
}

// Setting a bar runs its own change handling when the position changes, which recomputes the values it
// controls; the labels then show the values as they are after that.
void DimensionsPanel::showPatternRecord(int index)
{
    const SimulationState &s = m_model.state();
    switch (index) {
    case 5:
        ScrollBar3->setValue(barPosition(s.dhor * 50000));
        Label8->setText(micrometres("dhor = ", s.dhor));
        break;
    case 6:
        ScrollBar4->setValue(barPosition(s.dver * 50000));
        Label7->setText(micrometres("dver = ", s.dver));
        break;
    case 7:
        ScrollBar1->setValue(barPosition(s.Dhor / s.dhor));
        showDhor();
        break;
    case 8:
        ScrollBar2->setValue(barPosition(s.Dver / s.dver));
        showDver();
        break;
    case 9:
        ScrollBar5->setValue(s.Nhor);
        if (s.Nhor > 1)
            SetShown({ Label6, ScrollBar1 }, true);
        else if (s.Nhor == 1)
            SetShown({ Label6, ScrollBar1 }, false);
        Label10->setText(tr("Nhor = ") + QString::number(s.Nhor));
        break;
    case 10:
        ScrollBar6->setValue(s.Nver);
        if (s.Nver > 1)
            SetShown({ Label5, ScrollBar2, Label9, ScrollBar6 }, true);
        else if (s.Nver == 1)
            SetShown({ Label5, ScrollBar2 }, false);
        Label9->setText(tr("Nver = ") + QString::number(s.Nver));
        break;
    default:
        break;
    }
}

} // namespace ondix
