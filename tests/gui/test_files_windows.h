#pragma once

// The three windows as the program builds them, started from the windows' layout, with the base folder set
// to the build tree's copy of the help and the recordings; and a way to answer the modal dialogs that the
// file, print and help commands open.

#include "frame/Simulation.h"
#include "frame/Startup.h"
#include "pattern_window/TForm3.h"
#include "plane_window/DataFolder.h"
#include "plane_window/TAboutBox.h"
#include "plane_window/TForm1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

struct FileTestWindows {
    ondix::Simulation sim;
    TForm1 form1 { sim };
    TForm3 form3 { sim };
    TAboutBox about;

    FileTestWindows()
    {
        form1.setWindows(&form3, &about);
        form3.setWindows(&form1, &about);
        ondix::StartupLayout layout;
        layout.patternAreaWidth = form3.ListBox1->width();
        layout.patternAreaHeight = form3.ListBox1->height();
        ondix::InitialiseState(sim.state, layout);
        sim.j1 = ondix::J1TablesInMemory();
        sim.state.BaseDir = ondix::DefaultBaseDir().toStdString();
        ondix::SetPatternDirectories(sim.state);
    }
};

/// Runs action on the next modal dialog of the class className as soon as it is shown, so that a command
/// that opens one does not block the test. Gives up after five seconds (the command then blocks and the
/// test times out, which shows the fault).
inline void AnswerDialog(const char *className, std::function<void(QWidget *)> action)
{
    auto *timer = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, className, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if ((!modal || !modal->inherits(className)) && clock->elapsed() < 5000)
            return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (modal && modal->inherits(className))
            action(modal);
    });
    timer->start();
}
