/*
 * Zooms a window's controls by a percentage held in the SimulationModel. Each widget keeps dynamic
 * properties for its designed geometry, its designed font and the current factor, so that every
 * zoom scales from the designed values and rounding errors do not build up. A WindowZoom filters
 * its window's events and listens for the model's zoomChosen signal. follow picks a percent, which
 * is the model's own, or the fitting percent when a window above designed zoom is maximized or
 * full screen. show then scales the menus' fonts and the controls' fonts and geometry, resizes a
 * normal window and emits zoomed. addItems builds the Zoom menu, whose items write their percent
 * back to the model.
 */
#include "shared_ui/WindowZoom.h"

#include "frame/ui/SimulationModel.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ondix {

namespace {

// What a zoomed control keeps of its layout, and its window's factor.
constexpr const char *kDesignedGeometry = "designedGeometry";
// The font a control had before any zoom; every later zoom scales from it.
constexpr const char *kDesignedFont = "designedFont";
// The current factor; ZoomOf reads 1.0 for a widget that has none.
constexpr const char *kZoom = "zoom";

// A rectangle's edges times the factor, so that controls that touch as laid out still touch.
QRect Scaled(const QRect &designed, double factor)
{
    // Each edge is rounded on its own, not the width. For example, left 10 and width 15 at factor
    // 1.5 give left 15 and right 37. A neighbour starting at 25 then begins at 38, so the two
    // still touch.
    const auto at = [factor](int coordinate) { return static_cast<int>(std::lround(coordinate * factor)); };
    return QRect(QPoint(at(designed.left()), at(designed.top())),
        QPoint(at(designed.left() + designed.width()) - 1, at(designed.top() + designed.height()) - 1));
}

QFont ScaledFont(QFont font, double factor)
{
    // A font sized in pixels is scaled in pixels, and any other font in points.
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

// A control a layout places (the read-outs in their panel) keeps the layout's place; only its type grows.
bool PlacedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    // True only when the widget is an item in its parent's layout.
    return parent && parent->layout() && parent->layout()->indexOf(widget) >= 0;
}

// The controls laid out in a container, and theirs: not the parts that a text box or a spin box places itself
// (its scroll bars, its viewport), which follow their control, nor the dialogs and menus that are windows of
// their own.
QList<QWidget *> ControlsIn(const QWidget *container)
{
    QList<QWidget *> controls;
    for (QWidget *control : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        controls << control;
        // The search does not go inside scroll areas, spin boxes or combo boxes; their inner parts
        // follow them.
        if (!qobject_cast<QAbstractScrollArea *>(control) && !qobject_cast<QAbstractSpinBox *>(control)
            && !qobject_cast<QComboBox *>(control))
            controls << ControlsIn(control);
    }
    return controls;
}

void ScaleFont(QWidget *widget, double factor)
{
    // The designed font is recorded on the first call only, so repeated zooms never compound.
    if (!widget->property(kDesignedFont).isValid())
        widget->setProperty(kDesignedFont, widget->font());
    widget->setFont(ScaledFont(widget->property(kDesignedFont).value<QFont>(), factor));
}

} // namespace

std::optional<int> ZoomPercentOf(const QString &text)
{
    QString number = text.trimmed();
    if (number.endsWith(QLatin1Char('%')))
        number.chop(1);
    bool whole = false;
    // For example, " 150 %" is trimmed, loses its "%", is trimmed again and gives 150. Text that
    // is not a whole number, or a number outside the zoom range, gives nullopt.
    const int percent = number.trimmed().toInt(&whole);
    if (!whole || percent < kDesignedZoom || percent > kLargestZoom)
        return std::nullopt;
    return percent;
}

int NextZoomStep(int percent, int direction)
{
    if (direction > 0) {
        // This finds the first step strictly above the percent, so a percent between two steps
        // goes up to the higher one. At or past the last step it stays on the last step.
        const auto *above = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
        return above == kZoomSteps.end() ? kZoomSteps.back() : *above;
    }
    const auto *below = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    // lower_bound finds the first step not below the percent, and the one before it is the largest
    // step strictly below. At or below the first step it stays on the first.
    return below == kZoomSteps.begin() ? kZoomSteps.front() : *std::prev(below);
}

int FittingZoom(QSize room, QSize designed)
{
    if (designed.isEmpty())
        return kDesignedZoom;
    // The smaller ratio, so that both sides fit. For example, room 1600×900 for a designed 800×600
    // gives min(2.0, 1.5) = 1.5, which is 150 %. The 1e-9 keeps a product such as 114.9999… from
    // flooring one percent too low.
    const double fits = std::min(double(room.width()) / designed.width(), double(room.height()) / designed.height());
    return std::clamp(static_cast<int>(std::floor(fits * 100.0 + 1e-9)), kDesignedZoom, kLargestZoom);
}

double ZoomOf(const QWidget *widget)
{
    const QVariant zoom = widget->property(kZoom);
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

QRect DesignedGeometry(const QWidget *widget)
{
    const QVariant designed = widget->property(kDesignedGeometry);
    // Once a designed geometry has been recorded, it is what counts.
    if (designed.isValid())
        return designed.toRect();
    const double zoom = ZoomOf(widget);
    if (zoom == 1.0)
        return widget->geometry();
    // Otherwise the shown size is divided by the zoom and the top-left corner is kept as shown;
    // 300×150 at zoom 1.5 gives 200×100.
    const QRect shown = widget->geometry();
    return QRect(shown.topLeft(),
        QSize(
            static_cast<int>(std::lround(shown.width() / zoom)), static_cast<int>(std::lround(shown.height() / zoom))));
}

void SetDesignedGeometry(QWidget *widget, const QRect &geometry)
{
    // A widget that has never been zoomed, or that a layout places, is given the geometry as it
    // is.
    if (!widget->property(kDesignedGeometry).isValid()) {
        widget->setGeometry(geometry);
        return;
    }
    widget->setProperty(kDesignedGeometry, geometry);
    // The new designed rectangle is recorded, and the widget is shown at it times the window's
    // factor.
    widget->setGeometry(Scaled(geometry, ZoomOf(widget)));
}

void MoveDesigned(QWidget *widget, QPoint topLeft)
{
    SetDesignedGeometry(widget, QRect(topLeft, DesignedSize(widget)));
}

void ResizeDesigned(QWidget *widget, QSize size)
{
    SetDesignedGeometry(widget, QRect(DesignedGeometry(widget).topLeft(), size));
}

WindowZoom::WindowZoom(
    SimulationModel &model, QWidget *window, QMenuBar *menuBar, QWidget *client, QSize designedClient)
    : QObject(window)
    , m_model(model)
    , m_window(window)
    , m_menuBar(menuBar)
    , m_client(client)
    , m_designedClient(designedClient)
    , m_designedMenuHeight(menuBar->sizeHint().height())
{
    window->installEventFilter(this);
    connect(&m_model, &SimulationModel::zoomChosen, this, &WindowZoom::follow);
}

QSize WindowZoom::windowSizeAt(int percent) const
{
    const double factor = percent / 100.0;
    const QSize client = Scaled(QRect(QPoint(), m_designedClient), factor).size();
    // At the percent on show, the menu bar's real height is used, since its font is already
    // scaled. Any other percent uses the designed height times the factor, truncated to an int.
    return client + QSize(0, percent == m_percent ? m_menuBar->sizeHint().height() : m_designedMenuHeight * factor);
}

void WindowZoom::addItems(QMenu *menu)
{
    ZoomMenu = menu->addMenu(tr("&Zoom"));
    ZoomMenu->setObjectName(QStringLiteral("ZoomMenu"));
    // The group makes the step items exclusive, so only one is checked.
    auto *steps = new QActionGroup(ZoomMenu);
    for (const int step : kZoomSteps) {
        QAction *item = ZoomMenu->addAction(QStringLiteral("%1 %").arg(step));
        item->setObjectName(QStringLiteral("Zoom%1Item").arg(step));
        item->setCheckable(true);
        item->setChecked(step == m_model.zoomPercent());
        steps->addAction(item);
        connect(item, &QAction::triggered, this, [this, step] { m_model.setZoomPercent(step); });
        // Keeps each item's check in line with the model when the zoom is chosen elsewhere, for
        // example through the commands below.
        connect(&m_model, &SimulationModel::zoomChosen, item,
            [item, step](int chosen) { item->setChecked(chosen == step); });
    }
    ZoomMenu->addSeparator();
    // Each command maps the model's current percent to the one it chooses.
    const auto command = [this](const char *name, const QString &caption, QList<QKeySequence> keys, auto chosen) {
        QAction *item = ZoomMenu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcuts(keys);
        connect(
            item, &QAction::triggered, this, [this, chosen] { m_model.setZoomPercent(chosen(m_model.zoomPercent())); });
    };
    command("ZoomInItem", tr("Zoom &in"), { QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal) },
        [](int percent) { return NextZoomStep(percent, 1); });
    command("ZoomOutItem", tr("Zoom &out"), { QKeySequence::ZoomOut },
        [](int percent) { return NextZoomStep(percent, -1); });
    command("ActualSizeItem", tr("&Actual size"), { QKeySequence(Qt::CTRL | Qt::Key_0) },
        [](int) { return kDesignedZoom; });

    FullScreenItem = menu->addAction(tr("F&ull screen"));
    FullScreenItem->setObjectName(QStringLiteral("FullScreenItem"));
    FullScreenItem->setCheckable(true);
    FullScreenItem->setShortcut(QKeySequence(Qt::Key_F11));
    connect(FullScreenItem, &QAction::triggered, this, &WindowZoom::toggleFullScreen);
}

void WindowZoom::toggleFullScreen()
{
    // Only the full-screen flag is toggled, so a maximized window is maximized again when it
    // leaves full screen.
    if (m_window->isFullScreen())
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
    else
        m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
    m_window->show();
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // After any state change the menu item shows the real state, and the zoom is worked out
        // again, because followsWindow may have changed.
        if (event->type() == QEvent::WindowStateChange) {
            if (FullScreenItem)
                FullScreenItem->setChecked(m_window->isFullScreen());
            follow();
        } else if (event->type() == QEvent::Resize && followsWindow()) {
            follow();
        }
    }
    // No event is consumed, so the window still handles each event itself.
    return QObject::eventFilter(watched, event);
}

bool WindowZoom::followsWindow() const
{
    return m_model.zoomPercent() > kDesignedZoom
        && (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void WindowZoom::follow()
{
    const QSize designedWindow = m_designedClient + QSize(0, m_designedMenuHeight);
    // A maximized window above designed zoom takes the largest percent that fits the whole
    // designed window, menu bar included.
    const int percent = followsWindow() ? FittingZoom(m_window->size(), designedWindow) : m_model.zoomPercent();
    // An unchanged percent rescales nothing.
    if (percent != m_percent)
        show(percent);
}

void WindowZoom::show(int percent)
{
    const double factor = percent / 100.0;
    m_percent = percent;
    scaleMenus(factor);
    scaleControls(factor);
    // Activating the layout now lets the window's least size follow the menu bar's new height
    // before the resize below.
    if (m_window->layout())
        m_window->layout()->activate(); // its least size follows the menu bar's new height
    // The screen sets the size of a maximized or full-screen window, so only a normal window is
    // resized.
    if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_window->resize(windowSizeAt(percent));
    emit zoomed(percent);
}

void WindowZoom::scaleMenus(double factor)
{
    ScaleFont(m_menuBar, factor);
    // Every menu below the window is scaled, the Zoom menu and its submenus included.
    for (QMenu *menu : m_window->findChildren<QMenu *>())
        ScaleFont(menu, factor);
}

void WindowZoom::scaleControls(double factor)
{
    const QList<QWidget *> controls = ControlsIn(m_client);
    // Everything is read as laid out before anything changes: a control's type comes from its parent's.
    for (QWidget *control : controls) {
        if (!control->property(kDesignedFont).isValid())
            control->setProperty(kDesignedFont, control->font());
        if (!control->property(kDesignedGeometry).isValid() && !PlacedByLayout(control))
            control->setProperty(kDesignedGeometry, control->geometry());
    }
    ScaleFont(m_client, factor);
    // The client carries the factor too, so ZoomOf on it matches its controls.
    m_client->setProperty(kZoom, factor);
    for (QWidget *control : controls) {
        control->setProperty(kZoom, factor);
        ScaleFont(control, factor);
        const QVariant designed = control->property(kDesignedGeometry);
        // Controls placed by a layout have no designed geometry and are left to their layout.
        if (designed.isValid())
            control->setGeometry(Scaled(designed.toRect(), factor));
        // A repaint lets controls that read ZoomOf while painting redraw at the new factor.
        control->update();
    }
}

} // namespace ondix
