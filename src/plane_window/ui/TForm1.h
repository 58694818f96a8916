#pragma once

// The aperture-plane window, the program's main window. It is composed of the picture of the apertures
// (AperturePlaneView), the Dimensions and Light panels and the help (HelpController), and keeps itself the
// button column with the pop-out groups, the information text and the main menu. It opens the pattern
// window modally or not and the About window, and ends the program.

#include "frame/startup/Startup.h"
#include "frame/ui/SimulationModel.h"
#include "plane_window/ui/AperturePlaneView.h"
#include "plane_window/ui/DimensionsPanel.h"
#include "plane_window/ui/DragPanel.h"
#include "plane_window/ui/HelpController.h"
#include "plane_window/ui/LightChoiceMenu.h"
#include "plane_window/ui/LightPanel.h"
#include "plane_window/ui/MediaPlayer.h"
#include "shared_ui/Widgets.h"
#include "shared_ui/WindowZoom.h"

#include <QMainWindow>
#include <QSize>

class QAction;
class QColorDialog;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

class TForm3;
class TAboutBox;

/// Window class of the aperture-plane window (objectName "Form1"). Every control is reachable as a public
/// member whose objectName is its member name; those of the view, the panels and the help are owned by them
/// and only referred to here.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(ondix::SimulationModel &model, QWidget *parent = nullptr);
    ~TForm1() override;

    /// The other two windows, set once by the program after all three exist.
    void setWindows(TForm3 *form3, TAboutBox *aboutBox);
    TForm3 *form3() const { return m_form3; }
    /// The sizes start-up reads off the windows as they were laid out, with the pattern window's pattern area.
    static ondix::StartupLayout startupLayout(QSize patternArea);
    TAboutBox *aboutBox() const { return m_aboutBox; }
    ondix::SimulationModel &model() { return m_model; }
    ondix::Simulation &simulation() { return m_sim; }
    ondix::SimulationState &state() { return m_sim.state; }

    /// Client size as laid out (start-up takes the panel limits from it, before the window is maximised).
    static constexpr int kLayoutWidth = 644;
    static constexpr int kLayoutHeight = 484;

    /// The sound and text help.
    ondix::HelpController *help() const { return m_help; }
    /// The items of the "&Light" menu that choose the light beyond the designed three.
    ondix::LightChoiceMenu *lightChoice() const { return m_lightChoice; }
    /// The zoom of this window's controls, with its items in the "&View" menu.
    ondix::WindowZoom *zoom() const { return m_zoom; }
    /// The picture of the aperture plane with its warnings.
    ondix::AperturePlaneView *view() const { return m_view; }
    /// Closes the two pop-out groups of the button column.
    void CloseButtonGroups();
    /// Tells the pattern window that its pattern and graph pictures no longer match the settings.
    void HidePatternPictures();

    // ---- Controls (objectName = member name) ----
    QWidget *client = nullptr; ///< the client area below the menu
    // The view's controls (not owned).
    ondix::PictureBox *Image1 = nullptr; ///< picture of the apertures, 473 × 409
    QLabel *Label14 = nullptr; ///< ".. Y direction !"
    QLabel *Label15 = nullptr; ///< ".. X direction !"

    ondix::DimensionsPanel *Panel3 = nullptr; ///< Dimensions panel
    // The Dimensions panel's controls (not owned).
    QScrollBar *ScrollBar1 = nullptr; ///< Dhor multiple 2..5
    QScrollBar *ScrollBar2 = nullptr; ///< Dver multiple 2..5
    QScrollBar *ScrollBar3 = nullptr; ///< dhor 1..8 × 20 um
    QScrollBar *ScrollBar4 = nullptr; ///< dver 1..8 × 20 um
    QScrollBar *ScrollBar5 = nullptr; ///< Nhor 1..5
    QScrollBar *ScrollBar6 = nullptr; ///< Nver 1..5
    QLabel *Label5 = nullptr; ///< Dver
    QLabel *Label6 = nullptr; ///< Dhor
    QLabel *Label7 = nullptr; ///< dver
    QLabel *Label8 = nullptr; ///< dhor
    QLabel *Label9 = nullptr; ///< Nver
    QLabel *Label10 = nullptr; ///< Nhor

    ondix::LightPanel *Panel2 = nullptr; ///< Light panel
    // The Light panel's controls (not owned).
    QScrollBar *ScrollBar7 = nullptr; ///< red 0..100 %
    QScrollBar *ScrollBar8 = nullptr; ///< green 0..100 %
    QScrollBar *ScrollBar10 = nullptr; ///< blue 0..100 %
    QScrollBar *ScrollBar9 = nullptr; ///< magnification 1..10
    QScrollBar *ScrollBar11 = nullptr; ///< exposure time 1..10
    QLabel *Label1 = nullptr; ///< red percentage
    QLabel *Label2 = nullptr; ///< green percentage
    QLabel *Label3 = nullptr; ///< blue percentage
    QLabel *Label4 = nullptr; ///< magnification
    QLabel *Label13 = nullptr; ///< exposure time
    ondix::Shape *Shape1 = nullptr; ///< red swatch
    ondix::Shape *Shape2 = nullptr; ///< green swatch
    ondix::Shape *Shape3 = nullptr; ///< blue swatch
    ondix::Shape *Shape4 = nullptr; ///< mixed colour, symbolic pattern size

    QFrame *Panel1 = nullptr; ///< button column
    // The help's controls in the button column (not owned).
    ondix::MediaPlayer *MediaPlayer1 = nullptr; ///< sound help player
    QPushButton *BitBtn1 = nullptr; ///< "Help"
    QPushButton *BitBtn12 = nullptr; ///< "Contents"
    // The button column's own controls.
    QPushButton *BitBtn5 = nullptr; ///< "Author"
    QPushButton *BitBtn2 = nullptr; ///< "Aperture"
    QPushButton *BitBtn6 = nullptr; ///< "Slit"
    QPushButton *BitBtn7 = nullptr; ///< "Rectan."
    QPushButton *BitBtn8 = nullptr; ///< "Circle"
    QLabel *Label12 = nullptr; ///< aperture kind
    QPushButton *BitBtn9 = nullptr; ///< "Pattern type"
    QPushButton *BitBtn10 = nullptr; ///< "DOT"
    QPushButton *BitBtn11 = nullptr; ///< "PHOTO"
    QLabel *Label11 = nullptr; ///< picture type
    QPushButton *BitBtn3 = nullptr; ///< "Make diff.p."
    QPushButton *BitBtn4 = nullptr; ///< "EXIT"

    QPlainTextEdit *Memo1 = nullptr; ///< information text
    QColorDialog *ColorDialog1 = nullptr; ///< the Light panel's colour dialog (not owned)

    // Main menu.
    QMenu *Datoteka1 = nullptr; ///< "&File"
    QAction *Izhod1 = nullptr; ///< "Exit"
    QMenu *Slika1 = nullptr; ///< "&Picture type"
    QAction *Foto1 = nullptr; ///< "Photo"
    QAction *Pikasta1 = nullptr; ///< "Dot"
    QMenu *Odprtina1 = nullptr; ///< "&Aperture"
    QAction *Reza1 = nullptr; ///< "Slit"
    QAction *Pravokotnik1 = nullptr; ///< "Rectangle"
    QAction *Krog1 = nullptr; ///< "Circle"
    QAction *AnyShapeAction = nullptr; ///< "Any shape…": an aperture of any shape in place of the designed ones
    QAction *Razsenosti1 = nullptr; ///< "&Size.."
    QMenu *Svetloba1 = nullptr; ///< "&Light"
    QAction *Barve1 = nullptr; ///< "Color"
    QAction *Osvetlitev1 = nullptr; ///< "Intensity"
    QMenu *Uklon1 = nullptr; ///< "&Diffraction pattern"
    QAction *Uklonskaslika1 = nullptr; ///< "..Diff. patt. form"
    QAction *Enobrazec1 = nullptr; ///< "1 opened form"
    QMenu *Pomoc1 = nullptr; ///< "&Help"
    QAction *Zvok1 = nullptr; ///< "Sound help" (hidden)
    QAction *Vsebina1 = nullptr; ///< "Contents"
    QAction *Avtor1 = nullptr; ///< "Author"
    QMenu *ViewMenu = nullptr; ///< "&View": the zoom and full screen, before "&Help"

    // State of the movable panels: 2 / −2 the Light panel held / released, 1 / −1 the Dimensions panel.
    int PanelDragState = 0;
    int LightPanelLeft = 0;
    int LightPanelTop = 0;
    int DimensionsPanelLeft = 0;
    int DimensionsPanelTop = 0;

public slots:
    // Aperture and pattern-type controls.
    void BitBtn2Click(); ///< open the aperture group
    void BitBtn9Click(); ///< open the pattern-type group
    void BitBtn6Click(); ///< slit
    void BitBtn7Click(); ///< rectangle
    void BitBtn8Click(); ///< circle
    void BitBtn10Click(); ///< DOT
    void BitBtn11Click(); ///< PHOTO
    void Razsenosti1Click(); ///< "&Size.."

    void Osvetlitev1Click(); ///< "Intensity"

    // Window shell.
    void Panel2MouseDown(Qt::MouseButton button, int X, int Y);
    void Panel2MouseMove(int X, int Y);
    void Panel2MouseUp(Qt::MouseButton button, int X, int Y);
    void Panel2DblClick();
    void Panel2Click();
    void Panel3MouseDown(Qt::MouseButton button, int X, int Y);
    void Panel3MouseMove(int X, int Y);
    void Panel3MouseUp(Qt::MouseButton button, int X, int Y);
    void Panel3DblClick();
    void Panel3Click();
    void memo1Click();
    void memo1Change();
    void Memo1DblClick();
    void BitBtn3Click(); ///< "Make diff.p."
    void BitBtn4Click(); ///< "EXIT"
    void BitBtn5Click(); ///< "Author"
    void Enobrazec1Click(); ///< "1 opened form"
    void FormPaint();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();
    void createZoom();
    void connectControls();
    void prepareForKeyboardAndReaders();
    /// The common start of most commands: the pop-out groups close, the player and the information text go.
    void closeGroupsPlayerAndText();
    void chooseApertureKind(int kind, const QString &caption);
    /// Moves the controls to one value of a pattern file just stored in the state.
    void showPatternRecord(int index);
    void showApertureKindRecord();
    void showPatternKindRecord();
    void dragPanel(QWidget *panel, int &left, int &top, int X, int Y);
    /// For the live pattern: this window at the left of the screen, the pattern window beside it.
    void placeBesidePatternWindow();

    ondix::SimulationModel &m_model;
    ondix::Simulation &m_sim;
    ondix::AperturePlaneView *m_view = nullptr;
    ondix::HelpController *m_help = nullptr;
    ondix::LightChoiceMenu *m_lightChoice = nullptr; ///< the chosen-light items at the end of "&Light"
    ondix::WindowZoom *m_zoom = nullptr;
    TForm3 *m_form3 = nullptr;
    TAboutBox *m_aboutBox = nullptr;
};
