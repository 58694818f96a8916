// The graph commands of the pattern window: graph kinds, colour switches, add/new, bold lines, 10 %, delete.
#include "pattern_window/ui/TForm3.h"

#include "graphs/ui/GraphPlotter.h"
#include "graphs/SectionCurves.h"
#include "shared_ui/WindowStyle.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace ondix;

namespace {

const QString kScaleTo100 = QStringLiteral("..to 100%");
const QString kScaleTo10 = QStringLiteral("..to 10%");

/// Copies a graph's working canvas into its picture, plain or ANDed over what the picture shows.
void ShowGraph(const GraphPlotter &plotter, GraphAxis axis, PictureBox *picture, bool add)
{
    picture->show();
    QImage image = picture->image();
    plotter.copyInto(
        axis, image, add, axis == GraphAxis::X ? GraphPlotter::kXPictureSize : GraphPlotter::kYPictureSize);
    picture->setImage(image);
}

/// A colour's switch: a colour without light always ends off; otherwise the switch flips. Its marker shows
/// the colour while on and black while off; its menu item is ticked while on.
void ColourSwitch(std::int32_t percent, std::int32_t &graphOn, QLabel *marker, QAction *menuItem, const QColor &colour)
{
    if (percent == 0)
        graphOn = 1;
    graphOn = -graphOn;
    SetGroundColour(marker, graphOn == 1 ? colour : QColor(Qt::black));
    marker->update();
    menuItem->setChecked(graphOn == 1);
}

/// A bold switch from its check box: flips the flag, sets the pen width at once and the menu tick, and
/// keeps the check box itself in agreement when the command was run without it.
void BoldSwitch(std::int32_t &bold, GraphPlotter &plotter, GraphAxis axis, QAction *menuItem, QCheckBox *box)
{
    bold = -bold;
    plotter.setBold(axis, bold == -1);
    menuItem->setChecked(bold == -1);
    if (box->isChecked() != (bold == -1)) {
        const QSignalBlocker blocker(box);
        box->setChecked(bold == -1);
    }
}

/// The bold switch from the menu: ticking or unticking the check box runs its command, so that menu and
/// check box always agree.
void MenuBoldSwitch(std::int32_t bold, QCheckBox *box, void (TForm3::*boxCommand)(), TForm3 &form)
{
    const bool makeBold = bold == 1;
    if (box->isChecked() != makeBold)
        box->setChecked(makeBold); // its toggled signal runs the check box's command
    else
        (form.*boxCommand)();
}

/// New or add mode of one graph: the chosen radio button and menu item are ticked, the other pair unticked.
void AddMode(std::int32_t &flag, std::int32_t value, QRadioButton *chosen, QAction *chosenItem, QRadioButton *other,
    QAction *otherItem)
{
    flag = value;
    otherItem->setChecked(false);
    chosenItem->setChecked(true);
    other->setChecked(false);
    chosen->setChecked(true); // turning it on runs its command once more, which repeats these settings
}

} // namespace

void TForm3::RunGraphCommand(std::int32_t kind, const QString &caption, QAction *menuItem)
{
    // The graph controls exist only at normal size (a shortcut key can still arrive at big size).
    if (isBigSize())
        return;
    SimulationState &state = m_sim.state;
    CollapseGraphGroup();
    Label4->setText(caption);
    state.GraphKind = kind;
    placeFullScreen(1);
    ListBox2->show();
    ListBox3->show();
    Image2->hide();
    Image3->hide();

    const bool rectangle = state.ApertureKind == kRectangle;
    if (rectangle) {
        SetGroundColour(Label7, colours::kRed); // busy: the rectangle's curves take longest
        Label7->repaint();
    }
    const SectionCurves curves = ComputeSectionCurves(state, m_sim.j1, ListBox1->width(), ListBox1->height());
    if (curves.computed) {
        state.PatternCentreX = curves.centreX;
        state.PatternCentreY = curves.centreY;
    }
    m_graphPlotter.clearToBackground();
    m_graphPlotter.drawCurves(state, curves, kind);
    if (rectangle)
        SetGroundColour(Label7, colours::kGreen);

    ShowGraph(m_graphPlotter, GraphAxis::X, Image2, state.AddXGraph == 1);
    ShowGraph(m_graphPlotter, GraphAxis::Y, Image3, state.AddYGraph == 1);
    ListBox2->hide();
    ListBox3->hide();
    // The half-widths of the pattern the graphs were drawn for, for every kind alike.
    Label13->setText(ScaleLabelText(GraphAxis::X, state.PatternCentreX, state.PixelsPerMetre));
    Label14->setText(ScaleLabelText(GraphAxis::Y, state.PatternCentreY, state.PixelsPerMetre));
    for (QLabel *label : { Label13, Label14 }) {
        label->adjustSize(); // the caption grows with the magnification's digits
        label->show();
        label->raise();
    }
    for (QAction *item : { Intenziteta1, Oblikovni1, Mrezni1, Povprecna1 })
        item->setChecked(item == menuItem);
}

void TForm3::ClearGraphs(bool toggleScale)
{
    if (isBigSize())
        return;
    CollapseGraphGroup();
    placeFullScreen(1);
    ListBox2->show();
    ListBox3->show();
    Image2->hide();
    Image3->hide();
    m_graphPlotter.clearWhite();
    if (toggleScale) {
        // The caption names the scale the next press chooses; at start it is neither, and the first press
        // shows the lower tenth.
        if (BitBtn2->text() == kScaleTo100) {
            m_sim.state.GraphScalePercent = 100;
            BitBtn2->setText(kScaleTo10);
            Procent1->setText(QStringLiteral("10 %"));
            BitBtn2->setToolTip(QStringLiteral("now 100% of graph height, but it will be changed to"));
        } else {
            m_sim.state.GraphScalePercent = 10;
            BitBtn2->setText(kScaleTo100);
            Procent1->setText(QStringLiteral("100 %"));
            BitBtn2->setToolTip(QStringLiteral("now 10% of graph height, but it will be changed to"));
        }
    }
    ShowGraph(m_graphPlotter, GraphAxis::X, Image2, false);
    ShowGraph(m_graphPlotter, GraphAxis::Y, Image3, false);
    ListBox2->hide();
    ListBox3->hide();
}

void TForm3::BitBtn2Click()
{
    ClearGraphs(true);
}

void TForm3::BitBtn10Click()
{
    RunGraphCommand(kIntensityGraph, QStringLiteral("intensity"), Intenziteta1);
}

void TForm3::BitBtn11Click()
{
    RunGraphCommand(kFormFactorGraph, QStringLiteral("form fact."), Oblikovni1);
}

void TForm3::BitBtn12Click()
{
    RunGraphCommand(kGratingFactorGraph, QStringLiteral("grating fac."), Mrezni1);
}

void TForm3::Button18Click()
{
    RunGraphCommand(kAverageGraph, QStringLiteral("avg.RGB E"), Povprecna1);
}

void TForm3::BitBtn13Click()
{
    ClearGraphs(false);
}

void TForm3::Button15Click()
{
    ColourSwitch(m_sim.state.RedPercent, m_sim.state.RedGraphOn, Label8, Rdea1, colours::kRed);
}

void TForm3::Button16Click()
{
    ColourSwitch(m_sim.state.GreenPercent, m_sim.state.GreenGraphOn, Label9, Zelena1, colours::kGreen);
}

void TForm3::Button17Click()
{
    ColourSwitch(m_sim.state.BluePercent, m_sim.state.BlueGraphOn, Label10, Modra1, colours::kBlue);
}

void TForm3::RadioButton5Click()
{
    AddMode(m_sim.state.AddYGraph, 1, RadioButton5, DodajY1, RadioButton6, NovY1);
}

void TForm3::RadioButton6Click()
{
    AddMode(m_sim.state.AddYGraph, 0, RadioButton6, NovY1, RadioButton5, DodajY1);
}

void TForm3::RadioButton7Click()
{
    AddMode(m_sim.state.AddXGraph, 1, RadioButton7, DodajX1, RadioButton8, NovX1);
}

void TForm3::RadioButton8Click()
{
    AddMode(m_sim.state.AddXGraph, 0, RadioButton8, NovX1, RadioButton7, DodajX1);
}

void TForm3::CheckBox1Click()
{
    BoldSwitch(m_sim.state.BoldYGraph, m_graphPlotter, GraphAxis::Y, DebelerteY1, CheckBox1);
}

void TForm3::CheckBox2Click()
{
    BoldSwitch(m_sim.state.BoldXGraph, m_graphPlotter, GraphAxis::X, Debelerte1, CheckBox2);
}

void TForm3::Debelerte1Click()
{
    MenuBoldSwitch(m_sim.state.BoldXGraph, CheckBox2, &TForm3::CheckBox2Click, *this);
}

void TForm3::DebelerteY1Click()
{
    MenuBoldSwitch(m_sim.state.BoldYGraph, CheckBox1, &TForm3::CheckBox1Click, *this);
}
