#pragma once

// Keyboard and screen-reader access to the controls of a window, applied once after the window is built:
// the scroll bars take the focus and follow the arrow keys, every indicator and thumb can be seen, and each
// control tells a screen reader what it sets.

#include <initializer_list>

class QWidget;

namespace ondix {

/// One control of a window, found by its objectName, with the name a screen reader announces and, for a
/// scroll bar, the label that shows the bar's value in words.
struct ControlName {
    const char *control;
    const char *spokenName;
    const char *valueLabel = nullptr;
};

/// Prepares the named controls of a built window. A scroll bar takes the focus by click and Tab, Right and
/// Down raise it, Left and Up lower it, its arrows and thumb stand out from the black ground, and its
/// accessible description follows its value label. A radio button or check box shows its indicator ticked
/// or not. Every named control gets its accessible name.
void PrepareControls(QWidget *window, std::initializer_list<ControlName> controls);

/// Keeps the keyboard off controls that another control lies over: while `cover` is shown, Tab passes the
/// covered controls by, and one of them that has the keyboard hands it to the cover.
void KeepKeyboardOffCovered(QWidget *cover, std::initializer_list<QWidget *> covered);

/// The same for the controls of the diffraction-pattern window, where "Type of graph" lies over the four
/// graph kinds and "Print/File" over the file group.
void PreparePatternWindowControls(QWidget *form3);

} // namespace ondix
