#pragma once

// The three windows as the program builds them, with the state started from the windows' layout, for
// tests that drive them through their controls.

#include "engine/J1.h"
#include "frame/startup/Simulation.h"
#include "frame/startup/Startup.h"
#include "frame/ui/SimulationModel.h"
#include "pattern_window/ui/TForm3.h"
#include "shared_ui/TAboutBox.h"
#include "plane_window/ui/TForm1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

/// A list of controls to check one by one.
using Widgets = std::initializer_list<QWidget *>;

struct Windows {
    ondix::Simulation sim;
    ondix::SimulationModel model { sim };
    TForm1 form1 { model };
    TForm3 form3 { model };
    TAboutBox about;

    Windows()
    {
        form1.setWindows(&form3, &about);
        form3.setAboutBox(&about);
        ondix::InitialiseState(sim.state, TForm1::startupLayout(form3.patternAreaSize()));
        sim.j1 = ondix::J1TablesInMemory();
    }
};

/// Makes the pattern of one red 100 µm aperture through the controls, as a user would: the red light at 100 %,
/// the width at 100 µm, the circle when asked for, the magnification when one is given, then MAKE at normal
/// size. True when the pattern window shows the picture.
inline bool MakeRedPattern(Windows &w, int aperture, std::optional<int> magnification = std::nullopt)
{
    w.form1.ScrollBar7->setValue(100);
    w.form1.ScrollBar3->setValue(5);
    if (magnification)
        w.form1.ScrollBar9->setValue(*magnification);
    if (aperture == ondix::kCircle)
        w.form1.BitBtn8->click();
    w.form3.BitBtn14->click();
    return w.form3.Image1->isVisible();
}

/// Sends one mouse event straight to a control (QTest would take the point (0, 0) for the centre).
inline void SendMouse(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)),
        type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

/// Runs action on the next modal window (of the class className, if given) as soon as it is shown, so
/// that a command that opens one does not block the test. Gives up after five seconds.
inline void WhenModalShown(std::function<void(QWidget *)> action, const char *className = nullptr)
{
    auto *timer = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action, className] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && className && !modal->inherits(className))
            modal = nullptr;
        if (!modal && clock->elapsed() < 5000)
            return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (modal)
            action(modal);
    });
    timer->start();
}

/// One part of a scroll bar as its style draws it (the thumb, the track beyond it, an arrow).
inline QRect ScrollBarPart(QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}
