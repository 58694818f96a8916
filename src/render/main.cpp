// ondix-render: one diffraction pattern from the command line, for worksheets and scripts.

#include "frame/PendingTemporaries.h"
#include "render/RenderJob.h"
#include "render/RenderOptions.h"

#include <QGuiApplication>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kFailure = 2;

int fail(const std::string &message, bool suggestHelp)
{
    std::cerr << "ondix-render: " << message << '\n';
    if (suggestHelp)
        std::cerr << "Try 'ondix-render --help'.\n";
    return kFailure;
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace ondix::render;
    // Ctrl+C or a kill while the outputs are written leaves none of their temporary files behind.
    ondix::RemoveTemporariesOnInterrupt();
    RenderOptions options;
    try {
        options = ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError &error) {
        return fail(error.what(), true);
    }
    if (options.help) {
        std::cout << RenderUsage();
        return 0;
    }

    // Drawing text for graphs and pages needs a GUI application, but never a display. Pictures and tables
    // need none, and a run that makes only those starts faster without one.
    std::optional<QGuiApplication> application;
    if (options.graphsPrefix || options.pdfFile) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(argc, argv);
    }
    try {
        RunRender(options);
    } catch (const UsageError &error) {
        return fail(error.what(), true);
    } catch (const RenderError &error) {
        return fail(error.what(), false);
    }
    return 0;
}
