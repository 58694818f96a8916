/*
 * Extends a given menu with a separator, two dialog items and five checkable switches for the
 * light options the simulation model holds. A toggled switch copies the model's options, changes
 * that one flag and writes the whole set back. The model's lightOptionsChanged signal then drives
 * showOptions, which sets every check mark to match. Each dialog is modal and built on the stack;
 * after OK it writes the chosen values into a fresh copy of the options, and after Cancel it
 * writes nothing.
 */
#include "plane_window/ui/LightChoiceMenu.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>

namespace ondix {

namespace {

// A checkable item whose hint serves as both its tooltip and its status-bar tip; the tooltip shows
// only because the constructor makes the menu show tooltips.
QAction *switchItem(QMenu *menu, const char *name, const QString &caption, const QString &hint)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    return action;
}

// The range is set before the value, so a value outside [lowest, highest] is clamped to the nearer
// bound rather than kept.
QSpinBox *spinBox(QWidget *parent, const char *name, int lowest, int highest, int value, const QString &suffix)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(lowest, highest);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

} // namespace

LightChoiceMenu::LightChoiceMenu(SimulationModel &model, QMenu *menu, QWidget *dialogParent)
    : QObject(menu)
    , m_model(model)
    , m_dialogParent(dialogParent)
{
    // Menus hide their items' tooltips by default; this lets the switches' hints appear.
    menu->setToolTipsVisible(true);
    menu->addSeparator();
    Wavelengths1 = menu->addAction(tr("Wavelengths…"));
    Wavelengths1->setObjectName(QStringLiteral("Wavelengths1"));
    TrueColours1 = switchItem(menu, "TrueColours1", tr("True colours"), tr("each light in the colour the eye sees"));
    WhiteLight1 = switchItem(
        menu, "WhiteLight1", tr("White light"), tr("a spectrum of 380 to 780 nm instead of the three lights"));
    PhysicalBrightness1 = switchItem(
        menu, "PhysicalBrightness1", tr("Physical brightness"), tr("centre as (apertures x area)^2 / wavelength^2"));
    FullRange1 = switchItem(menu, "FullRange1", tr("Full range"), tr("circles drawn over the whole picture"));
    AutoExposure1 = switchItem(menu, "AutoExposure1", tr("Auto exposure"),
        tr("the brightest pixel exposed to full; the factor shows over the picture and in print"));
    ExposureStops1 = menu->addAction(tr("Exposure stops…"));
    ExposureStops1->setObjectName(QStringLiteral("ExposureStops1"));
    ExposureStops1->setToolTip(tr("each stop doubles the exposure; the factor shows beside the picture"));

    connect(Wavelengths1, &QAction::triggered, this, &LightChoiceMenu::chooseWavelengths);
    connect(ExposureStops1, &QAction::triggered, this, &LightChoiceMenu::chooseExposureStops);
    // Each switch hands switchOption a pointer to its own flag, so one method serves all five
    // switches.
    connect(TrueColours1, &QAction::toggled, this, [this](bool on) { switchOption(&LightOptions::trueColour, on); });
    connect(WhiteLight1, &QAction::toggled, this, [this](bool on) { switchOption(&LightOptions::whiteLight, on); });
    connect(PhysicalBrightness1, &QAction::toggled, this,
        [this](bool on) { switchOption(&LightOptions::physicalBrightness, on); });
    connect(FullRange1, &QAction::toggled, this, [this](bool on) { switchOption(&LightOptions::fullRange, on); });
    connect(AutoExposure1, &QAction::toggled, this, [this](bool on) { switchOption(&LightOptions::autoExposure, on); });
    // Connected first and then called once, so the check marks match the model from the start and
    // follow each later change.
    connect(&m_model, &SimulationModel::lightOptionsChanged, this, &LightChoiceMenu::showOptions);
    showOptions();
}

void LightChoiceMenu::showOptions()
{
    const LightOptions &light = m_model.lightOptions();
    const std::pair<QAction *, bool> switches[] = { { TrueColours1, light.trueColour },
        { WhiteLight1, light.whiteLight }, { PhysicalBrightness1, light.physicalBrightness },
        { FullRange1, light.fullRange }, { AutoExposure1, light.autoExposure } };
    for (const auto &[action, on] : switches) {
        // Without the blocker, setChecked would emit toggled, run switchOption and write the same
        // options back to the model, emitting lightOptionsChanged again.
        const QSignalBlocker quiet(action);
        action->setChecked(on);
    }
}

void LightChoiceMenu::switchOption(bool LightOptions::*option, bool on)
{
    // The whole set is copied, so every other field keeps the model's value and the model receives
    // a single change.
    LightOptions light = m_model.lightOptions();
    light.*option = on;
    m_model.setLightOptions(light);
}

void LightChoiceMenu::chooseWavelengths()
{
    const LightOptions &light = m_model.lightOptions();
    // On the stack: the dialog and its spin boxes live until this method returns, which keeps the
    // pointers read after exec valid.
    QDialog dialog(m_dialogParent);
    dialog.setObjectName(QStringLiteral("WavelengthsDialog"));
    dialog.setWindowTitle(tr("Wavelengths"));
    auto *form = new QFormLayout(&dialog);
    const QString nm = QStringLiteral(" nm");
    // Index 0 is red, 1 green and 2 blue, the same order as wavelengthNm, which the copy after OK
    // relies on.
    QSpinBox *const wavelengths[3] = {
        spinBox(&dialog, "RedWavelength", LightOptions::kShortestWavelengthNm, LightOptions::kLongestWavelengthNm,
            light.wavelengthNm[0], nm),
        spinBox(&dialog, "GreenWavelength", LightOptions::kShortestWavelengthNm, LightOptions::kLongestWavelengthNm,
            light.wavelengthNm[1], nm),
        spinBox(&dialog, "BlueWavelength", LightOptions::kShortestWavelengthNm, LightOptions::kLongestWavelengthNm,
            light.wavelengthNm[2], nm),
    };
    form->addRow(tr("Red light:"), wavelengths[0]);
    form->addRow(tr("Green light:"), wavelengths[1]);
    form->addRow(tr("Blue light:"), wavelengths[2]);
    QSpinBox *white = spinBox(&dialog, "WhiteLightPercent", 0, 100, light.whiteLightPercent, QStringLiteral(" %"));
    form->addRow(tr("White light:"), white);
    form->addRow(new QLabel(tr("Designed: 800, 500 and 400 nm. Light outside 380–780 nm is invisible "
                               "in true colours."),
        &dialog));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // exec blocks until the dialog closes; Cancel or closing the window leaves the model
    // untouched.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The options are read again after the dialog closes, so only the three wavelengths and the
    // white percentage come from the dialog and everything else is as the model holds it now.
    LightOptions chosen = m_model.lightOptions();
    for (int c = 0; c < 3; ++c)
        chosen.wavelengthNm[static_cast<std::size_t>(c)] = wavelengths[c]->value();
    chosen.whiteLightPercent = white->value();
    m_model.setLightOptions(chosen);
}

// Physical brightness spans more than the exposure time and the percentages can make up: stops multiply the
// exposure by 2^S, with or without the automatic exposure.
void LightChoiceMenu::chooseExposureStops()
{
    QDialog dialog(m_dialogParent);
    dialog.setObjectName(QStringLiteral("ExposureStopsDialog"));
    dialog.setWindowTitle(tr("Exposure stops"));
    auto *form = new QFormLayout(&dialog);
    auto *stops = new QDoubleSpinBox(&dialog);
    stops->setObjectName(QStringLiteral("ExposureStopsBox"));
    // Values are clamped to the allowed range; with two decimals and a step of 0.5, two presses of
    // the up arrow from 0 give 1 stop, which is twice the exposure, and 1.5 stops give 2^1.5,
    // about 2.83 times.
    stops->setRange(LightOptions::kFewestStops, LightOptions::kMostStops);
    stops->setDecimals(2);
    stops->setSingleStep(0.5);
    stops->setValue(m_model.lightOptions().exposureStops);
    form->addRow(tr("Stops:"), stops);
    form->addRow(new QLabel(tr("Each stop doubles the exposure (+1) or halves it (-1); 0 is the "
                               "designed exposure."),
        &dialog));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // As in the wavelengths dialog, a fresh copy of the options, so only exposureStops changes.
    LightOptions chosen = m_model.lightOptions();
    chosen.exposureStops = stops->value();
    m_model.setLightOptions(chosen);
}

} // namespace ondix
