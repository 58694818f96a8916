#pragma once

// Small helpers the panels of the aperture-plane window share to make their controls.

#include <QRect>
#include <QString>

class QScrollBar;
class QWidget;

namespace ondix {

/// A scroll bar at its designed place, with its range, start position and hint; it moves by 1 per click and
/// per page.
QScrollBar *MakeScrollBar(QWidget *parent, const char *name, Qt::Orientation orientation, const QRect &geometry,
    int min, int max, int position, const QString &hint);

} // namespace ondix
