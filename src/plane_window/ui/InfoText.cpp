/*
 * A plain-text box that wraps at its width, lets Tab move focus, refuses Enter and signals each
 * click after the base handling has run.
 */
#include "plane_window/ui/InfoText.h"

#include <QKeyEvent>

namespace ondix {

InfoText::InfoText(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void InfoText::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Ignored, the key goes on to the parent widget, so Enter never breaks a line here.
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void InfoText::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    emit clicked();
}

void InfoText::mouseDoubleClickEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace ondix
