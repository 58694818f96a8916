#include "pattern_window/ui/TForm3.h"

#include "engine/Patterns.h"
#include "frame/Rounding.h"
#include "pattern_window/ui/RasterImage.h"
#include "shared_ui/ControlAccess.h"
#include "shared_ui/HelpViewer.h"
#include "shared_ui/TAboutBox.h"
#include "shared_ui/WindowStyle.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <array>

using namespace ondix;

namespace {

const QString kNormalAreaHint = QStringLiteral("diffraction pattern-click to switch mouse mode ON/OFF");
const QString kBigAreaHint = QStringLiteral("diffraction pattern");

void setShown(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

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

QRadioButton *makeRadio(
    QWidget *parent, const char *name, const QString &caption, const QRect &geometry, const QString &hint = {})
{
    auto *button = new QRadioButton(caption, parent);
    Place(button, name, geometry, hint);
    return button;
}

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
    auto *addGraph = makeRadio(box, addName, QStringLiteral("+ new graph"), QRect(4, 16, 95, 18),
        QStringLiteral("plot new graph over old one"));
    auto *newGraph = makeRadio(
        box, newName, QStringLiteral("New   graph"), QRect(4, 35, 95, 18), QStringLiteral("new graph on blank space"));
    newGraph->setChecked(true);
    auto *boldLines = new QCheckBox(QStringLiteral("Bold lines"), box);
    Place(boldLines, boldName, QRect(4, 55, 95, 18), QStringLiteral("bold lines (if checked)"));
    return { box, addGraph, newGraph, boldLines };
}

QAction *makeAction(QMenu *menu, const char *name, const QString &caption, bool checkable = false, bool checked = false)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    action->setChecked(checked);
    return action;
}

} // namespace

TForm3::TForm3(SimulationModel &model, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_sim(model.simulation())
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("ONDIX 0.99(eng) - diffraction pattern plane "));
    createControls();
    createMenus();
    connectControls();
    followModel();
    PreparePatternWindowControls(this);
    new SectionLinesFollowPicture(m_sim.state, Image1, Shape1, Shape2);
    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
}

TForm3::~TForm3() = default;

// What the aperture-plane window changes reaches this window through the model.
void TForm3::followModel()
{
    connect(&m_model, &SimulationModel::picturesOutdated, this, &TForm3::HidePatternPictures);
    connect(&m_model, &SimulationModel::patternKindChosen, this, &TForm3::showChosenPatternKind);
    connect(&m_model, &SimulationModel::noiseFilterOffered, this, &TForm3::showNoiseFilterChoice);
    connect(&m_model, &SimulationModel::magnificationChanged, this, &TForm3::showScaleOfPattern);
    connect(&m_model, &SimulationModel::lightSwitched, this,
        [this](Light light, bool on) { switchLightControls(light, on, true); });
    connect(&m_model, &SimulationModel::lightMarked, this,
        [this](Light light, bool on) { switchLightControls(light, on, false); });
}

void TForm3::HidePatternPictures()
{
    setShown({ Image1, Image4, Image2, Image3 }, false);
}

void TForm3::showChosenPatternKind(std::uint8_t kind)
{
    setShown({ Image1, Image4 }, false);
    Label6->setText(kind == kDot ? QStringLiteral("DOT diff.patt.") : QStringLiteral("PHOTO patt."));
}

void TForm3::showNoiseFilterChoice(bool shown)
{
    setShown({ GroupBox1, RadioButton3, RadioButton4 }, shown);
}

// Half-width and half-height of the pattern on the 1 m plane. Round(centre / PixelsPerMetre × 10000) counts
// tenths of a millimetre (168 pixels at 19998 per metre are 8.4 mm), so it is shown with its decimal point,
// as the graphs' scale labels show it.
void TForm3::showScaleOfPattern()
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
void TForm3::switchLightControls(Light light, bool on, bool menuItemToo)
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

void TForm3::setMenuCaptions(bool accelerators)
{
    const QString amp = accelerators ? QStringLiteral("&") : QString();
    Datoteka1->setTitle(amp + QStringLiteral("File"));
    Uklon1->setTitle(amp + QStringLiteral("Diffraction pattern"));
    // "F&unction": Alt+F belongs to "&File".
    Grafi1->setTitle(accelerators ? QStringLiteral("F&unction") : QStringLiteral("Function"));
    Monosti1->setTitle(amp + QStringLiteral("Graphs"));
    Pomo1->setTitle(amp + QStringLiteral("Help"));
}

void TForm3::OpenFromPlaneWindow(bool modal)
{
    if (modal) {
        close();
        setMenuCaptions(true);
        exec(); // what follows takes effect at the next opening
    } else {
        setMenuCaptions(false);
        show();
        raise();
        activateWindow();
    }
    const SimulationState &state = m_sim.state;
    Filterslike1->setEnabled(state.PatternKind == kDot && state.ApertureKind == kRectangle);
    placeFullScreen(4);
    setShown({ ListBox2, ListBox3, Image2, Image3 }, false);
    if (ListBox1->width() != state.NormalPatternWidth)
        BitBtn5->hide();
}

QSize TForm3::patternAreaSize() const
{
    return ListBox1->size();
}

bool TForm3::isBigSize() const
{
    return ListBox1->width() != m_sim.state.NormalPatternWidth;
}

PictureBox *TForm3::currentPicture() const
{
    return isBigSize() ? Image4 : Image1;
}

void TForm3::createControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    layout->setMenuBar(MainMenu1);
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setMinimumSize(kClientWidth, kClientHeight);
    MakeBlack(client);
    UseWindowFont(client);
    layout->addWidget(client);
    QWidget *c = client;

    // Graph surfaces first, so the pattern and its section lines lie above them; each working canvas lies
    // over its picture while both are shown.
    Image2 = new PictureBox(c, Qt::white);
    Place(Image2, "Image2", QRect(0, 304, 337, 133));
    Image3 = new PictureBox(c, Qt::white);
    Place(Image3, "Image3", QRect(344, 0, 129, 297));
    ListBox2 = new PictureBox(c, colours::kSilver);
    Place(ListBox2, "ListBox2", QRect(0, 302, 337, 129));
    ListBox3 = new PictureBox(c, colours::kSilver);
    Place(ListBox3, "ListBox3", QRect(344, 0, 129, 297));

    ListBox1 = new PictureBox(c, Qt::black);
    Place(ListBox1, "ListBox1", QRect(1, 0, 336, 297), kNormalAreaHint);
    Image1 = new PictureBox(c, Qt::black);
    Place(Image1, "Image1", QRect(0, 0, 337, 297), kNormalAreaHint);
    Image1->setCursor(Qt::CrossCursor);
    Image4 = new PictureBox(c, Qt::black);
    Place(Image4, "Image4", QRect(0, 0, 472, 412), kBigAreaHint);
    Image4->setMouseTracking(false);
    Image4->hide();

    Shape1 = new Shape(c, Qt::white, true);
    Place(Shape1, "Shape1", QRect(0, 0, 337, 3));
    Shape1->hide();
    Shape2 = new Shape(c, Qt::white, true);
    Place(Shape2, "Shape2", QRect(0, 0, 3, 297));
    Shape2->hide();
    // The scale labels grow with their text ("Xmax=8.4mm", "a=25.2mm"), so they are laid out wide enough for
    // the longest; they let the pointer through to the graphs.
    Label13 = MakeLabel(c, "Label13", QStringLiteral("Xmax="), QRect(2, 305, 120, 16), Qt::black);
    Label14 = MakeLabel(c, "Label14", QStringLiteral("Ymax="), QRect(344, 1, 120, 16), Qt::black);
    for (QLabel *label : { Label13, Label14 })
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Right column: read-out and file group, pointer state, size, the commands.
    Panel1 = new QFrame(c);
    Place(Panel1, "Panel1", QRect(478, 0, 160, 86));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    MakeBlack(Panel1);
    Label1 = MakeLabel(Panel1, "Label1", QStringLiteral("init.x =0"), QRect(4, 2, 76, 16));
    Label2 = MakeLabel(Panel1, "Label2", QStringLiteral("init.y =0"), QRect(82, 2, 76, 16));
    BitBtn6 = MakeButton(Panel1, "BitBtn6", QStringLiteral("Load"), QRect(4, 20, 75, 21));
    BitBtn7 = MakeButton(Panel1, "BitBtn7", QStringLiteral("Save"), QRect(81, 20, 75, 21));
    BitBtn8 = MakeButton(Panel1, "BitBtn8", QStringLiteral("Print"), QRect(4, 42, 75, 21));
    BitBtn9 = MakeButton(Panel1, "BitBtn9", QStringLiteral("Prn. setup"), QRect(81, 42, 75, 21));
    setShown({ BitBtn6, BitBtn7, BitBtn8, BitBtn9 }, false);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
    Place(ScrollBar1, "ScrollBar1", QRect(4, 66, 152, 16));
    ScrollBar1->setRange(1, 10);
    ScrollBar1->setValue(8);
    ScrollBar1->setPageStep(1); // a click in the track moves the print size by one, as an arrow does
    ScrollBar1->hide();
    // "Print/File" lies over all five members of the file group, the print size included.
    BitBtn3 = MakeButton(Panel1, "BitBtn3", QStringLiteral("Print/File"), QRect(4, 20, 152, 62));

    Label11 = MakeLabel(c, "Label11", QStringLiteral("x=0"), QRect(482, 88, 76, 16));
    Label12 = MakeLabel(c, "Label12", QStringLiteral("y=0"), QRect(560, 88, 76, 16));
    Label5 = MakeLabel(c, "Label5", QStringLiteral("mouse active"), QRect(482, 104, 154, 16), colours::kLime);
    RadioButton1 = makeRadio(c, "RadioButton1", QStringLiteral("normal"), QRect(482, 121, 76, 18));
    RadioButton1->setChecked(true);
    RadioButton2 = makeRadio(c, "RadioButton2", QStringLiteral("big"), QRect(560, 121, 76, 18));
    BitBtn14 = MakeButton(c, "BitBtn14", QStringLiteral("MAKE d.patt.!"), QRect(482, 141, 154, 28));
    QFont bold = BitBtn14->font();
    bold.setBold(true);
    BitBtn14->setFont(bold);
    BitBtn4 = MakeButton(c, "BitBtn4", QStringLiteral("Negative"), QRect(482, 171, 154, 22));
    Label6 = MakeLabel(c, "Label6", QStringLiteral("PHOTO type"), QRect(482, 196, 154, 16));
    Label7 = MakeLabel(c, "Label7", QString(), QRect(482, 212, 154, 16));

    // Graph-type group: "Type of graph" lies over the four kind buttons.
    Panel3 = new QFrame(c);
    Place(Panel3, "Panel3", QRect(478, 230, 160, 68));
    MakeBlack(Panel3);
    Button18 = MakeButton(Panel3, "Button18", QStringLiteral("avg. RGB int. "), QRect(2, 0, 104, 17),
        QStringLiteral("average RGB (relative) intensity of diff. patt."));
    BitBtn10 = MakeButton(Panel3, "BitBtn10", QStringLiteral("Intens.."), QRect(2, 17, 104, 17),
        QStringLiteral("graph(s) for (relative) intensity"));
    BitBtn11 = MakeButton(Panel3, "BitBtn11", QStringLiteral("Form f."), QRect(2, 34, 104, 17),
        QStringLiteral("graph(s) for form factor"));
    BitBtn12 = MakeButton(Panel3, "BitBtn12", QStringLiteral("Grating f."), QRect(2, 51, 104, 17),
        QStringLiteral("graph(s) for grating factor"));
    BitBtn5 = MakeButton(Panel3, "BitBtn5", QStringLiteral("Type of graph"), QRect(2, 0, 104, 68));
    Button15 = MakeButton(
        Panel3, "Button15", QStringLiteral("R"), QRect(110, 1, 30, 21), QStringLiteral("graph(s) for red (ON/OFFl)"));
    Button16 = MakeButton(Panel3, "Button16", QStringLiteral("G"), QRect(110, 24, 30, 21),
        QStringLiteral("graph(s) for green (ON/OFFl)"));
    Button17 = MakeButton(
        Panel3, "Button17", QStringLiteral("B"), QRect(110, 47, 30, 21), QStringLiteral("graph(s) for blue (ON/OFF)"));
    Label8 = MakeLabel(Panel3, "Label8", QString(), QRect(144, 6, 12, 12));
    Label9 = MakeLabel(Panel3, "Label9", QString(), QRect(144, 29, 12, 12));
    Label10 = MakeLabel(Panel3, "Label10", QString(), QRect(144, 52, 12, 12));
    for (QLabel *marker : { Label8, Label9, Label10 })
        SetGroundColour(marker, Qt::black);
    for (QPushButton *button : { Button15, Button16, Button17 })
        button->setEnabled(false);
    setShown({ Button18, BitBtn10, BitBtn11, BitBtn12, BitBtn5, Button15, Button16, Button17, Label8, Label9, Label10 },
        false);

    // Graph options under the Y graph, right of the X graph.
    Panel2 = new QFrame(c);
    Place(Panel2, "Panel2", QRect(344, 300, 296, 142));
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Sunken);
    MakeBlack(Panel2);
    Label3 = MakeLabel(c, "Label3", QStringLiteral("last graphs for"), QRect(348, 303, 110, 16));
    Label4 = MakeLabel(c, "Label4", QStringLiteral(".."), QRect(460, 303, 90, 16));
    BitBtn2 = MakeButton(c, "BitBtn2", QStringLiteral("..10 %"), QRect(552, 301, 86, 20),
        QStringLiteral("show lower 10% of graph height.."));
    const GraphOptionControls yGraph = makeGraphOptions(c, QStringLiteral("Y graph"), "GroupBox2",
        QRect(346, 322, 101, 78), "RadioButton5", "RadioButton6", "CheckBox1");
    GroupBox2 = yGraph.box;
    RadioButton5 = yGraph.addGraph;
    RadioButton6 = yGraph.newGraph;
    CheckBox1 = yGraph.boldLines;
    const GraphOptionControls xGraph = makeGraphOptions(c, QStringLiteral("X graph"), "GroupBox3",
        QRect(449, 322, 101, 78), "RadioButton7", "RadioButton8", "CheckBox2");
    GroupBox3 = xGraph.box;
    RadioButton7 = xGraph.addGraph;
    RadioButton8 = xGraph.newGraph;
    CheckBox2 = xGraph.boldLines;
    BitBtn13 = MakeButton(
        c, "BitBtn13", QStringLiteral("Delete graphs"), QRect(346, 404, 126, 34), QStringLiteral("delete both graphs"));

    // Noise filter, offered for DOT rectangles.
    GroupBox1 = new QGroupBox(QStringLiteral("noise"), c);
    Place(GroupBox1, "GroupBox1", QRect(552, 322, 86, 78));
    RadioButton4 = makeRadio(GroupBox1, "RadioButton4", QStringLiteral("filter ON "), QRect(4, 20, 80, 18));
    RadioButton4->setChecked(true);
    RadioButton3 = makeRadio(GroupBox1, "RadioButton3", QStringLiteral("filter OFF"), QRect(4, 46, 80, 18));
    RadioButton3->hide();
    GroupBox1->hide();

    BitBtn1 = MakeButton(c, "BitBtn1", QStringLiteral("..Back to form 1 "), QRect(476, 404, 162, 34));
}

void TForm3::createMenus()
{
    Datoteka1 = MainMenu1->addMenu(QStringLiteral("&File"));
    Datoteka1->setObjectName(QStringLiteral("Datoteka1"));
    Shrani1 = makeAction(Datoteka1, "Shrani1", QStringLiteral("Save diff. pattern"));
    Nalozi1 = makeAction(Datoteka1, "Nalozi1", QStringLiteral("Load diff. pattern"));
    Natisni1 = makeAction(Datoteka1, "Natisni1", QStringLiteral("Print diff. pattern"));
    Nastavitevtiskalnika1 = makeAction(Datoteka1, "Nastavitevtiskalnika1", QStringLiteral("Printer setup"));
    Velikosttiska1 = makeAction(Datoteka1, "Velikosttiska1", QStringLiteral("Size of printing "));
    Nazaj1 = makeAction(Datoteka1, "Nazaj1", QStringLiteral("Back to form 1"));

    Uklon1 = MainMenu1->addMenu(QStringLiteral("&Diffraction pattern"));
    Uklon1->setObjectName(QStringLiteral("Uklon1"));
    Naredi1 = makeAction(Uklon1, "Naredi1", QStringLiteral("Make diff. pattern"));
    Negativ1 = makeAction(Uklon1, "Negativ1", QStringLiteral("Negative of diff. patt."));
    Normalnavelikost1 = makeAction(Uklon1, "Normalnavelikost1", QStringLiteral("Normal size"), true, true);
    Velikavelikost1 = makeAction(Uklon1, "Velikavelikost1", QStringLiteral("Big size"), true, false);
    Filterslike1 = makeAction(Uklon1, "Filterslike1", QStringLiteral("Noise filter"), true, false);
    Filterslike1->setEnabled(false);

    Grafi1 = MainMenu1->addMenu(QStringLiteral("F&unction"));
    Grafi1->setObjectName(QStringLiteral("Grafi1"));
    Intenziteta1 = makeAction(Grafi1, "Intenziteta1", QStringLiteral("Intensity"), true);
    Oblikovni1 = makeAction(Grafi1, "Oblikovni1", QStringLiteral("Form factor"), true);
    Mrezni1 = makeAction(Grafi1, "Mrezni1", QStringLiteral("Grating factor"), true);
    Povprecna1 = makeAction(Grafi1, "Povprecna1", QStringLiteral("Average  RGB intensity "), true);
    Grafi1->addSeparator();
    Rdea1 = makeAction(Grafi1, "Rdea1", QStringLiteral("Red"), true, true);
    Zelena1 = makeAction(Grafi1, "Zelena1", QStringLiteral("Green"), true, true);
    Modra1 = makeAction(Grafi1, "Modra1", QStringLiteral("Blue"), true, true);
    for (QAction *channel : { Rdea1, Zelena1, Modra1 })
        channel->setEnabled(false); // no light of that colour yet

    Monosti1 = MainMenu1->addMenu(QStringLiteral("&Graphs"));
    Monosti1->setObjectName(QStringLiteral("Monosti1"));
    DodajY1 = makeAction(Monosti1, "DodajY1", QStringLiteral("Add new Y graph"), true, false);
    NovY1 = makeAction(Monosti1, "NovY1", QStringLiteral("New Y graph"), true, true);
    Monosti1->addSeparator();
    DodajX1 = makeAction(Monosti1, "DodajX1", QStringLiteral("Add new X graph"), true, false);
    NovX1 = makeAction(Monosti1, "NovX1", QStringLiteral("New X graph"), true, true);
    Monosti1->addSeparator();
    Debelerte1 = makeAction(Monosti1, "Debelerte1", QStringLiteral("Bold lines ( X graph)"), true, false);
    DebelerteY1 = makeAction(Monosti1, "DebelerteY1", QStringLiteral("Bold lines (Y graphs)"), true, false);
    Monosti1->addSeparator();
    Procent1 = makeAction(Monosti1, "Procent1", QStringLiteral("10 %"));
    Brisi1 = makeAction(Monosti1, "Brisi1", QStringLiteral("Delete graphs"));
    Brisi1->setShortcut(QKeySequence(Qt::Key_Delete));

    Pomo1 = MainMenu1->addMenu(QStringLiteral("&Help"));
    Pomo1->setObjectName(QStringLiteral("Pomo1"));
    Vsebina1 = makeAction(Pomo1, "Vsebina1", QStringLiteral("Contents"));
    O1 = makeAction(Pomo1, "O1", QStringLiteral("Author"));
    Zvok1 = makeAction(Pomo1, "Zvok1", QStringLiteral("Sound"));
    Zvok1->setVisible(false);
    Zvok1->setEnabled(false);
}

void TForm3::connectControls()
{
    auto click = [this](QPushButton *button, void (TForm3::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    auto menu
        = [this](QAction *action, void (TForm3::*handler)()) { connect(action, &QAction::triggered, this, handler); };
    // A radio button's command runs whenever it is turned on, by the user or by a program step.
    auto radio = [this](QRadioButton *button, void (TForm3::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };

    click(BitBtn14, &TForm3::BitBtn14Click);
    menu(Naredi1, &TForm3::BitBtn14Click);
    click(BitBtn4, &TForm3::BitBtn4Click);
    menu(Negativ1, &TForm3::BitBtn4Click);
    radio(RadioButton2, &TForm3::RadioButton2Click);
    menu(Velikavelikost1, &TForm3::RadioButton2Click);
    radio(RadioButton1, &TForm3::RadioButton1Click);
    menu(Normalnavelikost1, &TForm3::RadioButton1Click);
    connect(Image1, &PictureBox::mouseMoved, this, &TForm3::image1MouseMove);
    connect(Image1, &PictureBox::mousePressed, this, &TForm3::image1MouseDown);
    // "&File" and "F&unction" run their group's command when they are chosen, as they open.
    click(BitBtn3, &TForm3::BitBtn3Click);
    connect(Datoteka1, &QMenu::aboutToShow, this, &TForm3::BitBtn3Click);
    menu(Datoteka1->menuAction(), &TForm3::BitBtn3Click);
    click(BitBtn5, &TForm3::BitBtn5Click);
    connect(Grafi1, &QMenu::aboutToShow, this, &TForm3::BitBtn5Click);
    menu(Grafi1->menuAction(), &TForm3::BitBtn5Click);
    click(BitBtn1, &TForm3::BitBtn1Click);
    menu(Nazaj1, &TForm3::BitBtn1Click);
    radio(RadioButton3, &TForm3::RadioButton3Click);
    radio(RadioButton4, &TForm3::RadioButton4Click);
    menu(Filterslike1, &TForm3::Filterslike1Click);
    menu(Vsebina1, &TForm3::Vsebina1Click);
    menu(O1, &TForm3::O1Click);

    click(BitBtn6, &TForm3::BitBtn6Click);
    menu(Nalozi1, &TForm3::BitBtn6Click);
    click(BitBtn7, &TForm3::BitBtn7Click);
    menu(Shrani1, &TForm3::BitBtn7Click);

    click(BitBtn8, &TForm3::BitBtn8Click);
    menu(Natisni1, &TForm3::BitBtn8Click);
    click(BitBtn9, &TForm3::BitBtn9Click);
    menu(Nastavitevtiskalnika1, &TForm3::BitBtn9Click);
    menu(Velikosttiska1, &TForm3::Velikosttiska1Click);

    click(BitBtn2, &TForm3::BitBtn2Click);
    menu(Procent1, &TForm3::BitBtn2Click);
    click(BitBtn10, &TForm3::BitBtn10Click);
    menu(Intenziteta1, &TForm3::BitBtn10Click);
    click(BitBtn11, &TForm3::BitBtn11Click);
    menu(Oblikovni1, &TForm3::BitBtn11Click);
    click(BitBtn12, &TForm3::BitBtn12Click);
    menu(Mrezni1, &TForm3::BitBtn12Click);
    click(Button18, &TForm3::Button18Click);
    menu(Povprecna1, &TForm3::Button18Click);
    click(BitBtn13, &TForm3::BitBtn13Click);
    menu(Brisi1, &TForm3::BitBtn13Click);
    click(Button15, &TForm3::Button15Click);
    menu(Rdea1, &TForm3::Button15Click);
    click(Button16, &TForm3::Button16Click);
    menu(Zelena1, &TForm3::Button16Click);
    click(Button17, &TForm3::Button17Click);
    menu(Modra1, &TForm3::Button17Click);
    radio(RadioButton5, &TForm3::RadioButton5Click);
    menu(DodajY1, &TForm3::RadioButton5Click);
    radio(RadioButton6, &TForm3::RadioButton6Click);
    menu(NovY1, &TForm3::RadioButton6Click);
    radio(RadioButton7, &TForm3::RadioButton7Click);
    menu(DodajX1, &TForm3::RadioButton7Click);
    radio(RadioButton8, &TForm3::RadioButton8Click);
    menu(NovX1, &TForm3::RadioButton8Click);
    // A check box's command runs on every change of its state, also one made by a program step.
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm3::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm3::CheckBox2Click);
    menu(Debelerte1, &TForm3::Debelerte1Click);
    menu(DebelerteY1, &TForm3::DebelerteY1Click);
}

void TForm3::placeFullScreen(int top)
{
    QScreen *screen = this->screen();
    if (!screen)
        return;
    // The whole window, frame included, takes the screen's width and height from its place at (4, top), so
    // it reaches those few pixels beyond the screen's right and bottom edges. The frame is the one the window
    // had when it was last shown (none before that).
    const QRect whole = screen->geometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    move(whole.left() + 4, whole.top() + top);
    resize(qMax(kClientWidth, whole.width() - frame.width()), qMax(kClientHeight, whole.height() - frame.height()));
}

void TForm3::CollapseGraphGroup()
{
    setShown({ Button18, BitBtn10, BitBtn11, BitBtn12 }, false);
    BitBtn5->show();
}

void TForm3::CollapseFileGroup()
{
    setShown({ BitBtn6, BitBtn7, BitBtn8, BitBtn9 }, false);
    BitBtn3->show();
}

void TForm3::BitBtn14Click()
{
    SimulationState &state = m_sim.state;
    placeFullScreen(1);
    Label6->setText(state.PatternKind == kDot ? QStringLiteral("DOT type ") : QStringLiteral("PHOTO type"));
    Image4->hide();
    Image1->hide();
    QImage black(ListBox1->size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    ListBox1->setImage(black);
    ListBox1->show();

    PatternRaster raster(ListBox1->width(), ListBox1->height());
    MakePattern(state, raster, m_sim.random, m_sim.j1);
    const QImage pattern = ToImage(raster);
    ListBox1->setImage(pattern);

    if (isBigSize()) {
        Image4->show();
        copyIntoPicture(Image4, pattern);
    } else {
        Image1->show();
        copyIntoPicture(Image1, pattern);
        setShown(
            { BitBtn5, BitBtn10, BitBtn11, BitBtn12, Button15, Button16, Button17, Button18, Label8, Label9, Label10 },
            true);
        BitBtn5->raise(); // "Type of graph" lies over the four graph buttons until it is pressed
    }
    ListBox1->hide();
    BitBtn3->show();
}

void TForm3::BitBtn4Click()
{
    CollapseGraphGroup();
    const bool big = ListBox1->height() != m_sim.state.NormalPatternHeight;
    if (big)
        BitBtn5->hide();
    placeFullScreen(1);
    PictureBox *picture = big ? Image4 : Image1;
    if (picture->isEmpty())
        return; // nothing was made or loaded yet
    picture->canvas().invertPixels(QImage::InvertRgb);
    picture->update();
}

void TForm3::RadioButton2Click()
{
    const SimulationState &state = m_sim.state;
    Image1->hide();
    BitBtn3->show();
    ListBox1->resize(static_cast<int>(Round(state.NormalPatternWidth * 1.4)),
        static_cast<int>(Round(state.NormalPatternHeight * 1.4)));
    ListBox1->setToolTip(kBigAreaHint);
    setShown({ ListBox2, ListBox3, BitBtn2, BitBtn13, BitBtn5, Label1, Label2, Label11, Label12, Label3, Label4, Label5,
                 GroupBox2, GroupBox3, Image2, Image3, Label13, Label14, BitBtn10, BitBtn11, BitBtn12, Button15,
                 Button16, Button17, Button18, Label8, Label9, Label10, Panel2, Shape1, Shape2 },
        false);
    Normalnavelikost1->setChecked(false);
    Velikavelikost1->setChecked(true);
    RadioButton2->setChecked(true); // from the menu this runs the command once more; nothing changes then
    Grafi1->menuAction()->setEnabled(false);
    Monosti1->menuAction()->setEnabled(false);
}

void TForm3::RadioButton1Click()
{
    const SimulationState &state = m_sim.state;
    Image4->hide();
    // The graphs' working canvases come back blank over the graph pictures, which the next graph shows
    // again (with their content, for "+ new graph"). The X picture reaches 6 pixels below its canvas, so
    // it stays hidden meanwhile: that strip would show old curves under the blank canvas.
    setShown({ Image2, Image3 }, false);
    ListBox1->resize(state.NormalPatternWidth, state.NormalPatternHeight);
    ListBox1->setToolTip(kNormalAreaHint);
    setShown({ ListBox2, ListBox3, BitBtn2, BitBtn13, BitBtn5, Label1, Label2, Label11, Label12, Label3, Label4, Label5,
                 GroupBox2, GroupBox3, Label13, Label14, BitBtn10, BitBtn11, BitBtn12, Button15, Button16, Button17,
                 Button18, Label8, Label9, Label10, Panel2 },
        true);
    BitBtn5->raise();
    Label13->raise();
    Label14->raise();
    Normalnavelikost1->setChecked(true);
    Velikavelikost1->setChecked(false);
    RadioButton1->setChecked(true);
    Grafi1->menuAction()->setEnabled(true);
    Monosti1->menuAction()->setEnabled(true);
}

void TForm3::image1MouseMove(int X, int Y)
{
    if (m_sim.state.MouseMode != -1)
        return;
    Label1->setText(QStringLiteral("x= %1").arg(X - Round(Image1->width() * 0.5)));
    Label2->setText(QStringLiteral("y= %1").arg(Y - Round(Image1->height() * 0.5)));
}

void TForm3::image1MouseDown(Qt::MouseButton, int X, int Y)
{
    SimulationState &state = m_sim.state;
    state.MouseMode = -state.MouseMode;
    if (state.MouseMode == 1) {
        SetTextColour(Label5, colours::kRed);
        Label5->setText(QStringLiteral("mouse OFF"));
        state.SectionX = static_cast<std::int32_t>(X - Round(Image1->width() * 0.5));
        state.SectionY = static_cast<std::int32_t>(Y - Round(Image1->height() * 0.5));
        Label11->setText(QStringLiteral("x=%1").arg(state.SectionX));
        Label12->setText(QStringLiteral("y=%1").arg(state.SectionY));
        Shape1->move(Image1->x(), Image1->y() + Y);
        Shape2->move(Image1->x() + X, Image1->y());
        Shape1->show();
        Shape2->show();
        Shape1->raise();
        Shape2->raise();
    } else {
        SetTextColour(Label5, colours::kLime);
        Label5->setText(QStringLiteral("mouse ON!"));
        Shape1->hide();
        Shape2->hide();
    }
}

void TForm3::BitBtn3Click()
{
    setShown({ BitBtn6, BitBtn7, BitBtn8, BitBtn9 }, true);
    BitBtn3->hide();
    CollapseGraphGroup();
    setShown({ BitBtn5, Button15, Button16, Button17, Label8, Label9, Label10 }, false);
    ScrollBar1->show();
}

void TForm3::BitBtn5Click()
{
    BitBtn5->hide();
    CollapseFileGroup();
    setShown({ Button18, BitBtn10, BitBtn11, BitBtn12, Button15, Button16, Button17, Label8, Label9, Label10 }, true);
}

void TForm3::BitBtn1Click()
{
    CollapseGraphGroup();
    setShown({ Image1, Image4, Image2, Image3 }, false);
    reject(); // a modal showing ends with the cancel result
}

void TForm3::RadioButton3Click()
{
    m_sim.state.NoiseFilter = 1;
    Filterslike1->setChecked(true);
}

void TForm3::RadioButton4Click()
{
    m_sim.state.NoiseFilter = 0;
    Filterslike1->setChecked(false);
}

void TForm3::Filterslike1Click()
{
    if (m_sim.state.NoiseFilter == 1) {
        m_sim.state.NoiseFilter = 0;
        RadioButton4->setChecked(true);
    } else {
        m_sim.state.NoiseFilter = 1;
        RadioButton3->setChecked(true);
    }
    // The check mark shows NoiseFilter = 1, also when the radio button was on already.
    Filterslike1->setChecked(m_sim.state.NoiseFilter == 1);
}

void TForm3::Vsebina1Click()
{
    // The help file of the base folder becomes the application's help file, opened at its contents. The
    // help window is a child of this window, so it can be used while this window is shown modally.
    m_model.setHelpFile(HelpViewer::HelpFileIn(QString::fromStdString(m_sim.state.BaseDir)));
    if (!HelpViewer1)
        HelpViewer1 = new HelpViewer(this);
    HelpViewer1->showTopic(m_model.helpFile(), HelpViewer::kContents);
}

void TForm3::O1Click()
{
    if (m_aboutBox)
        m_aboutBox->exec();
}

void TForm3::keyPressEvent(QKeyEvent *event)
{
    FormKeyDown(event->key(), event->modifiers());
    if (event->key() == Qt::Key_Escape) {
        // Escape belongs to printing here; it does not close the window.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
