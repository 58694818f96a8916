#include "pattern_window/ui/TForm3.h"

#include "engine/Patterns.h"
#include "pattern_window/ui/PanelControls.h"
#include "shared_ui/ControlAccess.h"
#include "shared_ui/HelpViewer.h"
#include "shared_ui/TAboutBox.h"
#include "shared_ui/WindowStyle.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace ondix;

TForm3::TForm3(SimulationModel &model, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_sim(model.simulation())
    , m_view(new PatternView(model, this))
    , m_graphs(new GraphPanel(
          model, [this] { return m_view->patternAreaSize(); }, this))
    , m_files(new PatternFileActions(model, *m_view, this))
    , m_aids(new TeachingAidsView(model, *m_view, *m_graphs, this))
    , m_imaging(new ImagingView(model, *m_view, this))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("ONDIX 0.99(eng) - diffraction pattern plane "));
    createControls();
    createMenus();
    takePanelControls();
    connectControls();
    connectPanels();
    followModel();
    PreparePatternWindowControls(this);
    attachHelpTopics();
    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
}

TForm3::~TForm3() = default;

// What the aperture-plane window changes reaches this window through the model.
void TForm3::followModel()
{
    connect(&m_model, &SimulationModel::picturesOutdated, this, &TForm3::followSettings);
    connect(&m_model, &SimulationModel::noiseFilterOffered, this, &TForm3::showNoiseFilterChoice);
    connect(&m_model, &SimulationModel::extensionsChanged, this, &TForm3::followLivePattern);
}

// The live pattern is made at every change of the main window's controls, so the user must reach them while
// watching it: switched on while this window is modal, the window ends its modal showing (hiding it does) and
// OpenFromPlaneWindow shows it again beside the main window.
void TForm3::followLivePattern()
{
    const bool live = m_model.extensions().aids.livePattern;
    const bool switchedOn = live && !m_livePattern;
    m_livePattern = live;
    if (!switchedOn || !isVisible())
        return;
    if (isModal()) {
        m_leavingModal = true;
        hide();
    } else {
        emit openedBesidePlaneWindow();
    }
}

void TForm3::showBesidePlaneWindow()
{
    show();
    raise();
    activateWindow();
    emit openedBesidePlaneWindow();
}

void TForm3::takeWholeScreen()
{
    if (!m_model.extensions().aids.livePattern)
        placeFullScreen(1);
}

// New settings: the pictures no longer match them and are hidden, unless the pattern is live and is made again
// at once (the graphs, made for a section of the old pattern, go).
void TForm3::followSettings()
{
    if (!m_model.extensions().aids.livePattern) {
        HidePatternPictures();
        return;
    }
    m_view->remakeShownPattern();
    m_graphs->hidePictures();
}

void TForm3::HidePatternPictures()
{
    m_view->hidePictures();
    m_graphs->hidePictures();
}

void TForm3::showNoiseFilterChoice(bool shown)
{
    SetShown({ GroupBox1, RadioButton3, RadioButton4 }, shown);
}

void TForm3::setMenuCaptions(bool accelerators)
{
    const QString amp = accelerators ? QStringLiteral("&") : QString();
    Datoteka1->setTitle(amp + tr("File"));
    Uklon1->setTitle(amp + tr("Diffraction pattern"));
    // "F&unction": Alt+F belongs to "&File".
    Grafi1->setTitle(accelerators ? tr("F&unction") : tr("Function"));
    Monosti1->setTitle(amp + tr("Graphs"));
    Pomo1->setTitle(amp + tr("Help"));
    m_aids->ViewMenu->setTitle(amp + tr("View"));
}

void TForm3::OpenFromPlaneWindow(bool modal)
{
    const bool live = m_model.extensions().aids.livePattern;
    if (modal && !live) {
        close();
        setMenuCaptions(true);
        exec(); // what follows takes effect at the next opening
        if (m_leavingModal) {
            // The live pattern was switched on: the window goes on as it was, beside the main window.
            m_leavingModal = false;
            showBesidePlaneWindow();
            return;
        }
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
    if (live)
        emit openedBesidePlaneWindow();
}

QSize TForm3::patternAreaSize() const
{
    return m_view->patternAreaSize();
}

bool TForm3::isBigSize() const
{
    return m_view->isBigSize();
}

PictureBox *TForm3::currentPicture() const
{
    return m_view->currentPicture();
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
    m_print = new PrintActions(m_model, *m_view, this, client); // a big picture is printed in the client's frame

    // Graph surfaces first, so the pattern and its section lines lie above them.
    m_graphs->createPictures(c);
    m_view->createPictures(c);
    m_graphs->createScaleLabels(c);

    // Right column: read-out and file group, pointer state, size, the commands.
    Panel1 = new QFrame(c);
    Place(Panel1, "Panel1", QRect(478, 0, 160, 86));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    MakeBlack(Panel1);
    m_view->createReadOut(Panel1);
    m_files->createButtons(Panel1);
    m_print->createButtons(Panel1);
    m_print->createSizeBar(Panel1);
    // "Print/File" lies over all five members of the file group, the print size included.
    BitBtn3 = MakeButton(Panel1, "BitBtn3", tr("Print/File"), QRect(4, 20, 152, 62));

    m_view->createPointerLabels(c);
    RadioButton1 = MakeRadio(c, "RadioButton1", tr("normal"), QRect(482, 121, 76, 18));
    RadioButton1->setChecked(true);
    RadioButton2 = MakeRadio(c, "RadioButton2", tr("big"), QRect(560, 121, 76, 18));
    // One exclusive pair: grouped only by their parent, the window's other radio buttons (the graphs' new/add
    // choices) would let the chosen size be switched off by choosing it again.
    auto *sizeChoice = new QButtonGroup(this);
    sizeChoice->addButton(RadioButton1);
    sizeChoice->addButton(RadioButton2);
    m_view->createCommands(c);
    m_files->createStatusLabel(c);

    m_graphs->createKindGroup(c);
    m_graphs->createOptions(c);

    // Noise filter, offered for DOT rectangles.
    GroupBox1 = new QGroupBox(tr("noise"), c);
    Place(GroupBox1, "GroupBox1", QRect(552, 322, 86, 78));
    RadioButton4 = MakeRadio(GroupBox1, "RadioButton4", tr("filter ON "), QRect(4, 20, 80, 18));
    RadioButton4->setChecked(true);
    RadioButton3 = MakeRadio(GroupBox1, "RadioButton3", tr("filter OFF"), QRect(4, 46, 80, 18));
    RadioButton3->hide();
    GroupBox1->hide();

    BitBtn1 = MakeButton(c, "BitBtn1", tr("..Back to form 1 "), QRect(476, 404, 162, 34));
    createReadOuts();
}

// The read-outs of the ruler and the bench lie in a panel of their own beside or below the controls.
void TForm3::createReadOuts()
{
    m_readOuts = new ReadOutPanel(client, QSize(kClientWidth, kClientHeight));
    m_aids->createReadOut(m_readOuts);
    m_readOuts->addReadOut(m_aids->ReadOut);
    m_bench = new BenchReadOut(m_model, m_readOuts);
    m_readOuts->addReadOut(m_bench);
    // The exposure factor of the picture shown, while it is not the designed exposure, so that two pictures
    // can be compared.
    ExposureFactorLabel = new QLabel(m_readOuts);
    ExposureFactorLabel->setObjectName(QStringLiteral("ExposureFactorLabel"));
    ExposureFactorLabel->setWordWrap(true);
    ExposureFactorLabel->hide();
    m_readOuts->addReadOut(ExposureFactorLabel);
    connect(m_view, &PatternView::exposureNamed, this, [this](const QString &text) {
        ExposureFactorLabel->setText(text);
        ExposureFactorLabel->setVisible(!text.isEmpty());
    });
    // Before the first MAKE the window may still have its laid-out size, with no room for them: it takes the
    // screen as MAKE would. Beside the main window it is as high as the screen already, and keeps its place.
    connect(m_readOuts, &ReadOutPanel::roomWanted, this, [this] {
        if (isVisible())
            takeWholeScreen();
    });
}

// F1 opens the topic of the focused control, or of the nearest control it lies in that has one.
void TForm3::attachHelpTopics()
{
    constexpr int kPatternTypeHelp = 111; // the noise filter belongs to the DOT pictures
    constexpr int kRulerHelp = 202;
    constexpr int kBenchHelp = 210;
    const std::pair<QWidget *, int> topics[] = { { client, kPatternWindowHelp }, { Panel1, kFilesAndPrintingHelp },
        { Panel3, kGraphsHelp }, { BitBtn2, kGraphsHelp }, { BitBtn13, kGraphsHelp }, { GroupBox2, kGraphsHelp },
        { GroupBox3, kGraphsHelp }, { GroupBox1, kPatternTypeHelp }, { m_aids->ReadOut, kRulerHelp },
        { m_bench, kBenchHelp } };
    for (const auto &[control, context] : topics)
        SetHelpContext(control, context);
}

void TForm3::createMenus()
{
    Datoteka1 = MainMenu1->addMenu(tr("&File"));
    Datoteka1->setObjectName(QStringLiteral("Datoteka1"));
    m_files->addFileItems(Datoteka1);
    m_print->addPrintItems(Datoteka1);
    Nazaj1 = MakeAction(Datoteka1, "Nazaj1", tr("Back to form 1"));
    m_export = new PictureExport(m_model, *m_view, this);
    m_export->addExportItems(Datoteka1);

    Uklon1 = MainMenu1->addMenu(tr("&Diffraction pattern"));
    Uklon1->setObjectName(QStringLiteral("Uklon1"));
    m_view->addPatternItems(Uklon1);
    Normalnavelikost1 = MakeAction(Uklon1, "Normalnavelikost1", tr("Normal size"), true, true);
    Velikavelikost1 = MakeAction(Uklon1, "Velikavelikost1", tr("Big size"), true, false);
    Filterslike1 = MakeAction(Uklon1, "Filterslike1", tr("Noise filter"), true, false);
    Filterslike1->setEnabled(false);

    Grafi1 = MainMenu1->addMenu(tr("F&unction"));
    Grafi1->setObjectName(QStringLiteral("Grafi1"));
    m_graphs->addFunctionItems(Grafi1);

    Monosti1 = MainMenu1->addMenu(tr("&Graphs"));
    Monosti1->setObjectName(QStringLiteral("Monosti1"));
    m_graphs->addGraphsItems(Monosti1);

    Pomo1 = MainMenu1->addMenu(tr("&Help"));
    Pomo1->setObjectName(QStringLiteral("Pomo1"));
    Vsebina1 = MakeAction(Pomo1, "Vsebina1", tr("Contents"));
    O1 = MakeAction(Pomo1, "O1", tr("Author"));
    Zvok1 = MakeAction(Pomo1, "Zvok1", tr("Sound"));
    Zvok1->setVisible(false);
    Zvok1->setEnabled(false);

    m_aids->addViewMenu(MainMenu1);
    m_zoom = new WindowZoom(m_model, this, MainMenu1, client, QSize(kClientWidth, kClientHeight));
    m_aids->ViewMenu->addSeparator();
    m_zoom->addItems(m_aids->ViewMenu);
    m_imaging->addMenuItem(m_aids->ViewMenu);
}

void TForm3::connectControls()
{
    auto click = [this](QPushButton *button, void (TForm3::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    auto menu
        = [this](QAction *action, void (TForm3::*handler)()) { connect(action, &QAction::triggered, this, handler); };
    auto radio = [this](QRadioButton *button, void (TForm3::*handler)()) { OnTurnedOn(button, this, handler); };

    radio(RadioButton2, &TForm3::RadioButton2Click);
    menu(Velikavelikost1, &TForm3::RadioButton2Click);
    radio(RadioButton1, &TForm3::RadioButton1Click);
    menu(Normalnavelikost1, &TForm3::RadioButton1Click);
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
}

// The panels' requests that reach beyond them: the window's placement, the other panels and "Print/File".
void TForm3::connectPanels()
{
    m_view->connectControls();
    connect(m_view, &PatternView::wholeScreenWanted, this, &TForm3::takeWholeScreen);
    connect(m_view, &PatternView::negativeStarting, m_graphs, &GraphPanel::collapseForSize);
    connect(m_view, &PatternView::patternMade, this, [this](bool big) {
        if (!big)
            m_graphs->showGraphGroup();
        BitBtn3->show();
    });
    m_graphs->connectControls();
    m_files->connectControls();
    connect(m_files, &PatternFileActions::commandStarting, this, [this](bool big) {
        m_graphs->collapseForSize(big);
        BitBtn3->show();
    });
    connect(m_files, &PatternFileActions::colourSwitchesWanted, this, [this] { m_graphs->showColourSwitches(true); });
    connect(m_files, &PatternFileActions::patternLoaded, this, [this](bool dot, bool filterOffered) {
        m_view->showLoadedPatternKind(dot);
        showNoiseFilterChoice(filterOffered);
    });
    connect(m_files, &PatternFileActions::pictureLoaded, this, [this](const QImage &picture, bool big) {
        if (big)
            m_graphs->hideTypeOfGraph();
        m_view->showLoadedPicture(picture, big);
    });
    m_aids->connectControls();
    connect(m_aids, &TeachingAidsView::helpWanted, this, &TForm3::showHelpTopic);
    m_print->connectControls();
    connect(m_print, &PrintActions::commandStarting, m_graphs, &GraphPanel::collapseForSize);
    connect(m_print, &PrintActions::fileGroupOpening, BitBtn3, &QWidget::hide);
    connect(m_print, &PrintActions::fileGroupCollapsing, BitBtn3, &QWidget::show);
    connect(m_print, &PrintActions::colourSwitchesWanted, this, [this] { m_graphs->showColourSwitches(true); });
    connect(m_graphs, &GraphPanel::commandStarting, this, &TForm3::takeWholeScreen);
    connect(m_graphs, &GraphPanel::kindGroupOpening, this, &TForm3::CollapseFileGroup);
    connect(m_graphs, &GraphPanel::busy, m_files, &PatternFileActions::showBusy);
}

// The window's pointers under the controls' names point at the controls the panels made.
void TForm3::takePanelControls()
{
    takeViewControls();
    takeGraphControls();
    takeFileAndPrintControls();
}

void TForm3::takeViewControls()
{
    const PatternView &v = *m_view;
    ListBox1 = v.ListBox1, Image1 = v.Image1, Image4 = v.Image4, Shape1 = v.Shape1, Shape2 = v.Shape2;
    Label1 = v.Label1, Label2 = v.Label2, Label11 = v.Label11, Label12 = v.Label12, Label5 = v.Label5;
    BitBtn14 = v.BitBtn14, BitBtn4 = v.BitBtn4, Label6 = v.Label6, Naredi1 = v.Naredi1, Negativ1 = v.Negativ1;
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

void TForm3::takeFileAndPrintControls()
{
    BitBtn6 = m_files->BitBtn6, BitBtn7 = m_files->BitBtn7, Label7 = m_files->Label7;
    Shrani1 = m_files->Shrani1, Nalozi1 = m_files->Nalozi1;
    BitBtn8 = m_print->BitBtn8, BitBtn9 = m_print->BitBtn9, ScrollBar1 = m_print->ScrollBar1;
    Natisni1 = m_print->Natisni1, Nastavitevtiskalnika1 = m_print->Nastavitevtiskalnika1;
    Velikosttiska1 = m_print->Velikosttiska1;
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
    const QSize least = QSize(kClientWidth, kClientHeight) * (m_zoom->percent() / 100.0);
    resize(qMax(least.width(), whole.width() - frame.width()), qMax(least.height(), whole.height() - frame.height()));
}

void TForm3::CollapseFileGroup()
{
    m_files->showButtons(false);
    m_print->showButtons(false);
    BitBtn3->show();
}

void TForm3::RadioButton2Click()
{
    m_view->setBigSize(true);
    BitBtn3->show();
    m_graphs->setBigSize(true);
    Normalnavelikost1->setChecked(false);
    Velikavelikost1->setChecked(true);
    RadioButton2->setChecked(true); // from the menu this runs the command once more; nothing changes then
    Grafi1->menuAction()->setEnabled(false);
    Monosti1->menuAction()->setEnabled(false);
}

void TForm3::RadioButton1Click()
{
    m_view->setBigSize(false);
    m_graphs->setBigSize(false);
    Normalnavelikost1->setChecked(true);
    Velikavelikost1->setChecked(false);
    RadioButton1->setChecked(true);
    Grafi1->menuAction()->setEnabled(true);
    Monosti1->menuAction()->setEnabled(true);
}

void TForm3::BitBtn3Click()
{
    m_files->showButtons(true);
    m_print->showButtons(true);
    BitBtn3->hide();
    m_graphs->CollapseGraphGroup();
    m_graphs->hideTypeOfGraph();
    m_graphs->showColourSwitches(false);
    m_print->showSizeBar();
}

void TForm3::BitBtn1Click()
{
    m_graphs->CollapseGraphGroup();
    m_view->hidePictures();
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
    showHelpTopic(HelpViewer::kContents);
}

void TForm3::showHelpTopic(int context)
{
    // The help file of the base folder becomes the application's help file. The help window is a child of
    // this window, so it can be used while this window is shown modally.
    m_model.setHelpFile(HelpViewer::HelpFileIn(QString::fromStdString(m_sim.state.BaseDir)));
    if (!HelpViewer1)
        HelpViewer1 = new HelpViewer(this);
    HelpViewer1->setLanguage(m_model.helpLanguage());
    HelpViewer1->showTopic(m_model.helpFile(), context);
}

void TForm3::O1Click()
{
    if (m_aboutBox)
        m_aboutBox->exec();
}

void TForm3::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        if (const int context = HelpContextOf(focusWidget()))
            showHelpTopic(context);
        event->accept();
        return;
    }
    m_print->FormKeyDown(event->key(), event->modifiers());
    if (event->key() == Qt::Key_Escape) {
        // Escape belongs to printing here; it does not close the window.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
