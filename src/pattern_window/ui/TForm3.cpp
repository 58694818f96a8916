#include "pattern_window/ui/TForm3.h"

#include "engine/Patterns.h"
#include "frame/Rounding.h"
#include "pattern_window/ui/PanelControls.h"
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

} // namespace

TForm3::TForm3(SimulationModel &model, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_sim(model.simulation())
    , m_graphs(new GraphPanel(
          model, [this] { return patternAreaSize(); }, this))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("ONDIX 0.99(eng) - diffraction pattern plane "));
    createControls();
    createMenus();
    takeGraphControls();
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
}

void TForm3::HidePatternPictures()
{
    setShown({ Image1, Image4 }, false);
    m_graphs->hidePictures();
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
    m_graphs->hidePictures(true);
    if (isBigSize())
        m_graphs->hideTypeOfGraph();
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

    // Graph surfaces first, so the pattern and its section lines lie above them.
    m_graphs->createPictures(c);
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
    m_graphs->createScaleLabels(c);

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
    RadioButton1 = MakeRadio(c, "RadioButton1", QStringLiteral("normal"), QRect(482, 121, 76, 18));
    RadioButton1->setChecked(true);
    RadioButton2 = MakeRadio(c, "RadioButton2", QStringLiteral("big"), QRect(560, 121, 76, 18));
    BitBtn14 = MakeButton(c, "BitBtn14", QStringLiteral("MAKE d.patt.!"), QRect(482, 141, 154, 28));
    QFont bold = BitBtn14->font();
    bold.setBold(true);
    BitBtn14->setFont(bold);
    BitBtn4 = MakeButton(c, "BitBtn4", QStringLiteral("Negative"), QRect(482, 171, 154, 22));
    Label6 = MakeLabel(c, "Label6", QStringLiteral("PHOTO type"), QRect(482, 196, 154, 16));
    Label7 = MakeLabel(c, "Label7", QString(), QRect(482, 212, 154, 16));

    m_graphs->createKindGroup(c);
    m_graphs->createOptions(c);

    // Noise filter, offered for DOT rectangles.
    GroupBox1 = new QGroupBox(QStringLiteral("noise"), c);
    Place(GroupBox1, "GroupBox1", QRect(552, 322, 86, 78));
    RadioButton4 = MakeRadio(GroupBox1, "RadioButton4", QStringLiteral("filter ON "), QRect(4, 20, 80, 18));
    RadioButton4->setChecked(true);
    RadioButton3 = MakeRadio(GroupBox1, "RadioButton3", QStringLiteral("filter OFF"), QRect(4, 46, 80, 18));
    RadioButton3->hide();
    GroupBox1->hide();

    BitBtn1 = MakeButton(c, "BitBtn1", QStringLiteral("..Back to form 1 "), QRect(476, 404, 162, 34));
}

void TForm3::createMenus()
{
    Datoteka1 = MainMenu1->addMenu(QStringLiteral("&File"));
    Datoteka1->setObjectName(QStringLiteral("Datoteka1"));
    Shrani1 = MakeAction(Datoteka1, "Shrani1", QStringLiteral("Save diff. pattern"));
    Nalozi1 = MakeAction(Datoteka1, "Nalozi1", QStringLiteral("Load diff. pattern"));
    Natisni1 = MakeAction(Datoteka1, "Natisni1", QStringLiteral("Print diff. pattern"));
    Nastavitevtiskalnika1 = MakeAction(Datoteka1, "Nastavitevtiskalnika1", QStringLiteral("Printer setup"));
    Velikosttiska1 = MakeAction(Datoteka1, "Velikosttiska1", QStringLiteral("Size of printing "));
    Nazaj1 = MakeAction(Datoteka1, "Nazaj1", QStringLiteral("Back to form 1"));

    Uklon1 = MainMenu1->addMenu(QStringLiteral("&Diffraction pattern"));
    Uklon1->setObjectName(QStringLiteral("Uklon1"));
    Naredi1 = MakeAction(Uklon1, "Naredi1", QStringLiteral("Make diff. pattern"));
    Negativ1 = MakeAction(Uklon1, "Negativ1", QStringLiteral("Negative of diff. patt."));
    Normalnavelikost1 = MakeAction(Uklon1, "Normalnavelikost1", QStringLiteral("Normal size"), true, true);
    Velikavelikost1 = MakeAction(Uklon1, "Velikavelikost1", QStringLiteral("Big size"), true, false);
    Filterslike1 = MakeAction(Uklon1, "Filterslike1", QStringLiteral("Noise filter"), true, false);
    Filterslike1->setEnabled(false);

    Grafi1 = MainMenu1->addMenu(QStringLiteral("F&unction"));
    Grafi1->setObjectName(QStringLiteral("Grafi1"));
    m_graphs->addFunctionItems(Grafi1);

    Monosti1 = MainMenu1->addMenu(QStringLiteral("&Graphs"));
    Monosti1->setObjectName(QStringLiteral("Monosti1"));
    m_graphs->addGraphsItems(Monosti1);

    Pomo1 = MainMenu1->addMenu(QStringLiteral("&Help"));
    Pomo1->setObjectName(QStringLiteral("Pomo1"));
    Vsebina1 = MakeAction(Pomo1, "Vsebina1", QStringLiteral("Contents"));
    O1 = MakeAction(Pomo1, "O1", QStringLiteral("Author"));
    Zvok1 = MakeAction(Pomo1, "Zvok1", QStringLiteral("Sound"));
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
    connect(Grafi1, &QMenu::aboutToShow, m_graphs, &GraphPanel::BitBtn5Click);
    connect(Grafi1->menuAction(), &QAction::triggered, m_graphs, &GraphPanel::BitBtn5Click);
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

    m_graphs->connectControls();
    connect(m_graphs, &GraphPanel::commandStarting, this, [this] { placeFullScreen(1); });
    connect(m_graphs, &GraphPanel::kindGroupOpening, this, &TForm3::CollapseFileGroup);
    connect(m_graphs, &GraphPanel::busy, this, [this](bool computing) {
        SetGroundColour(Label7, computing ? colours::kRed : colours::kGreen);
        if (computing)
            Label7->repaint();
    });
}

void TForm3::takeGraphControls()
{
    const GraphPanel &g = *m_graphs;
    ListBox2 = g.ListBox2, ListBox3 = g.ListBox3, Image2 = g.Image2, Image3 = g.Image3;
    Label13 = g.Label13, Label14 = g.Label14;
    Panel3 = g.Panel3, BitBtn5 = g.BitBtn5, Button18 = g.Button18, BitBtn10 = g.BitBtn10, BitBtn11 = g.BitBtn11;
    BitBtn12 = g.BitBtn12, Button15 = g.Button15, Button16 = g.Button16, Button17 = g.Button17;
    Label8 = g.Label8, Label9 = g.Label9, Label10 = g.Label10;
    Panel2 = g.Panel2, Label3 = g.Label3, Label4 = g.Label4, BitBtn2 = g.BitBtn2, BitBtn13 = g.BitBtn13;
    GroupBox2 = g.GroupBox2, GroupBox3 = g.GroupBox3, CheckBox1 = g.CheckBox1, CheckBox2 = g.CheckBox2;
    RadioButton5 = g.RadioButton5, RadioButton6 = g.RadioButton6, RadioButton7 = g.RadioButton7;
    RadioButton8 = g.RadioButton8;
    Intenziteta1 = g.Intenziteta1, Oblikovni1 = g.Oblikovni1, Mrezni1 = g.Mrezni1, Povprecna1 = g.Povprecna1;
    Rdea1 = g.Rdea1, Zelena1 = g.Zelena1, Modra1 = g.Modra1;
    DodajY1 = g.DodajY1, NovY1 = g.NovY1, DodajX1 = g.DodajX1, NovX1 = g.NovX1, Debelerte1 = g.Debelerte1;
    DebelerteY1 = g.DebelerteY1, Procent1 = g.Procent1, Brisi1 = g.Brisi1;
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
        m_graphs->showGraphGroup();
    }
    ListBox1->hide();
    BitBtn3->show();
}

void TForm3::BitBtn4Click()
{
    const bool big = ListBox1->height() != m_sim.state.NormalPatternHeight;
    m_graphs->collapseForSize(big);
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
    setShown({ Label1, Label2, Label11, Label12, Label5, Shape1, Shape2 }, false);
    m_graphs->setBigSize(true);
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
    ListBox1->resize(state.NormalPatternWidth, state.NormalPatternHeight);
    ListBox1->setToolTip(kNormalAreaHint);
    setShown({ Label1, Label2, Label11, Label12, Label5 }, true);
    m_graphs->setBigSize(false);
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
    m_graphs->CollapseGraphGroup();
    m_graphs->hideTypeOfGraph();
    m_graphs->showColourSwitches(false);
    ScrollBar1->show();
}

void TForm3::BitBtn1Click()
{
    m_graphs->CollapseGraphGroup();
    setShown({ Image1, Image4 }, false);
    m_graphs->hidePictures();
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
