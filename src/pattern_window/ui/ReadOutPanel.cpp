#include "pattern_window/ui/ReadOutPanel.h"

#include "shared_ui/WindowStyle.h"
#include "shared_ui/WindowZoom.h"

#include <QBoxLayout>
#include <QEvent>

#include <algorithm>
#include <cmath>

namespace ondix {

namespace {

constexpr int kGap = 4; ///< pixels between the laid-out controls and the panel
/// Pixels kept free at the client's right and bottom edges: the enlarged window reaches a few pixels beyond the
/// screen there.
constexpr int kEdge = 8;
constexpr int kLeastWidth = 320; ///< narrowest room beside the controls the read-outs' lines fit in
constexpr int kWidest = 440; ///< beside the controls the panel is no wider than its longest lines need

} // namespace

ReadOutPanel::ReadOutPanel(QWidget *client, QSize laidOut)
    : QFrame(client)
    , m_laidOut(laidOut)
{
    setObjectName(QStringLiteral("ReadOutPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    MakeBlack(this);
    m_layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_layout->setContentsMargins(6, 4, 6, 4);
    m_layout->setSpacing(8);
    client->installEventFilter(this);
    hide();
}

void ReadOutPanel::addReadOut(QWidget *readOut)
{
    readOut->setParent(this);
    m_layout->addWidget(readOut);
    m_readOuts << readOut;
    readOut->installEventFilter(this);
    followReadOuts();
}

bool ReadOutPanel::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest && !isHidden())
        place(); // a read-out's text grew or shrank
    return QFrame::event(event);
}

bool ReadOutPanel::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == parent() && !isHidden()) {
        // A window made smaller by hand keeps its size; one shown without room for the read-outs asks for it.
        if (type == QEvent::Resize)
            place();
        else if (type == QEvent::Show && !place())
            emit roomWanted();
    } else if (watched != parent() && (type == QEvent::ShowToParent || type == QEvent::HideToParent)) {
        followReadOuts();
    }
    return QFrame::eventFilter(watched, event);
}

void ReadOutPanel::followReadOuts()
{
    const bool shown = std::any_of(
        m_readOuts.cbegin(), m_readOuts.cend(), [](const QWidget *readOut) { return !readOut->isHidden(); });
    setVisible(shown);
    if (shown && !place())
        emit roomWanted();
}

int ReadOutPanel::heightAtWidth(int width) const
{
    // The layout works in the pixels shown, the panel is placed in the window's designed ones.
    const double zoom = ZoomOf(this);
    const int shownWidth = static_cast<int>(std::lround(width * zoom));
    const int shown = m_layout->hasHeightForWidth() ? m_layout->totalHeightForWidth(shownWidth)
                                                    : m_layout->totalSizeHint().height();
    return static_cast<int>(std::ceil(shown / zoom));
}

bool ReadOutPanel::place()
{
    const QSize client = DesignedSize(parentWidget());
    const int besideWidth = client.width() - m_laidOut.width() - kGap - kEdge;
    if (besideWidth >= kLeastWidth) {
        m_layout->setDirection(QBoxLayout::TopToBottom);
        const int width = std::min(besideWidth, kWidest);
        const int height = std::min(heightAtWidth(width), client.height() - kEdge);
        SetDesignedGeometry(this, QRect(m_laidOut.width() + kGap, 0, width, height));
        return true;
    }
    // Below the controls the read-outs stand side by side, as wide as the window.
    m_layout->setDirection(QBoxLayout::LeftToRight);
    const int top = m_laidOut.height() + kGap;
    const int width = std::max(client.width() - kEdge, kLeastWidth);
    const int needed = heightAtWidth(width);
    const int room = client.height() - top - kEdge;
    SetDesignedGeometry(this, QRect(0, top, width, std::max(std::min(needed, room), 0)));
    return room >= needed;
}

} // namespace ondix
