#include "shared_ui/WindowStyle.h"

#include <QLabel>
#include <QPushButton>

namespace ondix {

void Place(QWidget *widget, const char *name, const QRect &geometry, const QString &hint)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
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
    button->setAutoDefault(false);
    return button;
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void SetGroundColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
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
    font.setPointSize(8);
    widget->setFont(font);
}

void MakeBlack(QWidget *widget)
{
    SetGroundColour(widget, Qt::black);
    SetTextColour(widget, colours::kYellow);
}

} // namespace ondix
