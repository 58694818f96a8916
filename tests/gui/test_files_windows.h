#pragma once

// The windows of WindowFixture.h with the base folder set to the build tree's copy of the help and the
// recordings, for the file, print and help commands; and a way to answer the modal dialogs they open.

#include "WindowFixture.h"

#include "shared_ui/DataFolder.h"

struct FileTestWindows : Windows {
    FileTestWindows()
    {
        sim.state.BaseDir = ondix::DefaultBaseDir().toStdString();
        ondix::SetPatternDirectories(sim.state);
    }
};

/// Runs action on the next modal dialog of the class className as soon as it is shown, so that a command
/// that opens one does not block the test. Gives up after five seconds (the command then blocks and the
/// test times out, which shows the fault).
inline void AnswerDialog(const char *className, std::function<void(QWidget *)> action)
{
    WhenModalShown(std::move(action), className);
}
