#pragma once

// Small helpers the panels of the aperture-plane window share to make and show their controls.

#include <QRect>
#include <QString>

#include <initializer_list>

class QScrollBar;
class QWidget;

namespace ondix {

/// Shows or hides each of the widgets.
void SetShown(std::initializer_list<QWidget *> widgets, bool visible);

/// A scroll bar at its designed place, with its range, start position and hint; it moves by 1 per click and
/// per page.
QScrollBar *MakeScrollBar(QWidget *parent, const char *name, Qt::Orientation orientation, const QRect &geometry,
    int min, int max, int position, const QString &hint);

} // namespace ondix
