#pragma once

// The look both windows share: black grounds, bold italic labels in plain colours, and controls that carry
// their component name as objectName.

#include <QColor>
#include <QRect>
#include <QString>

#include <initializer_list>

class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

namespace ondix {

/// The colours of the window toolkit's named colours that the windows use.
namespace colours {
inline const QColor kYellow { 255, 255, 0 };
inline const QColor kLime { 0, 255, 0 };
inline const QColor kRed { 255, 0, 0 };
inline const QColor kGreen { 0, 128, 0 };
inline const QColor kBlue { 0, 0, 255 };
inline const QColor kSilver { 192, 192, 192 };
inline const QColor kNavy { 0, 0, 128 };
} // namespace colours

/// Names a widget, places it at its designed rectangle and gives it a hint (tool tip).
void Place(QWidget *widget, const char *name, const QRect &geometry, const QString &hint = {});

/// A bold italic label with its text colour (transparent ground).
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
    const QColor &textColour = colours::kYellow, const QString &hint = {});
/// A push button.
QPushButton *MakeButton(
    QWidget *parent, const char *name, const QString &caption, const QRect &geometry, const QString &hint = {});

/// Text and ground colours of a label, as the tests read them back (palette WindowText and Window).
void SetTextColour(QWidget *widget, const QColor &colour);
void SetGroundColour(QWidget *widget, const QColor &colour);
QColor TextColour(const QWidget *widget);
QColor GroundColour(const QWidget *widget);

/// The small type of the designed layout (8 points), for a window's client area; set it before the
/// controls are made, so that they take it.
void UseWindowFont(QWidget *widget);

/// Shows or hides each of the widgets.
void SetShown(std::initializer_list<QWidget *> widgets, bool visible);

/// A black ground with yellow text for a window's client area or a panel.
void MakeBlack(QWidget *widget);

/// A radio button's or check box's indicator drawn white with a black mark, so that it shows on a black
/// ground ticked or not; the caption keeps its colour.
void ShowIndicator(QAbstractButton *button);
/// A scroll bar drawn in greys with black arrows and a dark thumb, so that arrows and thumb stand out.
void GiveContrast(QScrollBar *bar);

} // namespace ondix
