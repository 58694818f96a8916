#pragma once

#include <QFrame>

namespace ondix {

/// A panel that reports the pointer to its window: presses, moves while a button is held (relative to
/// the panel, so they may be negative), releases, clicks and double-clicks. The window moves it.
class DragPanel : public QFrame {
    Q_OBJECT
public:
    explicit DragPanel(QWidget *parent);

signals:
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

} // namespace ondix
