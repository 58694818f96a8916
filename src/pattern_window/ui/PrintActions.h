#pragma once

// The print actions of the pattern window: "Print", "Prn. setup", "Size of printing ", the print-size bar,
// the printer they share and the Escape key that aborts a print job.

#include "frame/ui/SimulationModel.h"
#include "pattern_window/Caption.h"

#include <QObject>
#include <QSize>

#include <atomic>
#include <vector>

class QAction;
class QImage;
class QMenu;
class QPrinter;
class QPushButton;
class QScrollBar;

namespace ondix {

class PatternView;

/// Owns "Print", "Prn. setup", their menu items, the print-size bar and the printer, placed in the window's
/// read-out and file group. Every control is a public member whose objectName is its member name.
class PrintActions : public QObject {
    Q_OBJECT
public:
    /// view gives the picture to print; window is the parent of the dialogs and message boxes, and its
    /// client area is the page's frame for a big picture.
    PrintActions(SimulationModel &model, const PatternView &view, QWidget *window, QWidget *client);

    void createButtons(QWidget *panel); ///< "Print" and "Prn. setup"
    void createSizeBar(QWidget *panel); ///< the print size 1..10
    void addPrintItems(QMenu *menu); ///< "Print diff. pattern", "Printer setup", "Size of printing "
    /// Connects the commands to their controls, once all are made.
    void connectControls();

    /// Shows or hides "Print" and "Prn. setup" (the file group opens and collapses).
    void showButtons(bool shown);
    /// Shows the print-size bar (the file group opens).
    void showSizeBar();

    /// The printer that "Print" and "Prn. setup" share, made on first use; it keeps the user's settings.
    QPrinter *printer();
    /// Step 4 of "Print": one job of one page per copy; false when a job was aborted or failed.
    bool PrintCopies(QPrinter &printer, int copies);
    /// The picture the page shows: the one shown in the window, or with "Print at printer resolution" on, the
    /// same picture computed as many times finer as the printer has pixels for it on the page.
    QImage printedPicture(QPrinter &target, bool normal, QSize bigArea, int printSize) const;
    /// True while a page is being printed; Escape aborts the job then.
    bool isPrinting() const { return m_printing; }
    /// True once Escape has aborted the print command that runs or ran last (safe to ask from any thread).
    bool isPrintAborted() const { return m_printAborted; }

    QPushButton *BitBtn8 = nullptr; ///< "Print"
    QPushButton *BitBtn9 = nullptr; ///< "Prn. setup"
    QScrollBar *ScrollBar1 = nullptr; ///< print size 1..10
    QAction *Natisni1 = nullptr; ///< "Print diff. pattern"
    QAction *Nastavitevtiskalnika1 = nullptr; ///< "Printer setup"
    QAction *Velikosttiska1 = nullptr; ///< "Size of printing "

Q_SIGNALS:
    /// A print command starts: the graph-type group collapses ("Type of graph" stays hidden at big size).
    void commandStarting(bool big);
    /// "Prn. setup" opens its dialog: "Print/File" goes meanwhile.
    void fileGroupOpening();
    /// A print command has ended: the file group is collapsed again under "Print/File".
    void fileGroupCollapsing();
    /// A print command has ended at normal size: the colour switches of the graphs show again.
    void colourSwitchesWanted();
    /// A page has been drawn and is about to go to the printer system (the moment Escape can abort it).
    /// Emitted on the job's own thread, while the window's event loop keeps running.
    void printPageDrawn();

public slots:
    void BitBtn8Click(); ///< "Print"
    void BitBtn9Click(); ///< "Prn. setup"
    void Velikosttiska1Click(); ///< "Size of printing "
    /// A key pressed anywhere in the window (it sees keys before its controls); key is a Qt::Key.
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);

private:
    /// One job of one page: drawn and sent on a thread of its own while the event loop runs; false when the
    /// printer could not start the job.
    bool PrintJob(
        QPrinter &target, const QImage &picture, QSize bigArea, int printSize, const std::vector<CaptionLine> &caption);
    void endCommand(bool big);

    const SimulationModel &m_model;
    SimulationState &m_state;
    const PatternView &m_view;
    QWidget *m_window;
    QWidget *m_client;
    QPrinter *m_printer = nullptr;
    bool m_printing = false;
    std::atomic<bool> m_printAborted = false; ///< set by Escape, read by the job's thread
};

} // namespace ondix
