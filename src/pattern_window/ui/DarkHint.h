#pragma once

// The line over a black pattern that says why it is black. The program starts with every light at 0 %, so
// the first pattern a new user makes is black; the line tells them what to change instead of leaving them to
// think the program is broken.

#include "frame/ui/SimulationModel.h"

#include <QLabel>
#include <QRect>

namespace ondix {

/// What the line says.
inline constexpr const char *kDarkHintText = "All lights are at 0 %: raise red, green or blue in the Light panel";

/// The light the pattern is made with is all at 0 %: the three lights, unless white light replaces them (a
/// white light at 0 % is set in its own dialog, which this line does not name).
bool EveryLightIsOff(const SimulationState &state, const ExtensionSettings &extensions);

/// White text on a dark translucent band across the middle of the pattern area, shown exactly while every
/// light is at 0 %. It is a label of its own over the pictures, so it never enters a picture that is saved,
/// printed or exported, and it lets the pointer through to the picture under it.
class DarkHint : public QLabel {
    Q_OBJECT
public:
    /// Made over the other widgets of the client area; it follows the model's light from then on.
    DarkHint(const SimulationModel &model, QWidget *client);

    /// Lays the band across the middle of the pattern area (the area's rectangle in the client area).
    void placeOver(const QRect &area);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void followLight();

    const SimulationModel &m_model;
};

} // namespace ondix
