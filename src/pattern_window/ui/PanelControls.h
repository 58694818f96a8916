#pragma once

// Small makers of the controls the pattern window's panels share.

#include "shared_ui/WindowStyle.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>

namespace ondix {

inline QRadioButton *MakeRadio(
    QWidget *parent, const char *name, const QString &caption, const QRect &geometry, const QString &hint = {})
{
    auto *button = new QRadioButton(caption, parent);
    Place(button, name, geometry, hint);
    return button;
}

inline QAction *MakeAction(
    QMenu *menu, const char *name, const QString &caption, bool checkable = false, bool checked = false)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    action->setChecked(checked);
    return action;
}

/// A radio button's command runs whenever it is turned on, by the user or by a program step.
template <typename Receiver> void OnTurnedOn(QRadioButton *button, Receiver *receiver, void (Receiver::*command)())
{
    QObject::connect(button, &QRadioButton::toggled, receiver, [receiver, command](bool on) {
        if (on)
            (receiver->*command)();
    });
}

} // namespace ondix
