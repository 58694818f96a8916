// ondix-render: one diffraction pattern from the command line, for worksheets and scripts.

#include "frame/PendingTemporaries.h"
#include "render/RenderJob.h"
#include "render/RenderOptions.h"
#include "shared_ui/Language.h"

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

// Takes "--lang CODE" or "--lang=CODE" out of the arguments: the language of the caption and the messages.
std::optional<std::string> TakeLanguage(std::vector<std::string> &arguments)
{
    std::optional<std::string> code;
    for (auto at = arguments.begin(); at != arguments.end() && *at != "--";) {
        if (*at == "--lang" && std::next(at) != arguments.end()) {
            code = *std::next(at);
            at = arguments.erase(at, std::next(at, 2));
        } else if (at->starts_with("--lang=")) {
            code = at->substr(7);
            at = arguments.erase(at);
        } else {
            ++at;
        }
    }
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace ondix::render;
    // Ctrl+C or a kill while the outputs are written leaves none of their temporary files behind.
    ondix::RemoveTemporariesOnInterrupt();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::optional<std::string> language = TakeLanguage(arguments);
    if (language && !ondix::IsLanguageCode(QString::fromStdString(*language)))
        return fail(
            "unknown language \"" + *language + "\": give one of " + ondix::LanguageCodesText().toStdString(), false);
    RenderOptions options;
    try {
        options = ParseRenderOptions(arguments);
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
    if (options.graphsPrefix || options.pdfFile || language) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(argc, argv);
    }
    if (language)
        ondix::UseLanguage(QString::fromStdString(*language));
    try {
        RunRender(options);
    } catch (const UsageError &error) {
        return fail(error.what(), true);
    } catch (const RenderError &error) {
        return fail(error.what(), false);
    }
    return 0;
}
