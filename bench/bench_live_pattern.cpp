// The live pattern as a user meets it: from a scroll bar of the main window moving one step to the pattern
// window's picture painted with the new pattern. One frame of a 60 Hz screen is 16.7 ms.
#include "frame/startup/Simulation.h"
#include "frame/startup/Startup.h"
#include "frame/ui/SimulationModel.h"
#include "pattern_window/ui/TForm3.h"
#include "plane_window/ui/TForm1.h"
#include "shared_ui/TAboutBox.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

using namespace ondix;

// Members are built in declaration order, and each one needs the one before it: the model takes
// the simulation, and both windows take the model.
struct LiveWindows {
    Simulation sim;
    SimulationModel model { sim };
    TForm1 form1 { model };
    TForm3 form3 { model };
    TAboutBox about;

    // Sets up the windows like a user would: it links them, lays out the start-up state for the
    // pattern window's area, clicks the aperture's button, moves the scroll bars, and picks DOT
    // and the big size if asked. The live pattern is switched on only at the end, after all these
    // settings are in place.
    LiveWindows(int apertureButton, bool big, bool dot)
    {
        form1.setWindows(&form3, &about);
        form3.setAboutBox(&about);
        InitialiseState(sim.state, TForm1::startupLayout(form3.patternAreaSize()));
        sim.j1 = J1TablesInMemory();
        form3.show();
        (apertureButton == kSlit ? form1.BitBtn6 : apertureButton == kCircle ? form1.BitBtn8 : form1.BitBtn7)->click();
        form1.ScrollBar5->setValue(3);
        form1.ScrollBar6->setValue(3);
        form1.ScrollBar7->setValue(100);
        form1.ScrollBar8->setValue(60);
        form1.ScrollBar10->setValue(30);
        if (dot)
            form1.Pikasta1->trigger();
        if (big)
            form3.RadioButton2->click();
        form3.BitBtn14->click();
        TeachingAids live;
        live.livePattern = true;
        model.setTeachingAids(live);
    }
};

void BM_LivePattern(benchmark::State &bench)
{
    const int kind = static_cast<int>(bench.range(0));
    const bool big = bench.range(1) != 0;
    const bool dot = bench.range(2) != 0;
    LiveWindows w(kind, big, dot);
    PictureBox *picture = w.form3.currentPicture();
    QScrollBar *red = w.form1.ScrollBar7;
    int step = 0;
    for (auto _ : bench) {
        // Switching between 99 and 100 (step 1 gives 99, step 2 gives 100) makes every iteration a
        // real change of value. Setting a scroll bar to the value it already has does nothing.
        red->setValue(++step % 2 == 0 ? 100 : 99); // one step of the red light's scroll bar
        // repaint paints at once rather than scheduling a paint, so the timed step includes the
        // painting.
        picture->repaint();
    }
    bench.SetLabel(std::string(kind == kSlit ? "slit" : kind == kCircle ? "3x3 circles" : "3x3 rectangles")
        + (big ? " big " : " normal ") + (dot ? "DOT" : "PHOTO"));
}

// 3 kinds × 2 sizes × 2 picture types give 12 cases.
void Cases(benchmark::internal::Benchmark *b)
{
    for (const int kind : { kSlit, kRectangle, kCircle })
        for (const int big : { 0, 1 })
            for (const int dot : { 0, 1 })
                b->Args({ kind, big, dot });
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LivePattern)->Apply(Cases);

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless one was already chosen, so the windows run without a
    // display. The QApplication has to exist before any benchmark creates its windows.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
