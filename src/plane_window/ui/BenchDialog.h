#pragma once

// The bench behind the apertures, set in a small dialog from the main window's "Diffraction pattern" menu: how far away the
// screen stands (0.05 to 100 m, the designed 1 m at start) and whether a lens of that focal length is in front
// of it (in at start). With the lens the pattern is the far-field one at that scale; without it, the light that
// really arrives there.

#include "frame/ui/SimulationModel.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QMenu;

namespace ondix {

class BenchDialog : public QDialog {
    Q_OBJECT
public:
    BenchDialog(SimulationModel &model, QWidget *parent);

    QDoubleSpinBox *BenchDistance = nullptr; ///< metres
    QCheckBox *BenchLens = nullptr;

private:
    void store();

    SimulationModel &m_model;
};

/// Adds "Bench…" at the end of the menu; it opens the dialog (window modal, not blocking) over the window.
QAction *AddBenchItem(QMenu *menu, SimulationModel &model, QWidget *window);

} // namespace ondix
