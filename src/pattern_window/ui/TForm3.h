#pragma once

// The diffraction-pattern window: composes the pattern view, the graph panel and the file and print actions,
// and keeps the menus and the commands that span them (the size mode, "Print/File", Back, the noise filter,
// help).

#include "frame/ui/SimulationModel.h"
#include "pattern_window/ui/BenchReadOut.h"
#include "pattern_window/ui/GraphPanel.h"
#include "pattern_window/ui/ImagingView.h"
#include "pattern_window/ui/PatternFileActions.h"
#include "pattern_window/ui/PatternView.h"
#include "pattern_window/ui/PictureExport.h"
#include "pattern_window/ui/PrintActions.h"
#include "pattern_window/ui/ReadOutPanel.h"
#include "pattern_window/ui/TeachingAidsView.h"
#include "shared_ui/Widgets.h"
#include "shared_ui/WindowZoom.h"

#include <QDialog>
#include <QSize>

#include <cstdint>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

class TAboutBox;
namespace ondix {
class HelpViewer;
}

/// Window class of the pattern window (objectName "Form3"). It composes four panels (the pattern view, the
/// graph panel, the file actions and the print actions), each owning its controls and their commands, and
/// calls their methods; it never writes their controls. Its own controls are public members whose objectName
/// is their member name; the panels' controls are reached through the panels, or for reading through the
/// non-owning pointers of the same names below.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(ondix::SimulationModel &model, QWidget *parent = nullptr);
    ~TForm3() override;

    /// The About window, set once by the program after all three windows exist.
    void setAboutBox(TAboutBox *aboutBox) { m_aboutBox = aboutBox; }
    TAboutBox *aboutBox() const { return m_aboutBox; }
    ondix::SimulationModel &model() { return m_model; }
    ondix::Simulation &simulation() { return m_sim; }
    ondix::SimulationState &state() { return m_sim.state; }

    /// Big size: the pattern area is not at its normal width (every command but Negative tests the width).
    bool isBigSize() const;
    /// The pattern area's size (as laid out, until "big" enlarges it).
    QSize patternAreaSize() const;
    /// The client area as laid out, before any command enlarges the window.
    static constexpr int kClientWidth = 640;
    static constexpr int kClientHeight = 442;

    /// Context numbers of the help topics on this window: the pattern and its section point, the graphs, and
    /// the pattern files with printing.
    static constexpr int kPatternWindowHelp = 300;
    static constexpr int kGraphsHelp = 301;
    static constexpr int kFilesAndPrintingHelp = 302;

    /// The picture of the current size: Image4 at big size, Image1 at normal size.
    ondix::PictureBox *currentPicture() const;
    /// The zoom of this window's controls, with its items at the end of the "&View" menu.
    ondix::WindowZoom *zoom() const { return m_zoom; }

    /// Moves the window to (4, top) and makes it, frame included, as wide and as high as the screen.
    void placeFullScreen(int top);

    /// Hides the pattern and graph pictures, which no longer match the settings.
    void HidePatternPictures();
    /// Opens the window from the aperture-plane window, modally (returning when it is closed) or beside it;
    /// then readies it for its next opening: the noise-filter item for the settings of the moment, the
    /// whole screen, no graph areas. While the live pattern is on it is never modal, and stays beside the
    /// aperture-plane window (openedBesidePlaneWindow); switched on while the window is modal, the window
    /// is shown again so.
    void OpenFromPlaneWindow(bool modal);
    /// Hide Load, Save, Print and Prn. setup and show "Print/File".
    void CollapseFileGroup();

    // ---- Controls (objectName = member name) ----
    QMenuBar *MainMenu1 = nullptr;
    QWidget *client = nullptr; ///< the client area all controls are placed in

    QFrame *Panel1 = nullptr; ///< read-out and file group
    QPushButton *BitBtn3 = nullptr; ///< "Print/File"

    QRadioButton *RadioButton1 = nullptr; ///< "normal"
    QRadioButton *RadioButton2 = nullptr; ///< "big"
    QPushButton *BitBtn1 = nullptr; ///< "..Back to form 1 "

    QGroupBox *GroupBox1 = nullptr; ///< noise filter
    QRadioButton *RadioButton4 = nullptr; ///< "filter ON "
    QRadioButton *RadioButton3 = nullptr; ///< "filter OFF"

    // Menus: "&File" (Datoteka1), "&Diffraction pattern" (Uklon1), "F&unction" (Grafi1), "&Graphs"
    // (Monosti1), "&Help" (Pomo1), and after them the teaching aids' "&View" (aids().ViewMenu).
    QMenu *Datoteka1 = nullptr;
    QAction *Nazaj1 = nullptr; ///< "Back to form 1"
    QMenu *Uklon1 = nullptr;
    QAction *Normalnavelikost1 = nullptr; ///< "Normal size"
    QAction *Velikavelikost1 = nullptr; ///< "Big size"
    QAction *Filterslike1 = nullptr; ///< "Noise filter"
    QMenu *Grafi1 = nullptr;
    QMenu *Monosti1 = nullptr;
    QMenu *Pomo1 = nullptr;
    QAction *Vsebina1 = nullptr; ///< "Contents"
    QAction *O1 = nullptr; ///< "Author"
    QAction *Zvok1 = nullptr; ///< "Sound" (hidden, disabled)

    // ---- The panels ----
    ondix::PatternView &view() { return *m_view; }
    ondix::GraphPanel &graphs() { return *m_graphs; }
    ondix::PatternFileActions &files() { return *m_files; }
    ondix::PrintActions &print() { return *m_print; }
    ondix::TeachingAidsView &aids() { return *m_aids; }
    /// The image behind a second lens: its menu item, window and filter over the pattern.
    ondix::ImagingView &imaging() { return *m_imaging; }
    ondix::BenchReadOut &bench() { return *m_bench; }
    /// The read-outs of the ruler and the bench, in the room beside or below the window's controls.
    ondix::ReadOutPanel &readOuts() { return *m_readOuts; }
    ondix::PictureExport &pictureExport() { return *m_export; }
    /// The exposure factor of the picture shown, in the read-out panel while the exposure is not the designed one.
    QLabel *ExposureFactorLabel = nullptr;

    // Non-owning pointers to the file and print actions' controls and menu items, under their names, for the
    // tests.
    QPushButton *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr, *BitBtn9 = nullptr;
    QScrollBar *ScrollBar1 = nullptr;
    QLabel *Label7 = nullptr;
    QAction *Shrani1 = nullptr, *Nalozi1 = nullptr, *Natisni1 = nullptr, *Nastavitevtiskalnika1 = nullptr,
            *Velikosttiska1 = nullptr;

    // Non-owning pointers to the pattern view's controls and menu items, under their names, for the tests.
    ondix::PictureBox *ListBox1 = nullptr, *Image1 = nullptr, *Image4 = nullptr;
    ondix::Shape *Shape1 = nullptr, *Shape2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    QPushButton *BitBtn14 = nullptr, *BitBtn4 = nullptr;
    QAction *Naredi1 = nullptr, *Negativ1 = nullptr;

    // Non-owning pointers to the graph panel's controls and menu items, under their names, for the tests.
    ondix::PictureBox *ListBox2 = nullptr, *ListBox3 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    QLabel *Label13 = nullptr, *Label14 = nullptr;
    QFrame *Panel3 = nullptr;
    QPushButton *BitBtn5 = nullptr, *Button18 = nullptr, *BitBtn10 = nullptr, *BitBtn11 = nullptr, *BitBtn12 = nullptr,
                *Button15 = nullptr, *Button16 = nullptr, *Button17 = nullptr;
    QLabel *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn13 = nullptr;
    QGroupBox *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    QRadioButton *RadioButton5 = nullptr, *RadioButton6 = nullptr, *RadioButton7 = nullptr, *RadioButton8 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QAction *Intenziteta1 = nullptr, *Oblikovni1 = nullptr, *Mrezni1 = nullptr, *Povprecna1 = nullptr, *Rdea1 = nullptr,
            *Zelena1 = nullptr, *Modra1 = nullptr;
    QAction *DodajY1 = nullptr, *NovY1 = nullptr, *DodajX1 = nullptr, *NovX1 = nullptr, *Debelerte1 = nullptr,
            *DebelerteY1 = nullptr, *Procent1 = nullptr, *Brisi1 = nullptr;

    /// Text help opened from this window (a child of it, so it stays usable while this window is modal).
    ondix::HelpViewer *HelpViewer1 = nullptr;

signals:
    /// Shown, not modally, for the live pattern: the aperture-plane window places both side by side.
    void openedBesidePlaneWindow();

public slots:
    // Pattern window commands (TForm3.cpp).
    void RadioButton2Click(); ///< "big"
    void RadioButton1Click(); ///< "normal"
    void BitBtn3Click(); ///< "Print/File"
    void BitBtn1Click(); ///< "..Back to form 1 "
    void RadioButton3Click(); ///< "filter OFF"
    void RadioButton4Click(); ///< "filter ON "
    void Filterslike1Click(); ///< "Noise filter"
    void Vsebina1Click(); ///< "Contents"
    void O1Click(); ///< "Author"

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void createMenus();
    void connectControls();
    void connectPanels();
    void takePanelControls();
    void takeViewControls();
    void takeGraphControls();
    void takeFileAndPrintControls();
    void followModel();
    void setMenuCaptions(bool accelerators);
    void showNoiseFilterChoice(bool shown);
    void followSettings();
    void followLivePattern();
    void showBesidePlaneWindow();
    /// MAKE, Negative and the graph commands enlarge the window to the screen, except beside the main window.
    void takeWholeScreen();
    void createReadOuts();
    void attachHelpTopics();
    void showHelpTopic(int context);

    ondix::SimulationModel &m_model;
    ondix::Simulation &m_sim;
    TAboutBox *m_aboutBox = nullptr;
    ondix::PatternView *m_view = nullptr;
    ondix::GraphPanel *m_graphs = nullptr;
    ondix::PatternFileActions *m_files = nullptr;
    ondix::PrintActions *m_print = nullptr;
    ondix::TeachingAidsView *m_aids = nullptr;
    ondix::ImagingView *m_imaging = nullptr;
    ondix::BenchReadOut *m_bench = nullptr; ///< screen distance, lens and Fresnel number, while the bench is on
    ondix::ReadOutPanel *m_readOuts = nullptr;
    ondix::PictureExport *m_export = nullptr;
    ondix::WindowZoom *m_zoom = nullptr;
    bool m_livePattern = false; ///< the live pattern was on at the last change of the extensions
    bool m_leavingModal = false; ///< hidden to end a modal showing, to be shown again beside the main window
};
