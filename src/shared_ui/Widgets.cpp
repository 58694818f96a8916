#include "shared_ui/Widgets.h"

#include "engine/Resolution.h"
#include "shared_ui/WindowStyle.h"
#include "shared_ui/WindowZoom.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ondix {

namespace {

constexpr int kKeyboardStep = 1; ///< pixels an arrow key moves the keyboard pointer
constexpr int kKeyboardLongStep = 10; ///< pixels with Shift

// The picture's pixel under a place of the control: zoomed, each pixel covers that many of the control's.
QPoint PicturePoint(const QWidget &picture, QPointF place)
{
    const double zoom = ZoomOf(&picture);
    if (zoom == 1.0)
        return place.toPoint();
    return QPoint(static_cast<int>(std::floor(place.x() / zoom)), static_cast<int>(std::floor(place.y() / zoom)));
}

} // namespace

PictureBox::PictureBox(QWidget *parent, const QColor &background)
    : QWidget(parent)
    , m_background(background)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PictureBox::setImage(const QImage &image)
{
    // A picture read from a file may come with a colour table (a 256- or 2-colour BMP); it is kept in full
    // colour, so that painting into it works and inverting it inverts colours rather than table indices.
    const bool fullColour = image.isNull() || image.format() == QImage::Format_RGB32;
    m_image = fullColour ? image : image.convertToFormat(QImage::Format_RGB32);
    update();
}

QImage &PictureBox::canvas()
{
    if (m_image.isNull()) {
        m_image = QImage(DesignedSize(this), QImage::Format_RGB32);
        m_image.fill(m_background);
    }
    return m_image;
}

void PictureBox::setBackground(const QColor &colour)
{
    m_background = colour;
    update();
}

void PictureBox::setView(View view)
{
    m_view = std::move(view);
    m_sharpResolution = 0; // what is drawn over the bitmap changed
    update();
}

void PictureBox::setSharpSource(Sharp sharp)
{
    m_sharp = std::move(sharp);
    m_sharpResolution = 0;
    update();
}

QImage PictureBox::shownImageAt(int resolution) const
{
    if (resolution <= 1 || m_image.isNull())
        return shownImage();
    if (m_sharpResolution != resolution || m_sharpKey != m_image.cacheKey()) {
        m_sharpImage = m_sharp
            ? m_sharp(resolution)
            : shownImage().scaled(m_image.size() * resolution, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_sharpKey = m_image.cacheKey();
        m_sharpResolution = resolution;
    }
    return m_sharpImage;
}

QImage PictureBox::shownImage() const
{
    return m_view && !m_image.isNull() ? m_view(m_image) : m_image;
}

void PictureBox::setOverlay(Overlay overlay)
{
    m_overlay = std::move(overlay);
    update();
}

int SharpResolutionOf(const QWidget &widget)
{
    // A ratio a hair above a whole number (rounding in the platform) does not ask for the next resolution. A
    // zoomed window has as many more device pixels to each of the picture's.
    return std::clamp(static_cast<int>(std::ceil(widget.devicePixelRatioF() * ZoomOf(&widget) - 0.01)),
        kDesignedResolution, kLargestResolution);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const int resolution = SharpResolutionOf(*this);
    const double zoom = ZoomOf(this);
    if (!m_image.isNull() && resolution > 1 && (m_sharp || zoom != 1.0)) {
        QImage sharp = shownImageAt(resolution);
        // Shown at the bitmap's own size in logical pixels times the zoom; between whole resolutions smoothly.
        sharp.setDevicePixelRatio(resolution / zoom);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, resolution != zoom * devicePixelRatioF());
        painter.drawImage(QPointF(0, 0), sharp);
    } else if (!m_image.isNull())
        painter.drawImage(0, 0, m_view ? m_view(m_image) : m_image);
    painter.scale(zoom, zoom); // what is drawn over the picture is placed in its own pixels
    if (m_overlay)
        m_overlay(painter);
    if (m_keyboardPointing && hasFocus())
        paintKeyboardPointer(painter);
}

void PictureBox::setKeyboardPointer(bool on)
{
    m_keyboardPointing = on;
    // Tab only: a mouse click fixes a point without leaving the keyboard's frame and cross behind.
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    update();
}

QPoint PictureBox::keyboardPointer() const
{
    const QSize size = DesignedSize(this);
    return m_keyPointer.value_or(QPoint(size.width() / 2, size.height() / 2));
}

void PictureBox::paintKeyboardPointer(QPainter &painter) const
{
    // The frame says that the picture has the keyboard. The cross leaves the pixel it points at free, and
    // its white arms lie on black ones, so that it shows on every colour of the pattern.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours::kYellow, 2));
    painter.drawRect(QRectF(QPointF(), DesignedSize(this)).adjusted(1, 1, -1, -1));
    const QPoint p = keyboardPointer();
    constexpr int gap = 2;
    constexpr int arm = 8;
    for (const auto &[colour, width] : { std::pair { QColor(Qt::black), 3 }, std::pair { QColor(Qt::white), 1 } }) {
        painter.setPen(QPen(colour, width));
        painter.drawLine(p.x() - arm, p.y(), p.x() - gap, p.y());
        painter.drawLine(p.x() + gap, p.y(), p.x() + arm, p.y());
        painter.drawLine(p.x(), p.y() - arm, p.x(), p.y() - gap);
        painter.drawLine(p.x(), p.y() + gap, p.x(), p.y() + arm);
    }
}

void PictureBox::moveKeyboardPointer(QPoint step)
{
    const QPoint moved = keyboardPointer() + step;
    const QSize size = DesignedSize(this);
    m_keyPointer = QPoint(std::clamp(moved.x(), 0, size.width() - 1), std::clamp(moved.y(), 0, size.height() - 1));
    update();
    emit mouseMoved(m_keyPointer->x(), m_keyPointer->y());
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (!m_keyboardPointing) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int step = event->modifiers() & Qt::ShiftModifier ? kKeyboardLongStep : kKeyboardStep;
    const QPoint p = keyboardPointer();
    switch (event->key()) {
    case Qt::Key_Left:
        moveKeyboardPointer({ -step, 0 });
        break;
    case Qt::Key_Right:
        moveKeyboardPointer({ step, 0 });
        break;
    case Qt::Key_Up:
        moveKeyboardPointer({ 0, -step });
        break;
    case Qt::Key_Down:
        moveKeyboardPointer({ 0, step });
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A click of the keyboard: the same press and release a mouse click gives at that pixel.
        emit mousePressed(Qt::LeftButton, p.x(), p.y());
        emit mouseReleased(Qt::LeftButton, p.x(), p.y());
        break;
    default:
        QWidget::keyPressEvent(event); // F1, Escape and Tab go on to the window
        return;
    }
    event->accept();
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = PicturePoint(*this, event->position());
    emit mouseMoved(p.x(), p.y());
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = PicturePoint(*this, event->position());
    if (m_keyboardPointing) {
        m_keyPointer = p; // the keyboard goes on from where the mouse pointed
        update();
    }
    emit mousePressed(event->button(), p.x(), p.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = PicturePoint(*this, event->position());
    emit mouseReleased(event->button(), p.x(), p.y());
}

Shape::Shape(QWidget *parent, const QColor &brush, bool dashed)
    : QWidget(parent)
    , m_brush(brush)
    , m_dashed(dashed)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBrushColor(const QColor &colour)
{
    m_brush = colour;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_dashed) {
        painter.fillRect(rect(), m_brush);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    const double zoom = ZoomOf(this);
    painter.scale(zoom, zoom); // dashes as long and as thick as the pattern's pixels
    const QSize size = DesignedSize(this);
    // A dashed outline, as a thin dashed rectangle: two dashed lines along the longer side, the first of
    // them through the point that was clicked.
    const bool horizontal = size.width() >= size.height();
    const int length = horizontal ? size.width() : size.height();
    for (int start = 0; start < length; start += 8) {
        const int dash = qMin(4, length - start);
        if (horizontal) {
            painter.fillRect(QRect(start, 0, dash, 1), m_brush);
            painter.fillRect(QRect(start, size.height() - 1, dash, 1), m_brush);
        } else {
            painter.fillRect(QRect(0, start, 1, dash), m_brush);
            painter.fillRect(QRect(size.width() - 1, start, 1, dash), m_brush);
        }
    }
}

} // namespace ondix
