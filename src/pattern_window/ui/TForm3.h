#pragma once

// The diffraction-pattern window: makes the pattern with the engine, shows it at normal or big size,
// inverts it, reads the pointer off it and fixes the section point; it also carries the file, print and
// graph controls whose commands live in PatternFileCommands.cpp, PrintCommands.cpp and
// graphs/GraphCommands.cpp.

#include "frame/ui/SimulationModel.h"
#include "graphs/ui/GraphPlotter.h"
#include "pattern_window/Caption.h"
#include "shared_ui/Widgets.h"

#include <QDialog>
#include <QSize>

#include <atomic>
#include <cstdint>
#include <vector>

class QAction;
class QCheckBox;
class QFileDialog;
class QPrinter;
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

/// Window class of the pattern window (objectName "Form3"). Every control is a public member whose
/// objectName is its member name, so the command files and the tests reach it directly.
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

    /// The picture of the current size: Image4 at big size, Image1 at normal size.
    ondix::PictureBox *currentPicture() const;

    /// Moves the window to (4, top) and makes it, frame included, as wide and as high as the screen.
    void placeFullScreen(int top);

    /// Hide the four graph-kind buttons and show "Type of graph".
    void CollapseGraphGroup();
    /// Hides the pattern and graph pictures, which no longer match the settings.
    void HidePatternPictures();
    /// Opens the window from the aperture-plane window, modally (returning when it is closed) or beside it;
    /// then readies it for its next opening: the noise-filter item for the settings of the moment, the
    /// whole screen, no graph areas.
    void OpenFromPlaneWindow(bool modal);
    /// Hide Load, Save, Print and Prn. setup and show "Print/File".
    void CollapseFileGroup();

    // ---- Controls (objectName = member name) ----
    QMenuBar *MainMenu1 = nullptr;
    QWidget *client = nullptr; ///< the client area all controls are placed in

    ondix::PictureBox *ListBox1 = nullptr; ///< pattern area, the engine's drawing surface
    ondix::PictureBox *Image1 = nullptr;   ///< normal picture (receives the pointer)
    ondix::PictureBox *Image4 = nullptr;   ///< big picture
    ondix::PictureBox *ListBox2 = nullptr; ///< X-graph working canvas (silver)
    ondix::PictureBox *ListBox3 = nullptr; ///< Y-graph working canvas (silver)
    ondix::PictureBox *Image2 = nullptr;   ///< X-graph picture (bottom)
    ondix::PictureBox *Image3 = nullptr;   ///< Y-graph picture (right)
    ondix::Shape *Shape1 = nullptr;        ///< horizontal section line
    ondix::Shape *Shape2 = nullptr;        ///< vertical section line
    QLabel *Label13 = nullptr;             ///< "Xmax="
    QLabel *Label14 = nullptr;             ///< "Ymax="

    QFrame *Panel1 = nullptr; ///< read-out and file group
    QLabel *Label1 = nullptr; ///< pointer X
    QLabel *Label2 = nullptr; ///< pointer Y
    QPushButton *BitBtn3 = nullptr; ///< "Print/File"
    QPushButton *BitBtn6 = nullptr; ///< "Load"
    QPushButton *BitBtn7 = nullptr; ///< "Save"
    QPushButton *BitBtn8 = nullptr; ///< "Print"
    QPushButton *BitBtn9 = nullptr; ///< "Prn. setup"
    QScrollBar *ScrollBar1 = nullptr; ///< print size 1..10

    QLabel *Label11 = nullptr; ///< fixed point x
    QLabel *Label12 = nullptr; ///< fixed point y
    QLabel *Label5 = nullptr;  ///< pointer mode
    QLabel *Label6 = nullptr;  ///< pattern type
    QLabel *Label7 = nullptr;  ///< file status
    QRadioButton *RadioButton1 = nullptr; ///< "normal"
    QRadioButton *RadioButton2 = nullptr; ///< "big"
    QPushButton *BitBtn14 = nullptr;      ///< "MAKE d.patt.!"
    QPushButton *BitBtn4 = nullptr;       ///< "Negative"
    QPushButton *BitBtn1 = nullptr;       ///< "..Back to form 1 "

    QFrame *Panel3 = nullptr;        ///< graph-type group
    QPushButton *BitBtn5 = nullptr;  ///< "Type of graph"
    QPushButton *Button18 = nullptr; ///< "avg. RGB int. "
    QPushButton *BitBtn10 = nullptr; ///< "Intens.."
    QPushButton *BitBtn11 = nullptr; ///< "Form f."
    QPushButton *BitBtn12 = nullptr; ///< "Grating f."
    QPushButton *Button15 = nullptr; ///< "R"
    QPushButton *Button16 = nullptr; ///< "G"
    QPushButton *Button17 = nullptr; ///< "B"
    QLabel *Label8 = nullptr;        ///< red marker
    QLabel *Label9 = nullptr;        ///< green marker
    QLabel *Label10 = nullptr;       ///< blue marker

    QFrame *Panel2 = nullptr;         ///< graph options
    QLabel *Label3 = nullptr;         ///< "last graphs for"
    QLabel *Label4 = nullptr;         ///< the last graph's kind
    QPushButton *BitBtn2 = nullptr;   ///< "..10 %"
    QPushButton *BitBtn13 = nullptr;  ///< "Delete graphs"
    QGroupBox *GroupBox2 = nullptr;   ///< Y graph options
    QRadioButton *RadioButton5 = nullptr; ///< "+ new graph" (Y)
    QRadioButton *RadioButton6 = nullptr; ///< "New   graph" (Y)
    QCheckBox *CheckBox1 = nullptr;       ///< "Bold lines" (Y)
    QGroupBox *GroupBox3 = nullptr;   ///< X graph options
    QRadioButton *RadioButton7 = nullptr; ///< "+ new graph" (X)
    QRadioButton *RadioButton8 = nullptr; ///< "New   graph" (X)
    QCheckBox *CheckBox2 = nullptr;       ///< "Bold lines" (X)

    QGroupBox *GroupBox1 = nullptr;       ///< noise filter
    QRadioButton *RadioButton4 = nullptr; ///< "filter ON "
    QRadioButton *RadioButton3 = nullptr; ///< "filter OFF"

    // Menus: "&File" (Datoteka1), "&Diffraction pattern" (Uklon1), "F&unction" (Grafi1), "&Graphs"
    // (Monosti1), "&Help" (Pomo1).
    QMenu *Datoteka1 = nullptr;
    QAction *Shrani1 = nullptr;                ///< "Save diff. pattern"
    QAction *Nalozi1 = nullptr;                ///< "Load diff. pattern"
    QAction *Natisni1 = nullptr;               ///< "Print diff. pattern"
    QAction *Nastavitevtiskalnika1 = nullptr;  ///< "Printer setup"
    QAction *Velikosttiska1 = nullptr;         ///< "Size of printing "
    QAction *Nazaj1 = nullptr;                 ///< "Back to form 1"
    QMenu *Uklon1 = nullptr;
    QAction *Naredi1 = nullptr;           ///< "Make diff. pattern"
    QAction *Negativ1 = nullptr;          ///< "Negative of diff. patt."
    QAction *Normalnavelikost1 = nullptr; ///< "Normal size"
    QAction *Velikavelikost1 = nullptr;   ///< "Big size"
    QAction *Filterslike1 = nullptr;      ///< "Noise filter"
    QMenu *Grafi1 = nullptr;
    QAction *Intenziteta1 = nullptr;  ///< "Intensity"
    QAction *Oblikovni1 = nullptr;    ///< "Form factor"
    QAction *Mrezni1 = nullptr;       ///< "Grating factor"
    QAction *Povprecna1 = nullptr;    ///< "Average  RGB intensity "
    QAction *Rdea1 = nullptr;         ///< "Red"
    QAction *Zelena1 = nullptr;       ///< "Green"
    QAction *Modra1 = nullptr;        ///< "Blue"
    QMenu *Monosti1 = nullptr;
    QAction *DodajY1 = nullptr;       ///< "Add new Y graph"
    QAction *NovY1 = nullptr;         ///< "New Y graph"
    QAction *DodajX1 = nullptr;       ///< "Add new X graph"
    QAction *NovX1 = nullptr;         ///< "New X graph"
    QAction *Debelerte1 = nullptr;    ///< "Bold lines ( X graph)"
    QAction *DebelerteY1 = nullptr;   ///< "Bold lines (Y graphs)"
    QAction *Procent1 = nullptr;      ///< "10 %"
    QAction *Brisi1 = nullptr;        ///< "Delete graphs" (Delete key)
    QMenu *Pomo1 = nullptr;
    QAction *Vsebina1 = nullptr;      ///< "Contents"
    QAction *O1 = nullptr;            ///< "Author"
    QAction *Zvok1 = nullptr;         ///< "Sound" (hidden, disabled)

    // ---- Members added by the file, print and graph commands go below, each in its own block ----

    // ---- Cross-section graphs (graphs/GraphCommands.cpp) ----
    /// Draws one graph kind (0 intensity, 1 form factor, 2 grating factor, 4 average) through the section
    /// point: Label4 takes the caption, the menu item of the kind is ticked.
    void RunGraphCommand(std::int32_t kind, const QString &caption, QAction *menuItem);
    /// Paints both graphs white, whatever the add mode; with toggleScale the 10 % / 100 % switch comes in
    /// between.
    void ClearGraphs(bool toggleScale = false);
    /// The working canvases of the two graphs with their pens, which last as long as the window.
    ondix::GraphPlotter &graphPlotter() { return m_graphPlotter; }
    const ondix::GraphPlotter &graphPlotter() const { return m_graphPlotter; }
    // ---- end of the graph block ----

    // ---- Pattern files, printing and help (PatternFileCommands.cpp, PrintCommands.cpp) ----
    QFileDialog *OpenDialog1 = nullptr; ///< "Load": the open dialog, made afresh for each Load
    QFileDialog *SaveDialog1 = nullptr; ///< "Save": the save dialog, made afresh for each Save
    /// The printer that "Print" and "Prn. setup" share, made on first use; it keeps the user's settings.
    QPrinter *printer();
    /// Text help opened from this window (a child of it, so it stays usable while this window is modal).
    ondix::HelpViewer *HelpViewer1 = nullptr;
    /// Stores the records of a pattern file in the state and moves the aperture-plane window's controls to
    /// them, record by record, so that each scroll bar's change handling runs.
    void ApplyPatternRecords(const std::vector<std::uint16_t> &records);
    /// Step 4 of "Print": one job of one page per copy; false when a job was aborted or failed.
    bool PrintCopies(QPrinter &printer, int copies);
    /// True while a page is being printed; Escape aborts the job then.
    bool isPrinting() const { return m_printing; }
    /// True once Escape has aborted the print command that runs or ran last (safe to ask from any thread).
    bool isPrintAborted() const { return m_printAborted; }
Q_SIGNALS:
    /// A page has been drawn and is about to go to the printer system (the moment Escape can abort it).
    /// Emitted on the job's own thread, while this window's event loop keeps running.
    void printPageDrawn();

private:
    /// One job of one page: drawn and sent on a thread of its own while the event loop runs; false when the
    /// printer could not start the job.
    bool PrintJob(QPrinter &target, const QImage &picture, QSize bigArea, int printSize,
        const std::vector<ondix::CaptionLine> &caption);

    QPrinter *m_printer = nullptr;
    bool m_printing = false;
    std::atomic<bool> m_printAborted = false; ///< set by Escape, read by the job's thread

public:
    // ---- end of the file, print and help block ----

public slots:
    // Pattern window commands (TForm3.cpp).
    void BitBtn14Click(); ///< "MAKE d.patt.!"
    void BitBtn4Click();  ///< "Negative"
    void RadioButton2Click(); ///< "big"
    void RadioButton1Click(); ///< "normal"
    void image1MouseMove(int X, int Y);
    void image1MouseDown(Qt::MouseButton button, int X, int Y);
    void BitBtn3Click(); ///< "Print/File"
    void BitBtn5Click(); ///< "Type of graph"
    void BitBtn1Click(); ///< "..Back to form 1 "
    void RadioButton3Click(); ///< "filter OFF"
    void RadioButton4Click(); ///< "filter ON "
    void Filterslike1Click(); ///< "Noise filter"
    void Vsebina1Click();     ///< "Contents"
    void O1Click();           ///< "Author"

    // Pattern files (PatternFileCommands.cpp).
    void BitBtn6Click(); ///< "Load"
    void BitBtn7Click(); ///< "Save"

    // Printing (PrintCommands.cpp).
    void BitBtn8Click();        ///< "Print"
    void BitBtn9Click();        ///< "Prn. setup"
    void Velikosttiska1Click(); ///< "Size of printing "
    /// A key pressed anywhere in the window (it sees keys before its controls); key is a Qt::Key.
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);

    // Graph commands (graphs/GraphCommands.cpp).
    void BitBtn2Click();  ///< "..10 %" / "10 %"
    void BitBtn10Click(); ///< "Intens.."
    void BitBtn11Click(); ///< "Form f."
    void BitBtn12Click(); ///< "Grating f."
    void BitBtn13Click(); ///< "Delete graphs"
    void Button15Click(); ///< "R"
    void Button16Click(); ///< "G"
    void Button17Click(); ///< "B"
    void Button18Click(); ///< "avg. RGB int. "
    void RadioButton5Click(); ///< add Y graph
    void RadioButton6Click(); ///< new Y graph
    void RadioButton7Click(); ///< add X graph
    void RadioButton8Click(); ///< new X graph
    void CheckBox1Click();    ///< bold Y graph
    void CheckBox2Click();    ///< bold X graph
    void Debelerte1Click();   ///< "Bold lines ( X graph)"
    void DebelerteY1Click();  ///< "Bold lines (Y graphs)"

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void createMenus();
    void connectControls();
    void followModel();
    void setMenuCaptions(bool accelerators);
    void showScaleOfPattern();
    void switchLightControls(ondix::Light light, bool on, bool menuItemToo);
    void showChosenPatternKind(std::uint8_t kind);
    void showNoiseFilterChoice(bool shown);

    ondix::SimulationModel &m_model;
    ondix::Simulation &m_sim;
    TAboutBox *m_aboutBox = nullptr;
    ondix::GraphPlotter m_graphPlotter; ///< the graphs' working canvases and pens
};
