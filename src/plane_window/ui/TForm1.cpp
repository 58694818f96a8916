#include "plane_window/ui/TForm1.h"

#include "pattern_window/ui/TForm3.h"
#include "plane_window/ui/AnyShapeDialog.h"
#include "plane_window/ui/AperturePlaneView.h"
#include "plane_window/ui/BenchDialog.h"
#include "plane_window/ui/HelpController.h"
#include "plane_window/ui/InfoText.h"
#include "plane_window/ui/LightPanel.h"
#include "plane_window/ui/PlaneControls.h"
#include "shared_ui/ControlAccess.h"
#include "shared_ui/Language.h"
#include "shared_ui/TAboutBox.h"
#include "shared_ui/WindowStyle.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

using namespace ondix;

namespace {

// Width a window frame's title bar takes besides its title: the icon and the close, maximise and minimise
// buttons.
constexpr int kTitleBarExtras = 120;

// What a window's frame adds to its size (nothing before the window is first shown).
QSize FrameSize(const QWidget &window)
{
    return window.frameGeometry().size() - window.geometry().size();
}

// Places a window so that its frame covers the rectangle.
void PlaceFrame(QWidget &window, const QRect &frame)
{
    window.move(frame.topLeft());
    window.resize(frame.size() - FrameSize(window));
}

QAction *makeAction(QMenu *menu, const char *name, const QString &caption, const QString &hint = {},
    bool checkable = false, bool checked = false)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    action->setChecked(checked);
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    return action;
}

const char *const kInformation = QT_TRANSLATE_NOOP("TForm1",
    "\n"
    "ONDIX 0.99 - Fraunhofer diffraction of light\n"
    "\n"
    "This is the plane of apertures: an opaque screen with one or more small holes, lit by red, green and "
    "blue light. The program shows the diffraction pattern that the holes make on a screen 1 m away.\n"
    "\n"
    "How to start:\n"
    "1. Double-click this text to close it.\n"
    "2. Switch the light on: move the red, green and blue bars in the Light panel (all three start at 0 %, "
    "so a pattern made now would be dark).\n"
    "3. Choose the aperture (\"Aperture\": slit, rectangle or circle) and set its size, the number of "
    "apertures and their distance in the Dimensions panel.\n"
    "4. Choose PHOTO (a continuous picture) or DOT (coloured grains) under \"Pattern type\".\n"
    "5. Press \"Make diff.p.\", then \"MAKE d.patt.!\" in the pattern window.\n"
    "6. Click on the pattern to fix a point, then \"Type of graph\" draws cross-sections through it.\n"
    "\n"
    "Try: a slit of 100 um in red light, then two or three slits; then a circle. Where are the dark "
    "places, and how do they move when you change the size or the colour?\n"
    "\n"
    "The panels move when you click, hold and move them, and close on a double-click; \"Size..\" and "
    "\"Light - Intensity\" bring them back. A right click on a scroll bar offers its help.\n");

} // namespace

TForm1::TForm1(SimulationModel &model, QWidget *parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_sim(model.simulation())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("ONDIX 0.99(eng) - plane of apertures"));
    createControls();
    createMenus();
    createZoom();
    m_help->attachToControls();
    connectControls();
    prepareForKeyboardAndReaders();
    resize(kLayoutWidth, kLayoutHeight);
}

TForm1::~TForm1() = default;

void TForm1::setWindows(TForm3 *form3, TAboutBox *aboutBox)
{
    m_form3 = form3;
    m_aboutBox = aboutBox;
    connect(m_form3, &TForm3::openedBesidePlaneWindow, this, &TForm1::placeBesidePatternWindow);
}

ondix::StartupLayout TForm1::startupLayout(QSize patternArea)
{
    ondix::StartupLayout layout;
    layout.patternAreaWidth = patternArea.width();
    layout.patternAreaHeight = patternArea.height();
    layout.mainWindowWidth = kLayoutWidth;
    layout.mainWindowHeight = kLayoutHeight;
    return layout;
}

void TForm1::createControls()
{
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    MakeBlack(client);
    UseWindowFont(client);
    setCentralWidget(client);
    QFont font = client->font();
    font.setBold(true);
    font.setItalic(true);
    QWidget *c = client;

    m_view = new AperturePlaneView(m_sim.state, c);
    m_view->setShapeSource([this] { return m_model.apertureShape(); });
    Image1 = m_view->Image1;
    Label14 = m_view->Label14;
    Label15 = m_view->Label15;

    // The information text lies over most of the picture until it is closed.
    Memo1 = new InfoText(c);
    Place(Memo1, "Memo1", QRect(17, -16, 473, 313), tr("doubleclick to close"));
    SetGroundColour(Memo1, Qt::black);
    SetTextColour(Memo1, colours::kLime);
    Memo1->setFont(font);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GiveContrast(Memo1->verticalScrollBar());
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setPlainText(tr(kInformation));

    Panel3 = new DimensionsPanel(m_model, c);
    ScrollBar1 = Panel3->ScrollBar1;
    ScrollBar2 = Panel3->ScrollBar2;
    ScrollBar3 = Panel3->ScrollBar3;
    ScrollBar4 = Panel3->ScrollBar4;
    ScrollBar5 = Panel3->ScrollBar5;
    ScrollBar6 = Panel3->ScrollBar6;
    Label5 = Panel3->Label5;
    Label6 = Panel3->Label6;
    Label7 = Panel3->Label7;
    Label8 = Panel3->Label8;
    Label9 = Panel3->Label9;
    Label10 = Panel3->Label10;

    Panel2 = new LightPanel(m_model, c);
    ScrollBar7 = Panel2->ScrollBar7;
    ScrollBar8 = Panel2->ScrollBar8;
    ScrollBar10 = Panel2->ScrollBar10;
    ScrollBar9 = Panel2->ScrollBar9;
    ScrollBar11 = Panel2->ScrollBar11;
    Label1 = Panel2->Label1;
    Label2 = Panel2->Label2;
    Label3 = Panel2->Label3;
    Label4 = Panel2->Label4;
    Label13 = Panel2->Label13;
    Shape1 = Panel2->Shape1;
    Shape2 = Panel2->Shape2;
    Shape3 = Panel2->Shape3;
    Shape4 = Panel2->Shape4;
    ColorDialog1 = Panel2->ColorDialog1;

    // Button column.
    // The button column stands at the right edge of the layout, clear of the Light panel.
    Panel1 = new QFrame(c);
    Place(Panel1, "Panel1", QRect(kLayoutWidth - 96, 0, 96, 361));
    MakeBlack(Panel1);
    m_help = new HelpController(m_model, this, Panel1);
    MediaPlayer1 = m_help->MediaPlayer1;
    BitBtn1 = m_help->BitBtn1;
    BitBtn12 = m_help->BitBtn12;
    BitBtn5 = MakeButton(Panel1, "BitBtn5", tr("Author"), QRect(2, 86, 92, 26), QStringLiteral("..."));
    BitBtn6 = MakeButton(Panel1, "BitBtn6", tr("Slit"), QRect(2, 120, 92, 16));
    BitBtn7 = MakeButton(Panel1, "BitBtn7", tr("Rectan."), QRect(2, 136, 92, 16));
    BitBtn8 = MakeButton(Panel1, "BitBtn8", tr("Circle"), QRect(2, 152, 92, 16));
    BitBtn2 = MakeButton(Panel1, "BitBtn2", tr("Aperture"), QRect(2, 120, 92, 48), tr("type of aperture"));
    Label12 = MakeLabel(Panel1, "Label12", tr("slit"), QRect(2, 170, 92, 16));
    BitBtn10 = MakeButton(Panel1, "BitBtn10", tr("DOT"), QRect(2, 192, 92, 24), tr("DOT type of diffraction pattern"));
    BitBtn11 = MakeButton(
        Panel1, "BitBtn11", tr("PHOTO"), QRect(2, 216, 92, 24), tr("PHOTOrealistic type of diffraction pattern"));
    BitBtn9 = MakeButton(Panel1, "BitBtn9", tr("Pattern type"), QRect(2, 192, 92, 48));
    Label11 = MakeLabel(Panel1, "Label11", tr("PHOTO"), QRect(2, 242, 92, 16));
    BitBtn3
        = MakeButton(Panel1, "BitBtn3", tr("Make diff.p."), QRect(2, 266, 92, 44), tr("go to 'diff. pattern' form"));
    BitBtn4 = MakeButton(Panel1, "BitBtn4", tr("EXIT"), QRect(2, 316, 92, 40), tr("exit the program"));
    SetShown({ BitBtn6, BitBtn7, BitBtn8, BitBtn10, BitBtn11 }, false);
}

void TForm1::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    Datoteka1 = bar->addMenu(tr("&File"));
    Datoteka1->setObjectName(QStringLiteral("Datoteka1"));
    Izhod1 = makeAction(Datoteka1, "Izhod1", tr("Exit"));

    Slika1 = bar->addMenu(tr("&Picture type"));
    Slika1->setObjectName(QStringLiteral("Slika1"));
    Foto1 = makeAction(Slika1, "Foto1", tr("Photo"), {}, true, true);
    Pikasta1 = makeAction(Slika1, "Pikasta1", tr("Dot"), {}, true, false);

    Odprtina1 = bar->addMenu(tr("&Aperture"));
    Odprtina1->setObjectName(QStringLiteral("Odprtina1"));
    Reza1 = makeAction(Odprtina1, "Reza1", tr("Slit"), {}, true, true);
    Pravokotnik1 = makeAction(Odprtina1, "Pravokotnik1", tr("Rectangle"), {}, true, false);
    Krog1 = makeAction(Odprtina1, "Krog1", tr("Circle"), {}, true, false);
    Odprtina1->addSeparator();
    AnyShapeAction = AddAnyShapeItem(Odprtina1, m_model, this);
    // Like every aperture command, it closes the pop-out groups, the media player and the information text.
    connect(AnyShapeAction, &QAction::triggered, this, &TForm1::closeGroupsPlayerAndText);

    Razsenosti1 = bar->addAction(tr("&Size.."));
    Razsenosti1->setObjectName(QStringLiteral("Razsenosti1"));

    Svetloba1 = bar->addMenu(tr("&Light"));
    Svetloba1->setObjectName(QStringLiteral("Svetloba1"));
    Barve1 = makeAction(Svetloba1, "Barve1", tr("Color"));
    Osvetlitev1 = makeAction(Svetloba1, "Osvetlitev1", tr("Intensity"));
    m_lightChoice = new ondix::LightChoiceMenu(m_model, Svetloba1, this);

    Uklon1 = bar->addMenu(tr("&Diffraction pattern"));
    Uklon1->setObjectName(QStringLiteral("Uklon1"));
    Uklon1->setToolTipsVisible(true);
    Uklonskaslika1 = makeAction(Uklon1, "Uklonskaslika1", tr("..Diff. patt. form"), tr("make diffraction pattern"));
    Enobrazec1 = makeAction(Uklon1, "Enobrazec1", tr("1 opened form"), tr("only one form opened "), true, true);
    Uklon1->addSeparator();
    AddBenchItem(Uklon1, m_model, this);

    Pomoc1 = bar->addMenu(tr("&Help"));
    Pomoc1->setObjectName(QStringLiteral("Pomoc1"));
    Pomoc1->setToolTipsVisible(true);
    Zvok1 = makeAction(Pomoc1, "Zvok1", tr("Sound help"), tr("enable sound help buttons"), true, false);
    Zvok1->setVisible(false);
    Vsebina1 = makeAction(Pomoc1, "Vsebina1", tr("Contents"), tr("show help text"));
    Avtor1 = makeAction(Pomoc1, "Avtor1", tr("Author"), tr("about.."));

    // The help and the spoken help follow the language of the texts; connected after the menu's own handler,
    // which puts the language in force first.
    for (QAction *item : AddLanguageMenu(bar)->actions())
        connect(item, &QAction::triggered, this, [this] { m_help->setLanguage(LanguageInUse()); });
    m_help->setLanguage(LanguageInUse());
}

void TForm1::prepareForKeyboardAndReaders()
{
    // Tab runs through the Dimensions panel row by row, then the Light panel top to bottom, then the button
    // column; a pop-out group's members follow its opening button, whose place they take.
    auto player = [this](const char *name) { return MediaPlayer1->findChild<QWidget *>(QString::fromLatin1(name)); };
    QWidget *const order[]
        = { ScrollBar1, ScrollBar3, ScrollBar5, ScrollBar2, ScrollBar4, ScrollBar6, ScrollBar9, ScrollBar11, ScrollBar7,
              ScrollBar8, ScrollBar10, player("PlayButton"), player("PauseButton"), player("StopButton"), BitBtn1,
              BitBtn12, BitBtn5, BitBtn2, BitBtn6, BitBtn7, BitBtn8, BitBtn9, BitBtn10, BitBtn11, BitBtn3, BitBtn4 };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    PrepareControls(this,
        { { "Image1", "picture of the apertures in the opaque screen" },
            { "ScrollBar1", "Dhor, distance between aperture centres across, 2 to 5 times their size", "Label6" },
            { "ScrollBar2", "Dver, distance between aperture centres down, 2 to 5 times their size", "Label5" },
            { "ScrollBar3", "dhor, size of the apertures across, in steps of 20 um", "Label8" },
            { "ScrollBar4", "dver, size of the apertures down, in steps of 20 um", "Label7" },
            { "ScrollBar5", "Nhor, number of apertures across", "Label10" },
            { "ScrollBar6", "Nver, number of apertures down", "Label9" },
            { "ScrollBar9", "magnification of the diffraction pattern", "Label4" },
            { "ScrollBar11", "relative time of exposure", "Label13" },
            { "ScrollBar7", "red light, relative intensity in percent", "Label1" },
            { "ScrollBar8", "green light, relative intensity in percent", "Label2" },
            { "ScrollBar10", "blue light, relative intensity in percent", "Label3" }, { "Shape1", "red colour" },
            { "Shape2", "green colour" }, { "Shape3", "blue colour" },
            { "Shape4", "mixed colour and symbolic size of the diffraction pattern" },
            { "BitBtn1", "Help, sound help" }, { "BitBtn12", "Contents of the text help" }, { "BitBtn5", "Author" },
            { "BitBtn2", "Aperture, choose slit, rectangle or circle" }, { "BitBtn6", "Slit" },
            { "BitBtn7", "Rectangle" }, { "BitBtn8", "Circle" }, { "BitBtn9", "Pattern type, choose DOT or PHOTO" },
            { "BitBtn10", "DOT pattern" }, { "BitBtn11", "PHOTO pattern" },
            { "BitBtn3", "Make the diffraction pattern, open its window" }, { "BitBtn4", "EXIT the program" },
            { "Memo1", "information about the program" } });
}

// The zoom for a projector, in a menu of its own before "&Help".
void TForm1::createZoom()
{
    m_zoom = new WindowZoom(
        m_model, this, menuBar(), client, QSize(kLayoutWidth, kLayoutHeight - menuBar()->sizeHint().height()));
    ViewMenu = new QMenu(tr("&View"), menuBar());
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    menuBar()->insertMenu(Pomoc1->menuAction(), ViewMenu);
    m_zoom->addItems(ViewMenu);
}

void TForm1::connectControls()
{
    auto click = [this](QPushButton *button, void (TForm1::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    auto menu
        = [this](QAction *action, void (TForm1::*handler)()) { connect(action, &QAction::triggered, this, handler); };

    connect(Panel3, &DimensionsPanel::aboutToChange, this, &TForm1::closeGroupsPlayerAndText);
    connect(Panel3, &DimensionsPanel::changed, m_view, &AperturePlaneView::DrawApertures);
    connect(Panel2, &LightPanel::aboutToChange, this, &TForm1::closeGroupsPlayerAndText);
    connect(Panel2, &LightPanel::changed, m_view, &AperturePlaneView::DrawApertures);

    // A pattern file read in the pattern window: the controls follow it value by value, and the picture of
    // the apertures once all of it is in force.
    connect(&m_model, &SimulationModel::patternRecordApplied, this, &TForm1::showPatternRecord);
    connect(&m_model, &SimulationModel::patternFileApplied, m_view, &AperturePlaneView::DrawApertures);
    connect(&m_model, &SimulationModel::apertureShapeChanged, m_view, &AperturePlaneView::DrawApertures);

    // "&Aperture" and "&Picture type" open their button group when they are chosen, as they open.
    click(BitBtn2, &TForm1::BitBtn2Click);
    connect(Odprtina1, &QMenu::aboutToShow, this, &TForm1::BitBtn2Click);
    menu(Odprtina1->menuAction(), &TForm1::BitBtn2Click);
    click(BitBtn9, &TForm1::BitBtn9Click);
    connect(Slika1, &QMenu::aboutToShow, this, &TForm1::BitBtn9Click);
    menu(Slika1->menuAction(), &TForm1::BitBtn9Click);
    click(BitBtn6, &TForm1::BitBtn6Click);
    menu(Reza1, &TForm1::BitBtn6Click);
    click(BitBtn7, &TForm1::BitBtn7Click);
    menu(Pravokotnik1, &TForm1::BitBtn7Click);
    click(BitBtn8, &TForm1::BitBtn8Click);
    menu(Krog1, &TForm1::BitBtn8Click);
    click(BitBtn10, &TForm1::BitBtn10Click);
    menu(Pikasta1, &TForm1::BitBtn10Click);
    click(BitBtn11, &TForm1::BitBtn11Click);
    menu(Foto1, &TForm1::BitBtn11Click);
    menu(Razsenosti1, &TForm1::Razsenosti1Click);
    connect(Barve1, &QAction::triggered, Panel2, &LightPanel::Barve1Click);
    menu(Osvetlitev1, &TForm1::Osvetlitev1Click);

    connect(Panel2, &DragPanel::mouseDown, this, &TForm1::Panel2MouseDown);
    connect(Panel2, &DragPanel::mouseMove, this, &TForm1::Panel2MouseMove);
    connect(Panel2, &DragPanel::mouseUp, this, &TForm1::Panel2MouseUp);
    connect(Panel2, &DragPanel::doubleClicked, this, &TForm1::Panel2DblClick);
    connect(Panel2, &DragPanel::clicked, this, &TForm1::Panel2Click);
    connect(Panel3, &DragPanel::mouseDown, this, &TForm1::Panel3MouseDown);
    connect(Panel3, &DragPanel::mouseMove, this, &TForm1::Panel3MouseMove);
    connect(Panel3, &DragPanel::mouseUp, this, &TForm1::Panel3MouseUp);
    connect(Panel3, &DragPanel::doubleClicked, this, &TForm1::Panel3DblClick);
    connect(Panel3, &DragPanel::clicked, this, &TForm1::Panel3Click);

    auto *info = static_cast<InfoText *>(Memo1);
    connect(info, &InfoText::clicked, this, &TForm1::memo1Click);
    connect(info, &InfoText::doubleClicked, this, &TForm1::Memo1DblClick);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm1::memo1Change);

    click(BitBtn3, &TForm1::BitBtn3Click);
    menu(Uklonskaslika1, &TForm1::BitBtn3Click);
    click(BitBtn4, &TForm1::BitBtn4Click);
    menu(Izhod1, &TForm1::BitBtn4Click);
    click(BitBtn5, &TForm1::BitBtn5Click);
    menu(Avtor1, &TForm1::BitBtn5Click);
    menu(Enobrazec1, &TForm1::Enobrazec1Click);

    // Help.
    connect(Zvok1, &QAction::triggered, m_help, &HelpController::bitbtn1Click);
    connect(Vsebina1, &QAction::triggered, m_help, &HelpController::BitBtn12Click);
    connect(m_help, &HelpController::aboutToOfferHelp, this, &TForm1::CloseButtonGroups);
    connect(m_help, &HelpController::soundHelpOffered, Zvok1, &QAction::setChecked);
    connect(m_help, &HelpController::informationTextDismissed, Memo1, &QWidget::hide);
}

void TForm1::CloseButtonGroups()
{
    // A group member that had the keyboard hands it back to the group's opening button.
    QWidget *focused = focusWidget();
    const bool apertureFocused = focused == BitBtn6 || focused == BitBtn7 || focused == BitBtn8;
    const bool typeFocused = focused == BitBtn10 || focused == BitBtn11;
    SetShown({ BitBtn6, BitBtn7, BitBtn8, BitBtn10, BitBtn11 }, false);
    BitBtn2->show();
    BitBtn9->show();
    if (apertureFocused)
        BitBtn2->setFocus(Qt::TabFocusReason);
    if (typeFocused)
        BitBtn9->setFocus(Qt::TabFocusReason);
}

void TForm1::HidePatternPictures()
{
    m_model.outdatePictures();
}

// ---- Aperture and pattern-type controls ----

// Most commands begin so: an open pop-out group closes, the media player and the information text go.
void TForm1::closeGroupsPlayerAndText()
{
    CloseButtonGroups();
    m_help->HideMediaPlayer();
    Memo1->hide();
}

void TForm1::BitBtn2Click()
{
    closeGroupsPlayerAndText();
    const bool focused = BitBtn2->hasFocus();
    BitBtn2->hide();
    SetShown({ BitBtn6, BitBtn7, BitBtn8 }, true);
    if (focused)
        BitBtn6->setFocus(Qt::TabFocusReason); // the keyboard goes on in the group it opened
}

void TForm1::BitBtn9Click()
{
    closeGroupsPlayerAndText();
    const bool focused = BitBtn9->hasFocus();
    BitBtn9->hide();
    SetShown({ BitBtn10, BitBtn11 }, true);
    if (focused)
        BitBtn10->setFocus(Qt::TabFocusReason);
}

// The common steps of choosing an aperture kind: the group closes, the kind's caption and controls show,
// the plane is redrawn and the noise filter is offered only for the DOT picture of rectangles.
void TForm1::chooseApertureKind(int kind, const QString &caption)
{
    SimulationState &state = m_sim.state;
    CloseButtonGroups();
    SetShown({ BitBtn6, BitBtn7, BitBtn8 }, false);
    BitBtn2->show();
    Label12->setText(caption);
    state.ApertureKind = kind;
    Panel3->fitToApertureKind();
    m_view->DrawApertures();
    if (kind != kRectangle)
        m_model.offerNoiseFilter(false);
    else if (state.PatternKind == kDot)
        m_model.offerNoiseFilter(true);
    HidePatternPictures();
    Reza1->setChecked(kind == kSlit);
    Pravokotnik1->setChecked(kind == kRectangle);
    Krog1->setChecked(kind == kCircle);
}

void TForm1::BitBtn6Click()
{
    chooseApertureKind(kSlit, tr("slit              "));
}

void TForm1::BitBtn7Click()
{
    chooseApertureKind(kRectangle, tr("rectangle  "));
}

void TForm1::BitBtn8Click()
{
    chooseApertureKind(kCircle, tr("circle     "));
}

void TForm1::BitBtn10Click()
{
    SimulationState &state = m_sim.state;
    CloseButtonGroups();
    SetShown({ BitBtn10, BitBtn11 }, false);
    BitBtn9->show();
    Label11->setText(tr("DOT    "));
    m_model.setPatternKind(kDot);
    if (state.ApertureKind == kRectangle)
        m_model.offerNoiseFilter(true);
    Pikasta1->setChecked(true);
    Foto1->setChecked(false);
}

void TForm1::BitBtn11Click()
{
    CloseButtonGroups();
    SetShown({ BitBtn11, BitBtn10 }, false);
    BitBtn9->show();
    Label11->setText(tr("PHOTO"));
    m_model.offerNoiseFilter(false);
    m_model.setPatternKind(kPhoto);
    Pikasta1->setChecked(false);
    Foto1->setChecked(true);
}

void TForm1::Razsenosti1Click()
{
    Panel3->show();
}

void TForm1::Osvetlitev1Click()
{
    Panel2->show();
}

// ---- A pattern file read by the pattern window ----

// Moves the controls to one value of a pattern file just stored in the state, in the file's order: the Light
// panel shows the first five, the Dimensions panel the next six, the button column the kinds.
void TForm1::showPatternRecord(int index)
{
    switch (index) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        Panel2->showPatternRecord(index);
        break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        Panel3->showPatternRecord(index);
        break;
    case 11:
        showApertureKindRecord();
        break;
    case 12:
        showPatternKindRecord();
        break;
    default:
        break;
    }
}

void TForm1::showApertureKindRecord()
{
    const int kind = m_sim.state.ApertureKind;
    if (kind == kSlit)
        Label12->setText(tr("reža "));
    else if (kind == kCircle)
        Label12->setText(tr("krog"));
    else if (kind == kRectangle)
        Label12->setText(tr("pravokotnik"));
    else
        return; // an unknown kind changes no control
    Panel3->showLoadedApertureKind();
    Reza1->setChecked(kind == kSlit);
    Krog1->setChecked(kind == kCircle);
    Pravokotnik1->setChecked(kind == kRectangle);
}

void TForm1::showPatternKindRecord()
{
    const int kind = m_sim.state.PatternKind;
    if (kind == kDot)
        Label11->setText(tr("PIKAsta"));
    else if (kind == kPhoto)
        Label11->setText(tr("FOTO"));
    else
        return; // an unknown type changes no control
    // The menu ticks follow the picture type, as the label does.
    Pikasta1->setChecked(kind == kDot);
    Foto1->setChecked(kind == kPhoto);
}

// ---- Window shell ----

// One move of a held panel: the pointer's offset within the panel is added to the stored position, which
// moves the panel while it stays within the limits and is clamped to them otherwise.
void TForm1::dragPanel(QWidget *panel, int &left, int &top, int X, int Y)
{
    const SimulationState &state = m_sim.state;
    // The pointer moves over the panel as shown; the panel is placed as laid out.
    const double zoom = ZoomOf(panel);
    left += static_cast<int>(std::lround(X / zoom));
    top += static_cast<int>(std::lround(Y / zoom));
    if (left >= 0 && left <= state.PanelMaxLeft)
        MoveDesigned(panel, QPoint(left, DesignedGeometry(panel).y()));
    else
        left = left < 0 ? 0 : state.PanelMaxLeft;
    if (top >= 0 && top <= state.PanelMaxTop)
        MoveDesigned(panel, QPoint(DesignedGeometry(panel).x(), top));
    else
        top = top < 0 ? 0 : state.PanelMaxTop;
}

void TForm1::Panel2MouseDown(Qt::MouseButton, int, int)
{
    PanelDragState = 2;
}

void TForm1::Panel2MouseMove(int X, int Y)
{
    if (PanelDragState == 2)
        dragPanel(Panel2, LightPanelLeft, LightPanelTop, X, Y);
}

void TForm1::Panel2MouseUp(Qt::MouseButton, int, int)
{
    PanelDragState = -2;
}

void TForm1::Panel2DblClick()
{
    Panel2->hide();
}

void TForm1::Panel2Click() { }

void TForm1::Panel3MouseDown(Qt::MouseButton, int, int)
{
    PanelDragState = 1;
}

void TForm1::Panel3MouseMove(int X, int Y)
{
    if (PanelDragState == 1)
        dragPanel(Panel3, DimensionsPanelLeft, DimensionsPanelTop, X, Y);
}

void TForm1::Panel3MouseUp(Qt::MouseButton, int, int)
{
    PanelDragState = -1;
}

void TForm1::Panel3DblClick()
{
    Panel3->hide();
}

void TForm1::Panel3Click() { }

void TForm1::memo1Click() { }

void TForm1::memo1Change()
{
    m_help->HideMediaPlayer();
}

void TForm1::Memo1DblClick()
{
    m_help->HideMediaPlayer();
    Memo1->hide();
    m_view->DrawApertures();
}

void TForm1::BitBtn3Click()
{
    closeGroupsPlayerAndText();
    if (m_form3)
        m_form3->OpenFromPlaneWindow(m_sim.state.OneFormMode == 1);
}

void TForm1::BitBtn4Click()
{
    QMessageBox question(
        QMessageBox::Question, windowTitle(), tr("Quit ?"), QMessageBox::Ok | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("QuitQuestion"));
    // The box would be only as wide as "Quit ?" and cut the window title in its frame: it is widened to the
    // title's width in a bold title font, with room for the frame's icon and buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarExtras;
    if (auto *grid = qobject_cast<QGridLayout *>(question.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
            1, grid->columnCount());
    if (question.exec() != QMessageBox::Ok)
        return;
    CloseButtonGroups();
    m_help->HideMediaPlayer();
    m_help->QuitHelp();
    close();
}

void TForm1::BitBtn5Click()
{
    closeGroupsPlayerAndText();
    if (m_aboutBox)
        m_aboutBox->exec();
}

void TForm1::Enobrazec1Click()
{
    SimulationState &state = m_sim.state;
    Enobrazec1->setChecked(state.OneFormMode == -1);
    state.OneFormMode = -state.OneFormMode;
}

void TForm1::FormPaint() { }

// The live pattern is watched while this window's controls change it: this window keeps its laid-out width at
// the left of the screen and the pattern window takes the rest, both as high as the screen. A screen narrower
// than both windows' laid-out widths gets the pattern window at its right edge, over part of this one; each
// window stays whole on the screen.
void TForm1::placeBesidePatternWindow()
{
    QScreen *screen = this->screen();
    if (!m_form3 || !screen)
        return;
    if (isMaximized() || isFullScreen())
        showNormal();
    const QRect available = screen->availableGeometry();
    const int ownWidth
        = std::min(m_zoom->windowSizeAt(m_zoom->percent()).width() + FrameSize(*this).width(), available.width());
    const int patternLeast
        = std::min(m_form3->zoom()->windowSizeAt(m_form3->zoom()->percent()).width() + FrameSize(*m_form3).width(),
            available.width());
    const int patternWidth = std::max(patternLeast, available.width() - ownWidth);
    PlaceFrame(*this, QRect(available.topLeft(), QSize(ownWidth, available.height())));
    PlaceFrame(*m_form3,
        QRect(QPoint(available.right() + 1 - patternWidth, available.top()), QSize(patternWidth, available.height())));
    m_form3->raise();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The main window's end is the program's end: the other windows go with it.
    if (m_form3)
        m_form3->close();
    if (m_aboutBox)
        m_aboutBox->close();
    QMainWindow::closeEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        m_help->ContextHelp(QApplication::focusWidget());
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    return QMainWindow::eventFilter(watched, event);
}
