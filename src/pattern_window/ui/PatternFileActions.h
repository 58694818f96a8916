#pragma once

// The file actions of the pattern window: "Load" and "Save" of a pattern file with its picture file beside
// it, their dialogs and the file-status label.

#include "frame/ui/SimulationModel.h"
#include "pattern_window/ExtensionsFile.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <vector>

class QAction;
class QFileDialog;
class QImage;
class QLabel;
class QMenu;
class QPushButton;

namespace ondix {

class PatternView;

/// Owns "Load", "Save", their menu items and dialogs and the file-status label, placed in the window where
/// the layout puts them. Every control is a public member whose objectName is its member name.
class PatternFileActions : public QObject {
    Q_OBJECT
public:
    /// view tells the size the window has and the picture that goes with the pattern; window is the parent
    /// of the dialogs and message boxes.
    PatternFileActions(SimulationModel &model, const PatternView &view, QWidget *window);

    void createButtons(QWidget *panel); ///< "Load" and "Save", in the read-out and file group
    void createStatusLabel(QWidget *client);
    void addFileItems(QMenu *menu); ///< "Save diff. pattern" and "Load diff. pattern"
    /// Connects the commands to their controls, once all are made.
    void connectControls();

    /// Shows or hides "Load" and "Save" (the file group opens and collapses).
    void showButtons(bool shown);
    /// The status label turns red while a long computation runs and green when it is done.
    void showBusy(bool computing);

    /// Stores the records of a pattern file in the state and moves the aperture-plane window's controls to
    /// them, record by record, so that each scroll bar's change handling runs.
    void ApplyPatternRecords(const std::vector<std::uint16_t> &records);

    QPushButton *BitBtn6 = nullptr; ///< "Load"
    QPushButton *BitBtn7 = nullptr; ///< "Save"
    QLabel *Label7 = nullptr; ///< file status
    QAction *Shrani1 = nullptr; ///< "Save diff. pattern"
    QAction *Nalozi1 = nullptr; ///< "Load diff. pattern"
    QFileDialog *OpenDialog1 = nullptr; ///< "Load": the open dialog, made afresh for each Load
    QFileDialog *SaveDialog1 = nullptr; ///< "Save": the save dialog, made afresh for each Save

Q_SIGNALS:
    /// A file command starts: the graph-type group and the file group collapse ("Type of graph" stays
    /// hidden at big size).
    void commandStarting(bool big);
    /// Save has ended at normal size: the colour switches of the graphs show again.
    void colourSwitchesWanted();
    /// Load has put a pattern file's settings in force: the pattern's type, and whether the noise filter is
    /// offered for it.
    void patternLoaded(bool dot, bool filterOffered);
    /// Load has read the picture of the size the window has.
    void pictureLoaded(const QImage &picture, bool big);

public slots:
    void BitBtn6Click(); ///< "Load"
    void BitBtn7Click(); ///< "Save"

private:
    void saveSet(const std::string &patternFile, bool big);
    void applyExtensionSettings(const QString &patternFile, const ExtensionSettingsRead &settings,
        std::uint32_t patternCrc, QStringList &problems);

    SimulationModel &m_model;
    SimulationState &m_state;
    const PatternView &m_view;
    QWidget *m_window;
};

} // namespace ondix
