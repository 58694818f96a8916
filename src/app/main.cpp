// The simulator's main procedure: the application, the three windows, the start-up of the simulation
// state (J1 tables through the scratch file, the base directory from "slike"), then the event loop.
#include "frame/PendingTemporaries.h"
#include "frame/startup/Startup.h"
#include "frame/ui/SimulationModel.h"
#include "pattern_window/ui/TForm3.h"
#include "plane_window/ui/TForm1.h"
#include "shared_ui/DataFolder.h"
#include "shared_ui/Language.h"
#include "shared_ui/TAboutBox.h"
#include "shared_ui/WindowZoom.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>

#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

constexpr int kBadArguments = 2;
// Where the zoom chosen in the windows' menus is kept between runs.
const QString kZoomKey = QStringLiteral("view/zoom");

QSettings ChoicesKept()
{
    return QSettings(QStringLiteral("Ondix"), QStringLiteral("Ondix"));
}

// The zoom asked for with --zoom PERCENT (or --zoom=PERCENT): none when not asked for, a refusal when the value is
// not a whole percent from 100 to 300.
struct ZoomArgument {
    std::optional<int> percent;
    QString refusal;
};

ZoomArgument ZoomOfArguments(const QStringList &arguments)
{
    ZoomArgument asked;
    for (int i = 1; i < arguments.size(); ++i) {
        QString value;
        if (arguments[i] == QLatin1String("--zoom"))
            value = i + 1 < arguments.size() ? arguments[++i] : QString();
        else if (arguments[i].startsWith(QLatin1String("--zoom=")))
            value = arguments[i].mid(7);
        else
            continue;
        asked.percent = ondix::ZoomPercentOf(value);
        if (!asked.percent)
            asked.refusal
                = QStringLiteral("ondix: --zoom takes a whole percent from %1 to %2 (such as 150), not \"%3\"\n")
                      .arg(ondix::kDesignedZoom)
                      .arg(ondix::kLargestZoom)
                      .arg(value);
    }
    return asked;
}

// The language of "--lang CODE" or "--lang=CODE"; none when the option is not given.
std::optional<QString> LanguageOption(const QStringList &arguments)
{
    for (int at = 1; at < arguments.size(); ++at) {
        if (arguments[at] == QLatin1String("--lang"))
            return at + 1 < arguments.size() ? arguments[at + 1] : QString();
        if (arguments[at].startsWith(QLatin1String("--lang=")))
            return arguments[at].mid(7);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // Ctrl+C in the terminal or a kill during a Save leaves no temporary file beside the pattern files.
    ondix::RemoveTemporariesOnInterrupt();
    QApplication application(argc, argv);
    // The title names the application only: a display name would be appended to every window's caption.
    QApplication::setApplicationName(QStringLiteral("ONDIX099"));
    const ZoomArgument zoomAsked = ZoomOfArguments(QApplication::arguments());
    if (!zoomAsked.refusal.isEmpty()) {
        std::fputs(zoomAsked.refusal.toLocal8Bit().constData(), stderr);
        return kBadArguments;
    }

    // The texts: the language of the command line, else the one chosen in an earlier run, else the designed.
    const std::optional<QString> language = LanguageOption(QApplication::arguments());
    if (language && !ondix::IsLanguageCode(*language)) {
        std::fprintf(stderr, "ondix: unknown language \"%s\": give one of %s\n", qUtf8Printable(*language),
            qUtf8Printable(ondix::LanguageCodesText()));
        return kBadArguments;
    }
    ondix::UseLanguage(language.value_or(ondix::RememberedLanguage()));

    ondix::Simulation simulation;
    ondix::SimulationModel model(simulation);
    // The windows first: start-up reads the sizes of their controls as they were laid out.
    TForm1 form1(model);
    TForm3 form3(model);
    TAboutBox aboutBox;
    form1.setWindows(&form3, &aboutBox);
    form3.setAboutBox(&aboutBox);

    const ondix::J1TablesResult started
        = ondix::StartUp(simulation.state, TForm1::startupLayout(form3.patternAreaSize()),
            std::filesystem::current_path(), ondix::DefaultBaseDir().toStdString());
    if (!started.ok()) {
        QMessageBox::critical(nullptr, QStringLiteral("ONDIX099"),
            QStringLiteral("Ondix cannot start: the scratch file %1 could not be written "
                           "and read back (%2).")
                .arg(QString::fromStdString(started.file.string()), QString::fromStdString(started.error)));
        return 1;
    }
    simulation.j1 = started.tables;

    // The zoom for a projector: asked for on the command line, or chosen in an earlier run.
    const std::optional<int> zoomKept = ondix::ZoomPercentOf(ChoicesKept().value(kZoomKey).toString());
    model.setZoomPercent(zoomAsked.percent.value_or(zoomKept.value_or(ondix::kDesignedZoom)));
    QObject::connect(
        &model, &ondix::SimulationModel::zoomChosen, [](int percent) { ChoicesKept().setValue(kZoomKey, percent); });

    form1.showMaximized();
    return QApplication::exec();
}
