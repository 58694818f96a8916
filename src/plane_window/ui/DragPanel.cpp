/*
 * A raised frame that turns Qt mouse events into signals with integer panel coordinates, so its
 * window can drag and close it.
 */
#include "plane_window/ui/DragPanel.h"

#include <QMouseEvent>

namespace ondix {

DragPanel::DragPanel(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
}

void DragPanel::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mouseDown(event->button(), p.x(), p.y());
}

void DragPanel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mouseMove(p.x(), p.y());
}

void DragPanel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mouseUp(event->button(), p.x(), p.y());
    // A release outside the panel, after a drag, reports no click.
    if (rect().contains(p))
        emit clicked();
}

void DragPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // Qt delivers a double-click in place of the second press, so that press is reported first.
    emit mouseDown(event->button(), p.x(), p.y());
    emit doubleClicked();
}

} // namespace ondix
