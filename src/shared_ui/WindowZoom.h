#pragma once

// The zoom of a window for a classroom projector: every control of its client area, and the menus' type, shown
// larger by one factor. The windows are laid out in fixed pixels; each control keeps the rectangle and the type
// it was laid out with (its designed geometry) and is shown at them times the factor, so that it stays a real
// control that takes the keyboard and is read by screen readers. The code of the windows places and reads its
// controls in designed pixels through the functions below; at 100 % nothing is touched.

#include <QFont>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ondix {

class SimulationModel;

inline constexpr int kDesignedZoom = 100;
inline constexpr int kLargestZoom = 300;
/// The zooms the menus offer, and the steps of zooming in and out.
inline constexpr std::array kZoomSteps { 100, 125, 150, 200, 250, 300 };

/// The zoom a text names ("200", or "200%"), if it is a whole number of percent from 100 to 300.
std::optional<int> ZoomPercentOf(const QString &text);
/// The next of the menus' zooms above (direction 1) or below (−1) a zoom; the largest or smallest at the ends.
int NextZoomStep(int percent, int direction);
/// The largest zoom, in whole percent from 100 to 300, at which a designed size fits into a room.
int FittingZoom(QSize room, QSize designed);

/// The factor a control is shown at: 1 unless its window is zoomed.
double ZoomOf(const QWidget *widget);
/// A control's rectangle in its parent as laid out, whatever the zoom; the client area's own is its size shown
/// divided by the factor.
QRect DesignedGeometry(const QWidget *widget);
inline QSize DesignedSize(const QWidget *widget)
{
    return DesignedGeometry(widget).size();
}
/// Places a control at a rectangle as laid out: shown at it times its window's zoom.
void SetDesignedGeometry(QWidget *widget, const QRect &geometry);
void MoveDesigned(QWidget *widget, QPoint topLeft);
void ResizeDesigned(QWidget *widget, QSize size);

/// The zoom of one window: its client area's controls and the type of its menus, the window's size following.
/// The window shows the zoom chosen for both windows (the model's); while it is maximised or full screen and a
/// zoom above 100 % is chosen, it shows the largest zoom at which its designed layout fits it instead.
class WindowZoom : public QObject {
    Q_OBJECT
public:
    /// designedClient: the client area's size as laid out, below the menu bar.
    WindowZoom(SimulationModel &model, QWidget *window, QMenuBar *menuBar, QWidget *client, QSize designedClient);

    /// The zoom shown, in percent.
    int percent() const { return m_percent; }
    /// The window's size at a zoom, its menu bar included.
    QSize windowSizeAt(int percent) const;

    /// The zoom items (100 % to 300 %, zoom in Ctrl++, zoom out Ctrl+−, actual size Ctrl+0) and full screen (F11)
    /// at the end of a menu.
    void addItems(QMenu *menu);

    QMenu *ZoomMenu = nullptr; ///< "&Zoom"
    QAction *FullScreenItem = nullptr; ///< "&Full screen"

signals:
    /// The zoom shown changed.
    void zoomed(int percent);

public slots:
    /// The focused window full screen, or back to how it was.
    void toggleFullScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool followsWindow() const;
    void follow();
    void show(int percent);
    void scaleControls(double factor);
    void scaleMenus(double factor);

    SimulationModel &m_model;
    QWidget *m_window;
    QMenuBar *m_menuBar;
    QWidget *m_client;
    QSize m_designedClient;
    int m_designedMenuHeight;
    int m_percent = kDesignedZoom;
};

} // namespace ondix
