/*
 * Makes a scroll bar placed at its designed geometry, with a range, start value and hint, moving
 * by 1 per click and per page.
 */
#include "plane_window/ui/PlaneControls.h"

#include "shared_ui/WindowStyle.h"

#include <QScrollBar>

namespace ondix {

QScrollBar *MakeScrollBar(QWidget *parent, const char *name, Qt::Orientation orientation, const QRect &geometry,
    int min, int max, int position, const QString &hint)
{
    auto *bar = new QScrollBar(orientation, parent);
    Place(bar, name, geometry, hint);
    // The range is set before the value so that a start position outside the default range is not
    // clamped.
    bar->setRange(min, max);
    bar->setValue(position);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    return bar;
}

} // namespace ondix
