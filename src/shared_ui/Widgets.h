#pragma once

// Small drawing controls shared by the two windows: a picture that keeps its own bitmap and reports the
// pointer, with room for something drawn over what it shows, and a filled or dashed shape (colour swatches, section
// lines).

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

namespace ondix {

/// A picture control: shows a kept bitmap at its top-left corner, the background colour elsewhere. The
/// bitmap is null ("empty") until something is drawn or loaded into it. Pointer moves (also without a
/// pressed button), presses and releases are reported in the control's own coordinates; a picture that the
/// keyboard can point into reports its keyboard pointer's moves and clicks in the same way.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent, const QColor &background = Qt::black);

    /// The kept bitmap; null while the picture is empty.
    const QImage &image() const { return m_image; }
    bool isEmpty() const { return m_image.isNull(); }
    /// Replaces the kept bitmap (any size, held in full 32-bit colour) and repaints.
    void setImage(const QImage &image);
    /// The kept bitmap for drawing into it; call update() afterwards. Creates a bitmap of the control's
    /// size in the background colour if the picture was empty.
    QImage &canvas();
    QColor background() const { return m_background; }
    void setBackground(const QColor &colour);

    /// How the kept bitmap is shown: through a view that returns what to show instead (a copy with something
    /// drawn over it), or as it is when no view is set. The bitmap itself never changes by being shown.
    using View = std::function<QImage(const QImage &)>;
    void setView(View view);
    /// What the control shows of its bitmap: the bitmap through the view.
    QImage shownImage() const;
    /// Drawn over the shown bitmap on the screen only (a line being measured, say), never into any image.
    using Overlay = std::function<void(QPainter &)>;
    void setOverlay(Overlay overlay);
    /// What the control shows at a resolution: the shown bitmap that many times wider and higher, finer than
    /// the bitmap where the source can compute it. On a screen with more device pixels than logical ones (a
    /// device pixel ratio of 2, say) the control shows this at the ratio rounded up, so that it is sharp
    /// rather than pixel-doubled; at ratio 1 it shows the bitmap as before.
    using Sharp = std::function<QImage(int resolution)>;
    void setSharpSource(Sharp sharp);
    /// The shown image at a resolution (1: shownImage()); without a sharp source each pixel becomes a block.
    QImage shownImageAt(int resolution) const;

    /// Lets a keyboard user point into the picture: it takes the focus by Tab and then shows a
    /// yellow frame and a cross at its keyboard pointer. The arrow keys move that pointer by one pixel (ten
    /// with Shift) and Enter or Space clicks there, reported as the mouse's moves, presses and releases
    /// are. The pointer starts at the control's centre and goes wherever the mouse is pressed.
    void setKeyboardPointer(bool on);
    /// Where the keyboard points, in the control's coordinates.
    QPoint keyboardPointer() const;

signals:
    void mouseMoved(int x, int y);
    void mousePressed(Qt::MouseButton button, int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void paintKeyboardPointer(QPainter &painter) const;
    void moveKeyboardPointer(QPoint step);

    QImage m_image;
    QColor m_background;
    View m_view;
    Overlay m_overlay;
    Sharp m_sharp;
    // The last sharp image painted, for the bitmap (by its cache key) and resolution it was made for.
    mutable QImage m_sharpImage;
    mutable qint64 m_sharpKey = 0;
    mutable int m_sharpResolution = 0;
    bool m_keyboardPointing = false;
    std::optional<QPoint> m_keyPointer; ///< none until the keyboard or the mouse first points
};

/// The resolution a widget's pictures are shown at to be sharp on its screen: the device pixel ratio rounded up,
/// from 1 to the largest resolution a picture is computed at.
int SharpResolutionOf(const QWidget &widget);

/// A shape control: a rectangle filled with a brush colour, or (dashed) a dashed line pattern along its
/// longer side. It lets the pointer through to what lies below.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget *parent, const QColor &brush = Qt::black, bool dashed = false);

    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_brush;
    bool m_dashed;
};

} // namespace ondix
