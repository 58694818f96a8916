#pragma once

// The diffraction-pattern window: makes the pattern with the engine, shows it at normal or big size,
// inverts it, reads the pointer off it and fixes the section point; it also carries the file and print
// controls whose commands live in PatternFileCommands.cpp and PrintCommands.cpp, and the graph panel.

#include "frame/ui/SimulationModel.h"
#include "pattern_window/Caption.h"
#include "pattern_window/ui/GraphPanel.h"
#include "pattern_window/ui/PatternView.h"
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

    QFrame *Panel1 = nullptr; ///< read-out and file group
    QPushButton *BitBtn3 = nullptr; ///< "Print/File"
    QPushButton *BitBtn6 = nullptr; ///< "Load"
    QPushButton *BitBtn7 = nullptr; ///< "Save"
    QPushButton *BitBtn8 = nullptr; ///< "Print"
    QPushButton *BitBtn9 = nullptr; ///< "Prn. setup"
    QScrollBar *ScrollBar1 = nullptr; ///< print size 1..10

    QLabel *Label7 = nullptr;  ///< file status
    QRadioButton *RadioButton1 = nullptr; ///< "normal"
    QRadioButton *RadioButton2 = nullptr; ///< "big"
    QPushButton *BitBtn1 = nullptr;       ///< "..Back to form 1 "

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
    QAction *Normalnavelikost1 = nullptr; ///< "Normal size"
    QAction *Velikavelikost1 = nullptr;   ///< "Big size"
    QAction *Filterslike1 = nullptr;      ///< "Noise filter"
    QMenu *Grafi1 = nullptr;
    QMenu *Monosti1 = nullptr;
    QMenu *Pomo1 = nullptr;
    QAction *Vsebina1 = nullptr;      ///< "Contents"
    QAction *O1 = nullptr;            ///< "Author"
    QAction *Zvok1 = nullptr;         ///< "Sound" (hidden, disabled)

    // ---- The panels ----
    ondix::PatternView &view() { return *m_view; }
    ondix::GraphPanel &graphs() { return *m_graphs; }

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
    void RadioButton2Click(); ///< "big"
    void RadioButton1Click(); ///< "normal"
    void BitBtn3Click(); ///< "Print/File"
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

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void createMenus();
    void connectControls();
    void followModel();
    void setMenuCaptions(bool accelerators);
    void showNoiseFilterChoice(bool shown);

    ondix::SimulationModel &m_model;
    ondix::Simulation &m_sim;
    TAboutBox *m_aboutBox = nullptr;
    ondix::PatternView *m_view = nullptr;
    ondix::GraphPanel *m_graphs = nullptr;
    void takePanelControls();
};
