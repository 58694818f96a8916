#pragma once

// The items at the end of the main window's "Light" menu that choose the light beyond the three designed
// lights: the "Wavelengths…" dialog and the switches for true colours, white light, physical brightness and
// full range. They change the light through the simulation model and show whatever light it holds.

#include "frame/ui/SimulationModel.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace ondix {

class LightChoiceMenu : public QObject {
    Q_OBJECT
public:
    /// Appends the items to `menu`; the dialog opens over `dialogParent`.
    LightChoiceMenu(SimulationModel &model, QMenu *menu, QWidget *dialogParent);

    QAction *Wavelengths1 = nullptr; ///< "Wavelengths…": the three wavelengths and the white light's strength
    QAction *TrueColours1 = nullptr; ///< "True colours"
    QAction *WhiteLight1 = nullptr; ///< "White light"
    QAction *PhysicalBrightness1 = nullptr; ///< "Physical brightness"
    QAction *FullRange1 = nullptr; ///< "Full range"
    QAction *AutoExposure1 = nullptr; ///< "Auto exposure"
    QAction *ExposureStops1 = nullptr; ///< "Exposure stops…": a factor 2^S on top of the exposure

    /// Opens the "Wavelengths…" dialog; OK puts its values in force, Cancel leaves the light as it was.
    void chooseWavelengths();
    /// Opens the "Exposure stops…" dialog, the same way.
    void chooseExposureStops();

private:
    /// The switches show the light the model holds.
    void showOptions();
    /// A switch was toggled by the user: the model takes the light with that switch changed.
    void switchOption(bool LightOptions::*option, bool on);

    SimulationModel &m_model;
    QWidget *m_dialogParent;
};

} // namespace ondix
