/*
 * Builds and colours the windows' controls. Place names, positions and hints a widget, and
 * MakeLabel and MakeButton create their controls through it. The colour helpers write palette
 * roles that the read-back functions return. GiveContrast gives a scroll bar grey palette roles
 * and a proxy style, parented to the bar, which paints a dark thumb and a yellow focus frame over
 * the application style's own drawing.
 */
#include "shared_ui/WindowStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace ondix {

namespace {

// The window style's scroll bar with its thumb filled dark, which the style itself draws in nearly the
// groove's grey.
class ContrastScrollBarStyle : public QProxyStyle {
public:
    // The proxy wraps a new instance of the application's current style, made from its name, so
    // the bar keeps that style's look apart from what is painted on top.
    ContrastScrollBarStyle()
        : QProxyStyle(QApplication::style()->name())
    {
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget) const override
    {
        // The base style paints the whole control first, and the thumb and focus frame go over it,
        // so this call must come before them.
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        // Other complex controls, and option types that are not slider options, get only the base
        // drawing.
        if (control != CC_ScrollBar || !bar)
            return;
        // Saved and restored around the overdraw so that the pen and brush set here do not carry
        // over to later painting with the same painter.
        painter->save();
        // Inset by one pixel so that the base style's thumb edge still shows around the dark fill.
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget).adjusted(1, 1, -1, -1);
        // A bar whose minimum equals its maximum has nowhere to scroll, so no thumb is filled.
        if (bar->minimum != bar->maximum && !thumb.isEmpty()) {
            painter->setPen(Qt::black);
            painter->setBrush(kThumb);
            // The extra -1 keeps the one-pixel outline inside the thumb rectangle.
            painter->drawRect(thumb.adjusted(0, 0, -1, -1));
        }
        // The window style marks no focus on a scroll bar; the keyboard's bar gets a frame in the labels'
        // yellow.
        if (bar->state & State_HasFocus) {
            painter->setPen(QPen(colours::kYellow, 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(bar->rect).adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }

private:
    inline static const QColor kThumb { 64, 64, 64 };
};

} // namespace

void Place(QWidget *widget, const char *name, const QRect &geometry, const QString &hint)
{
    // The name is read as Latin-1, so a name outside that set does not come through unchanged.
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    // An empty hint leaves any tool tip the widget already has.
    if (!hint.isEmpty())
        widget->setToolTip(hint);
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
    const QColor &textColour, const QString &hint)
{
    auto *label = new QLabel(caption, parent);
    Place(label, name, geometry, hint);
    QFont font = label->font();
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    SetTextColour(label, textColour);
    return label;
}

QPushButton *MakeButton(
    QWidget *parent, const char *name, const QString &caption, const QRect &geometry, const QString &hint)
{
    auto *button = new QPushButton(caption, parent);
    Place(button, name, geometry, hint);
    // Stops the button from becoming a dialog's default button when it has the focus.
    button->setAutoDefault(false);
    return button;
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    // Text is set beside WindowText so that text boxes and item views take the same colour as
    // labels.
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void SetGroundColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    // Without auto-fill the Window colour is not painted behind a child widget.
    widget->setAutoFillBackground(true);
}

QColor TextColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

QColor GroundColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

void UseWindowFont(QWidget *widget)
{
    QFont font = widget->font();
    // Only the size changes; the font's family and style stay as they were.
    font.setPointSize(8);
    widget->setFont(font);
}

void MakeBlack(QWidget *widget)
{
    SetGroundColour(widget, Qt::black);
    SetTextColour(widget, colours::kYellow);
}

void ShowIndicator(QAbstractButton *button)
{
    // The indicator is drawn in Base with its mark in Text; the caption is drawn in WindowText.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    // An indicator outline that is darker than Window then shows against the white Base.
    palette.setColor(QPalette::Window, colours::kSilver); // the indicator's outline is a darker Window
    button->setPalette(palette);
}

void GiveContrast(QScrollBar *bar)
{
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Button, colours::kSilver);
    palette.setColor(QPalette::Window, colours::kSilver);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    bar->setPalette(palette);
    auto *style = new ContrastScrollBarStyle;
    // QWidget::setStyle does not take ownership of the style, so the bar is made its parent and
    // deletes it.
    style->setParent(bar);
    bar->setStyle(style);
}

void SetShown(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

} // namespace ondix
