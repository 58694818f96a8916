#pragma once

// The read-out panel of the pattern window: the pointer's read-out of the ruler and the bench's read-out of the
// Fresnel number, inside the window, in the room its controls leave when it is larger than laid out (it takes
// the whole screen on MAKE, or the screen beside the main window for the live pattern). So the read-outs are on
// screen whenever the window is, never behind it, and gone with it.

#include <QFrame>
#include <QSize>

class QBoxLayout;

namespace ondix {

class ReadOutPanel : public QFrame {
    Q_OBJECT
public:
    /// A panel of `client`, whose controls lie in the area of size `laidOut` at its top left corner.
    ReadOutPanel(QWidget *client, QSize laidOut);

    /// Takes a read-out into the panel; the panel is shown while any of its read-outs is.
    void addReadOut(QWidget *readOut);

signals:
    /// A read-out appears, or the window is shown with one, but the window leaves it too little room beside or
    /// below its controls.
    void roomWanted();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Right of the laid-out area where it is wide enough, otherwise below it; whether it has the room it needs.
    bool place();
    void followReadOuts();
    int heightAtWidth(int width) const;

    QBoxLayout *m_layout = nullptr;
    QSize m_laidOut;
    QList<QWidget *> m_readOuts;
};

} // namespace ondix
