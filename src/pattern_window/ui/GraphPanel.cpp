// The graph panel: its controls and the graph commands (graph kinds, colour switches, add/new, bold lines,
// 10 %, delete).
#include "pattern_window/ui/GraphPanel.h"

#include "engine/Resolution.h"
#include "engine/nearfield/Bench.h"
#include "frame/Rounding.h"
#include "graphs/MixtureCurves.h"
#include "graphs/SectionCurves.h"
#include "graphs/ShapeSection.h"
#include "pattern_window/ui/GraphMarks.h"
#include "pattern_window/ui/PanelControls.h"
#include "shared_ui/WindowStyle.h"
#include "shared_ui/WindowZoom.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace ondix {

namespace {

const char *const kScaleTo100 = QT_TRANSLATE_NOOP("ondix::GraphPanel", "..to 100%");
const char *const kScaleTo10 = QT_TRANSLATE_NOOP("ondix::GraphPanel", "..to 10%");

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
void MenuBoldSwitch(std::int32_t bold, QCheckBox *box, void (GraphPanel::*boxCommand)(), GraphPanel &panel)
{
    const bool makeBold = bold == 1;
    if (box->isChecked() != makeBold)
        box->setChecked(makeBold); // its toggled signal runs the check box's command
    else
        (panel.*boxCommand)();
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

GraphPanel::GraphPanel(SimulationModel &model, std::function<QSize()> patternArea, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_sim(model.simulation())
    , m_patternArea(std::move(patternArea))
{
    connect(&m_model, &SimulationModel::magnificationChanged, this, &GraphPanel::showScaleOfPattern);
    connect(&m_model, &SimulationModel::lightSwitched, this,
        [this](Light light, bool on) { switchLightControls(light, on, true); });
    connect(&m_model, &SimulationModel::lightMarked, this,
        [this](Light light, bool on) { switchLightControls(light, on, false); });
}

// Each working canvas lies over its picture while both are shown.
void GraphPanel::createPictures(QWidget *client)
{
    Image2 = new PictureBox(client, Qt::white);
    Place(Image2, "Image2", QRect(0, 304, 337, 133));
    Image3 = new PictureBox(client, Qt::white);
    Place(Image3, "Image3", QRect(344, 0, 129, 297));
    ListBox2 = new PictureBox(client, colours::kSilver);
    Place(ListBox2, "ListBox2", QRect(0, 302, 337, 129));
    ListBox3 = new PictureBox(client, colours::kSilver);
    Place(ListBox3, "ListBox3", QRect(344, 0, 129, 297));
    // On a screen with more device pixels than logical ones the graphs show curves drawn that much finer.
    Image2->setSharpSource([this](int resolution) { return sharpGraph(GraphAxis::X, resolution); });
    Image3->setSharpSource([this](int resolution) { return sharpGraph(GraphAxis::Y, resolution); });
}

// The scale labels grow with their text ("Xmax=8.4mm", "a=25.2mm"), so they are laid out wide enough for the
// longest; they let the pointer through to the graphs.
void GraphPanel::createScaleLabels(QWidget *client)
{
    Label13 = MakeLabel(client, "Label13", QStringLiteral("Xmax="), QRect(2, 305, 120, 16), Qt::black);
    Label14 = MakeLabel(client, "Label14", QStringLiteral("Ymax="), QRect(344, 1, 120, 16), Qt::black);
    for (QLabel *label : { Label13, Label14 })
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// "Type of graph" lies over the four kind buttons.
void GraphPanel::createKindGroup(QWidget *client)
{
    Panel3 = new QFrame(client);
    Place(Panel3, "Panel3", QRect(478, 230, 160, 68));
    MakeBlack(Panel3);
    Button18 = MakeButton(Panel3, "Button18", tr("avg. RGB int. "), QRect(2, 0, 104, 17),
        tr("average RGB (relative) intensity of diff. patt."));
    BitBtn10 = MakeButton(
        Panel3, "BitBtn10", tr("Intens.."), QRect(2, 17, 104, 17), tr("graph(s) for (relative) intensity"));
    BitBtn11 = MakeButton(Panel3, "BitBtn11", tr("Form f."), QRect(2, 34, 104, 17), tr("graph(s) for form factor"));
    BitBtn12
        = MakeButton(Panel3, "BitBtn12", tr("Grating f."), QRect(2, 51, 104, 17), tr("graph(s) for grating factor"));
    BitBtn5 = MakeButton(Panel3, "BitBtn5", tr("Type of graph"), QRect(2, 0, 104, 68));
    Button15
        = MakeButton(Panel3, "Button15", QStringLiteral("R"), QRect(110, 1, 30, 21), tr("graph(s) for red (ON/OFFl)"));
    Button16 = MakeButton(
        Panel3, "Button16", QStringLiteral("G"), QRect(110, 24, 30, 21), tr("graph(s) for green (ON/OFFl)"));
    Button17
        = MakeButton(Panel3, "Button17", QStringLiteral("B"), QRect(110, 47, 30, 21), tr("graph(s) for blue (ON/OFF)"));
    Label8 = MakeLabel(Panel3, "Label8", QString(), QRect(144, 6, 12, 12));
    Label9 = MakeLabel(Panel3, "Label9", QString(), QRect(144, 29, 12, 12));
    Label10 = MakeLabel(Panel3, "Label10", QString(), QRect(144, 52, 12, 12));
    for (QLabel *marker : { Label8, Label9, Label10 })
        SetGroundColour(marker, Qt::black);
    for (QPushButton *button : { Button15, Button16, Button17 })
        button->setEnabled(false);
    SetShown({ Button18, BitBtn10, BitBtn11, BitBtn12, BitBtn5, Button15, Button16, Button17, Label8, Label9, Label10 },
        false);
}

namespace {

/// The new/add choice and the bold-lines box of one graph, inside its group box.
struct GraphOptionControls {
    QGroupBox *box;
    QRadioButton *addGraph;
    QRadioButton *newGraph;
    QCheckBox *boldLines;
};

GraphOptionControls makeGraphOptions(QWidget *parent, const QString &title, const char *boxName, const QRect &place,
    const char *addName, const char *newName, const char *boldName)
{
    auto *box = new QGroupBox(title, parent);
    Place(box, boxName, place);
    auto *addGraph = MakeRadio(box, addName, GraphPanel::tr("+ new graph"), QRect(4, 16, 95, 18),
        GraphPanel::tr("plot new graph over old one"));
    auto *newGraph = MakeRadio(
        box, newName, GraphPanel::tr("New   graph"), QRect(4, 35, 95, 18), GraphPanel::tr("new graph on blank space"));
    newGraph->setChecked(true);
    auto *boldLines = new QCheckBox(GraphPanel::tr("Bold lines"), box);
    Place(boldLines, boldName, QRect(4, 55, 95, 18), GraphPanel::tr("bold lines (if checked)"));
    return { box, addGraph, newGraph, boldLines };
}

} // namespace

// The graph options lie under the Y graph, right of the X graph.
void GraphPanel::createOptions(QWidget *client)
{
    Panel2 = new QFrame(client);
    Place(Panel2, "Panel2", QRect(344, 300, 296, 142));
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Sunken);
    MakeBlack(Panel2);
    Label3 = MakeLabel(client, "Label3", tr("last graphs for"), QRect(348, 303, 110, 16));
    Label4 = MakeLabel(client, "Label4", QStringLiteral(".."), QRect(460, 303, 90, 16));
    BitBtn2
        = MakeButton(client, "BitBtn2", tr("..10 %"), QRect(552, 301, 86, 20), tr("show lower 10% of graph height.."));
    const GraphOptionControls yGraph = makeGraphOptions(
        client, tr("Y graph"), "GroupBox2", QRect(346, 322, 101, 78), "RadioButton5", "RadioButton6", "CheckBox1");
    GroupBox2 = yGraph.box;
    RadioButton5 = yGraph.addGraph;
    RadioButton6 = yGraph.newGraph;
    CheckBox1 = yGraph.boldLines;
    const GraphOptionControls xGraph = makeGraphOptions(
        client, tr("X graph"), "GroupBox3", QRect(449, 322, 101, 78), "RadioButton7", "RadioButton8", "CheckBox2");
    GroupBox3 = xGraph.box;
    RadioButton7 = xGraph.addGraph;
    RadioButton8 = xGraph.newGraph;
    CheckBox2 = xGraph.boldLines;
    BitBtn13 = MakeButton(client, "BitBtn13", tr("Delete graphs"), QRect(346, 404, 126, 34), tr("delete both graphs"));
}

void GraphPanel::addFunctionItems(QMenu *menu)
{
    Intenziteta1 = MakeAction(menu, "Intenziteta1", tr("Intensity"), true);
    Oblikovni1 = MakeAction(menu, "Oblikovni1", tr("Form factor"), true);
    Mrezni1 = MakeAction(menu, "Mrezni1", tr("Grating factor"), true);
    Povprecna1 = MakeAction(menu, "Povprecna1", tr("Average  RGB intensity "), true);
    menu->addSeparator();
    Rdea1 = MakeAction(menu, "Rdea1", tr("Red"), true, true);
    Zelena1 = MakeAction(menu, "Zelena1", tr("Green"), true, true);
    Modra1 = MakeAction(menu, "Modra1", tr("Blue"), true, true);
    for (QAction *channel : { Rdea1, Zelena1, Modra1 })
        channel->setEnabled(false); // no light of that colour yet
}

void GraphPanel::addGraphsItems(QMenu *menu)
{
    DodajY1 = MakeAction(menu, "DodajY1", tr("Add new Y graph"), true, false);
    NovY1 = MakeAction(menu, "NovY1", tr("New Y graph"), true, true);
    menu->addSeparator();
    DodajX1 = MakeAction(menu, "DodajX1", tr("Add new X graph"), true, false);
    NovX1 = MakeAction(menu, "NovX1", tr("New X graph"), true, true);
    menu->addSeparator();
    Debelerte1 = MakeAction(menu, "Debelerte1", tr("Bold lines ( X graph)"), true, false);
    DebelerteY1 = MakeAction(menu, "DebelerteY1", tr("Bold lines (Y graphs)"), true, false);
    menu->addSeparator();
    Procent1 = MakeAction(menu, "Procent1", QStringLiteral("10 %"));
    Brisi1 = MakeAction(menu, "Brisi1", tr("Delete graphs"));
    Brisi1->setShortcut(QKeySequence(Qt::Key_Delete));
}

void GraphPanel::connectControls()
{
    auto command = [this](QPushButton *button, QAction *item, void (GraphPanel::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
        connect(item, &QAction::triggered, this, handler);
    };
    auto radio = [this](QRadioButton *button, QAction *item, void (GraphPanel::*handler)()) {
        OnTurnedOn(button, this, handler);
        connect(item, &QAction::triggered, this, handler);
    };
    connect(BitBtn5, &QPushButton::clicked, this, &GraphPanel::BitBtn5Click);
    command(BitBtn2, Procent1, &GraphPanel::BitBtn2Click);
    command(BitBtn10, Intenziteta1, &GraphPanel::BitBtn10Click);
    command(BitBtn11, Oblikovni1, &GraphPanel::BitBtn11Click);
    command(BitBtn12, Mrezni1, &GraphPanel::BitBtn12Click);
    command(Button18, Povprecna1, &GraphPanel::Button18Click);
    command(BitBtn13, Brisi1, &GraphPanel::BitBtn13Click);
    command(Button15, Rdea1, &GraphPanel::Button15Click);
    command(Button16, Zelena1, &GraphPanel::Button16Click);
    command(Button17, Modra1, &GraphPanel::Button17Click);
    radio(RadioButton5, DodajY1, &GraphPanel::RadioButton5Click);
    radio(RadioButton6, NovY1, &GraphPanel::RadioButton6Click);
    radio(RadioButton7, DodajX1, &GraphPanel::RadioButton7Click);
    radio(RadioButton8, NovX1, &GraphPanel::RadioButton8Click);
    // A check box's command runs on every change of its state, also one made by a program step.
    connect(CheckBox1, &QCheckBox::toggled, this, &GraphPanel::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &GraphPanel::CheckBox2Click);
    connect(Debelerte1, &QAction::triggered, this, &GraphPanel::Debelerte1Click);
    connect(DebelerteY1, &QAction::triggered, this, &GraphPanel::DebelerteY1Click);
}

bool GraphPanel::isBigSize() const
{
    return m_patternArea().width() != m_sim.state.NormalPatternWidth;
}

void GraphPanel::setBigSize(bool big)
{
    // The graph pictures go in both sizes. At normal size the working canvases come back blank over them,
    // and the next graph shows them again (with their content, for "+ new graph"); the X picture reaches 6
    // pixels below its canvas, so it stays hidden meanwhile: that strip would show old curves.
    SetShown({ Image2, Image3 }, false);
    SetShown(
        { ListBox2, ListBox3, BitBtn2, BitBtn13, BitBtn5, Label3, Label4, GroupBox2, GroupBox3, Label13, Label14,
            BitBtn10, BitBtn11, BitBtn12, Button15, Button16, Button17, Button18, Label8, Label9, Label10, Panel2 },
        !big);
    if (!big) {
        BitBtn5->raise();
        Label13->raise();
        Label14->raise();
    }
}

void GraphPanel::showGraphGroup()
{
    SetShown({ BitBtn5, BitBtn10, BitBtn11, BitBtn12, Button15, Button16, Button17, Button18, Label8, Label9, Label10 },
        true);
    BitBtn5->raise(); // "Type of graph" lies over the four graph buttons until it is pressed
}

void GraphPanel::CollapseGraphGroup()
{
    SetShown({ Button18, BitBtn10, BitBtn11, BitBtn12 }, false);
    BitBtn5->show();
}

void GraphPanel::collapseForSize(bool big)
{
    CollapseGraphGroup();
    if (big)
        hideTypeOfGraph();
}

void GraphPanel::hideTypeOfGraph()
{
    BitBtn5->hide();
}

void GraphPanel::showColourSwitches(bool shown)
{
    SetShown({ Button15, Button16, Button17, Label8, Label9, Label10 }, shown);
}

void GraphPanel::hidePictures(bool canvasesToo)
{
    SetShown({ Image2, Image3 }, false);
    if (canvasesToo)
        SetShown({ ListBox2, ListBox3 }, false);
}

void GraphPanel::BitBtn5Click()
{
    BitBtn5->hide();
    emit kindGroupOpening();
    SetShown({ Button18, BitBtn10, BitBtn11, BitBtn12, Button15, Button16, Button17, Label8, Label9, Label10 }, true);
}

// Half-width and half-height of the pattern on the 1 m plane. Round(centre / PixelsPerMetre × 10000) counts
// tenths of a millimetre (168 pixels at 19998 per metre are 8.4 mm), so it is shown with its decimal point,
// as the graphs' scale labels show it.
void GraphPanel::showScaleOfPattern()
{
    const SimulationState &state = m_sim.state;
    auto millimetres = [&state](const char *prefix, int centre) {
        const long long tenths = Round(centre / state.PixelsPerMetre * 10000);
        return QString::fromLatin1(prefix) + QString::number(tenths / 10.0, 'f', 1) + QStringLiteral("mm");
    };
    Label13->setText(millimetres("a=", state.PatternCentreX));
    Label14->setText(millimetres("b=", state.PatternCentreY));
}

// A light's graph controls: its marker in the light's colour and its switch enabled while the light is on;
// the menu item too when the light's own bar moved.
void GraphPanel::switchLightControls(Light light, bool on, bool menuItemToo)
{
    static const QColor onColours[] = { colours::kRed, colours::kGreen, colours::kBlue };
    const int channel = static_cast<int>(light);
    QAction *items[] = { Rdea1, Zelena1, Modra1 };
    QLabel *markers[] = { Label8, Label9, Label10 };
    QPushButton *buttons[] = { Button15, Button16, Button17 };
    if (menuItemToo)
        items[channel]->setEnabled(on);
    SetGroundColour(markers[channel], on ? onColours[channel] : QColor(Qt::black));
    buttons[channel]->setEnabled(on);
}

void GraphPanel::RunGraphCommand(std::int32_t kind, const QString &caption, QAction *menuItem)
{
    // The graph controls exist only at normal size (a shortcut key can still arrive at big size).
    if (isBigSize())
        return;
    SimulationState &state = m_sim.state;
    CollapseGraphGroup();
    Label4->setText(caption);
    if (m_model.apertureShape() && !IsGraphDefinedForShape(kind)) {
        showUndefinedForShape(caption);
        return;
    }
    Image2->setToolTip(QString());
    state.GraphKind = kind;
    emit commandStarting();
    ListBox2->show();
    ListBox3->show();
    Image2->hide();
    Image3->hide();

    const bool rectangle = state.ApertureKind == kRectangle || m_model.apertureShape();
    if (rectangle)
        emit busy(true); // the rectangle's curves and a shape's take longest
    const Pens pensBefore = pens();
    const LightOptions light = appliedLight();
    const SectionCurves curves = curvesOf(state, m_patternArea());
    if (curves.computed) {
        state.PatternCentreX = curves.centreX;
        state.PatternCentreY = curves.centreY;
    }
    m_graphPlotter.clearToBackground();
    m_graphPlotter.drawCurves(GraphStateOf(state, light), curves, kind);
    drawSharpCurves(kind, pensBefore);
    if (rectangle)
        emit busy(false);

    const QImage xBefore = Image2->image();
    const QImage yBefore = Image3->image();
    ShowGraph(m_graphPlotter, GraphAxis::X, Image2, state.AddXGraph == 1);
    ShowGraph(m_graphPlotter, GraphAxis::Y, Image3, state.AddYGraph == 1);
    showSharpGraph(GraphAxis::X, state.AddXGraph == 1, xBefore);
    showSharpGraph(GraphAxis::Y, state.AddYGraph == 1, yBefore);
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

void GraphPanel::ClearGraphs(bool toggleScale)
{
    if (isBigSize())
        return;
    CollapseGraphGroup();
    emit commandStarting();
    ListBox2->show();
    ListBox3->show();
    Image2->hide();
    Image3->hide();
    const Pens pensBefore = pens();
    m_graphPlotter.clearWhite();
    clearSharpGraphs(pensBefore);
    if (toggleScale) {
        // The caption names the scale the next press chooses; at start it is neither, and the first press
        // shows the lower tenth.
        if (BitBtn2->text() == tr(kScaleTo100)) {
            m_sim.state.GraphScalePercent = 100;
            BitBtn2->setText(tr(kScaleTo10));
            Procent1->setText(QStringLiteral("10 %"));
            BitBtn2->setToolTip(tr("now 100% of graph height, but it will be changed to"));
        } else {
            m_sim.state.GraphScalePercent = 10;
            BitBtn2->setText(tr(kScaleTo100));
            Procent1->setText(QStringLiteral("100 %"));
            BitBtn2->setToolTip(tr("now 10% of graph height, but it will be changed to"));
        }
    }
    ShowGraph(m_graphPlotter, GraphAxis::X, Image2, false);
    ShowGraph(m_graphPlotter, GraphAxis::Y, Image3, false);
    showSharpGraph(GraphAxis::X, false, QImage());
    showSharpGraph(GraphAxis::Y, false, QImage());
    ListBox2->hide();
    ListBox3->hide();
}

GraphPanel::Pens GraphPanel::pens() const
{
    return { m_graphPlotter.canvas(GraphAxis::X).pen(), m_graphPlotter.canvas(GraphAxis::Y).pen() };
}

GraphPlotter *GraphPanel::sharpPlotter(const Pens &pensBefore)
{
    const int resolution = SharpResolutionOf(*Image2);
    if (resolution <= kDesignedResolution) {
        m_sharp = {};
        return nullptr;
    }
    if (!m_sharp.plotter || m_sharp.plotter->scale() != resolution)
        m_sharp = { GraphPlotter(resolution), QImage(), QImage(), 0, 0 };
    // The pens carry over from command to command (a bold width, the last colour drawn): the finer plotter
    // starts each command with the designed plotter's.
    m_sharp.plotter->canvas(GraphAxis::X).pen() = pensBefore.x;
    m_sharp.plotter->canvas(GraphAxis::Y).pen() = pensBefore.y;
    return &*m_sharp.plotter;
}

// The same command on the finer canvases, with the curves of a pattern area as many times finer: as many
// samples as the screen shows pixels.
void GraphPanel::drawSharpCurves(std::int32_t kind, const Pens &pensBefore)
{
    GraphPlotter *plotter = sharpPlotter(pensBefore);
    if (!plotter)
        return;
    const int resolution = plotter->scale();
    const SimulationState state = StateAtResolution(m_sim.state, resolution);
    const LightOptions light = appliedLight();
    const SectionCurves curves = curvesOf(state, m_patternArea() * resolution);
    plotter->clearToBackground();
    plotter->drawCurves(GraphStateOf(state, light), curves, kind);
}

// The curves of what the picture shows: a shape's section, or the curves of the light it was made with.
SectionCurves GraphPanel::curvesOf(const SimulationState &state, const QSize &area) const
{
    if (const ApertureShape *shape = m_model.apertureShape())
        return ComputeShapeSectionCurves(state, *shape, area.width(), area.height());
    const LightOptions light = appliedLight();
    return ComputeShownSectionCurves(state, m_sim.j1, area.width(), area.height(), light, light.fullRange);
}

void GraphPanel::showUndefinedForShape(const QString &caption)
{
    const QString text = tr("\"%1\" is not defined for an aperture of any shape: it belongs to arrays "
                            "of equal apertures. \"Intens..\" and \"avg. RGB int. \" show the shape's "
                            "section.")
                             .arg(caption.trimmed());
    QImage note(DesignedSize(Image2), QImage::Format_RGB32);
    note.fill(Qt::white);
    QPainter painter(&note);
    painter.setPen(Qt::black);
    painter.drawText(note.rect().adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.end();
    Image2->setImage(note);
    Image2->setToolTip(text);
    Image2->show();
    Image3->hide();
}

// The light the picture was made with, as far as it applies (without the lens only the wavelengths do): the
// graphs show the curves of that light.
LightOptions GraphPanel::appliedLight() const
{
    const ExtensionSettings &extensions = m_model.extensions();
    return AppliedLight(m_sim.state, extensions.light, extensions.bench);
}

void GraphPanel::clearSharpGraphs(const Pens &pensBefore)
{
    if (GraphPlotter *plotter = sharpPlotter(pensBefore))
        plotter->clearWhite();
}

// The finer picture takes the finer canvas as the picture took its canvas. Added to a picture it has no finer
// copy of (the first command on this screen), it starts from that picture's own pixels as blocks.
void GraphPanel::showSharpGraph(GraphAxis axis, bool add, const QImage &before)
{
    if (!m_sharp.plotter)
        return;
    const bool x = axis == GraphAxis::X;
    QImage &sharp = x ? m_sharp.x : m_sharp.y;
    qint64 &belongsTo = x ? m_sharp.xBelongsTo : m_sharp.yBelongsTo;
    const int resolution = m_sharp.plotter->scale();
    if (add && (sharp.isNull() || belongsTo != before.cacheKey()))
        sharp = before.isNull()
            ? QImage()
            : before.scaled(before.size() * resolution, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_sharp.plotter->copyInto(
        axis, sharp, add, (x ? GraphPlotter::kXPictureSize : GraphPlotter::kYPictureSize) * resolution);
    belongsTo = (x ? Image2 : Image3)->image().cacheKey();
}

// What a graph shows at a resolution: its finer copy while that belongs to the picture shown, otherwise the
// picture's pixels as blocks; with the theory marks on, the marks drawn as finely.
QImage GraphPanel::sharpGraph(GraphAxis axis, int resolution) const
{
    const bool x = axis == GraphAxis::X;
    const QImage &picture = (x ? Image2 : Image3)->image();
    const QImage &sharp = x ? m_sharp.x : m_sharp.y;
    const bool current = m_sharp.plotter && m_sharp.plotter->scale() == resolution && !sharp.isNull()
        && (x ? m_sharp.xBelongsTo : m_sharp.yBelongsTo) == picture.cacheKey();
    const QImage shown
        = current ? sharp : picture.scaled(picture.size() * resolution, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!m_model.extensions().aids.theoryMarks)
        return shown;
    return GraphWithTheoryMarks(shown, m_sim.state, axis, resolution, scaleLabelArea(axis));
}

QRect GraphPanel::scaleLabelArea(GraphAxis axis) const
{
    const bool x = axis == GraphAxis::X;
    const QLabel *label = x ? Label13 : Label14;
    if (label->isHidden())
        return {};
    return DesignedGeometry(label).translated(-DesignedGeometry(x ? Image2 : Image3).topLeft());
}

void GraphPanel::BitBtn2Click()
{
    ClearGraphs(true);
}

void GraphPanel::BitBtn10Click()
{
    RunGraphCommand(kIntensityGraph, tr("intensity"), Intenziteta1);
}

void GraphPanel::BitBtn11Click()
{
    RunGraphCommand(kFormFactorGraph, tr("form fact."), Oblikovni1);
}

void GraphPanel::BitBtn12Click()
{
    RunGraphCommand(kGratingFactorGraph, tr("grating fac."), Mrezni1);
}

void GraphPanel::Button18Click()
{
    RunGraphCommand(kAverageGraph, tr("avg.RGB E"), Povprecna1);
}

void GraphPanel::BitBtn13Click()
{
    ClearGraphs(false);
}

void GraphPanel::Button15Click()
{
    ColourSwitch(m_sim.state.RedPercent, m_sim.state.RedGraphOn, Label8, Rdea1, colours::kRed);
}

void GraphPanel::Button16Click()
{
    ColourSwitch(m_sim.state.GreenPercent, m_sim.state.GreenGraphOn, Label9, Zelena1, colours::kGreen);
}

void GraphPanel::Button17Click()
{
    ColourSwitch(m_sim.state.BluePercent, m_sim.state.BlueGraphOn, Label10, Modra1, colours::kBlue);
}

void GraphPanel::RadioButton5Click()
{
    AddMode(m_sim.state.AddYGraph, 1, RadioButton5, DodajY1, RadioButton6, NovY1);
}

void GraphPanel::RadioButton6Click()
{
    AddMode(m_sim.state.AddYGraph, 0, RadioButton6, NovY1, RadioButton5, DodajY1);
}

void GraphPanel::RadioButton7Click()
{
    AddMode(m_sim.state.AddXGraph, 1, RadioButton7, DodajX1, RadioButton8, NovX1);
}

void GraphPanel::RadioButton8Click()
{
    AddMode(m_sim.state.AddXGraph, 0, RadioButton8, NovX1, RadioButton7, DodajX1);
}

void GraphPanel::CheckBox1Click()
{
    BoldSwitch(m_sim.state.BoldYGraph, m_graphPlotter, GraphAxis::Y, DebelerteY1, CheckBox1);
}

void GraphPanel::CheckBox2Click()
{
    BoldSwitch(m_sim.state.BoldXGraph, m_graphPlotter, GraphAxis::X, Debelerte1, CheckBox2);
}

void GraphPanel::Debelerte1Click()
{
    MenuBoldSwitch(m_sim.state.BoldXGraph, CheckBox2, &GraphPanel::CheckBox2Click, *this);
}

void GraphPanel::DebelerteY1Click()
{
    MenuBoldSwitch(m_sim.state.BoldYGraph, CheckBox1, &GraphPanel::CheckBox1Click, *this);
}

} // namespace ondix
