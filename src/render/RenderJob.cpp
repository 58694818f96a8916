#include "render/RenderJob.h"

#include "engine/Patterns.h"
#include "frame/Rounding.h"
#include "frame/startup/Simulation.h"
#include "frame/startup/Startup.h"
#include "graphs/ui/GraphPlotter.h"
#include "graphs/SectionCsv.h"
#include "pattern_window/PatternFile.h"
#include "pattern_window/ui/PrintLayout.h"
#include "pattern_window/ui/RasterImage.h"
#include "render/ImageOutput.h"

#include <QSaveFile>
#include <QString>

#include <sstream>

namespace ondix::render {
namespace {

void applyPatternFile(const std::string &fileName, SimulationState &state)
{
    const PatternFileRead read = ReadPatternFile(fileName);
    if (!read.opened)
        throw RenderError(fileName + ": cannot be read: " + read.error);
    if (read.records.size() < kPatternRecordCount)
        throw RenderError(fileName + ": is not a pattern file: it holds " + std::to_string(read.records.size()) +
                          " of the " + std::to_string(kPatternRecordCount) + " values one must hold");
    for (int index = 0; index < kPatternRecordCount; ++index)
        ApplyPatternRecord(state, index, read.records[static_cast<std::size_t>(index)]);
}

void checkOutputNames(const RenderOptions &options)
{
    if (options.output && !ImageFormatFor(QString::fromStdString(*options.output)))
        throw UsageError("-o " + *options.output + ": the picture must end in .bmp, .png or .ppm");
}

PatternRaster makePattern(Simulation &simulation, bool bigSize)
{
    const SimulationState &state = simulation.state;
    const int width = bigSize ? static_cast<int>(Round(state.NormalPatternWidth * 1.4)) : state.NormalPatternWidth;
    const int height = bigSize ? static_cast<int>(Round(state.NormalPatternHeight * 1.4)) : state.NormalPatternHeight;
    PatternRaster raster(width, height);
    MakePattern(simulation.state, raster, simulation.random, simulation.j1);
    return raster;
}

void writePicture(const QImage &picture, const std::string &fileName)
{
    const QString error = WriteImageFile(picture, QString::fromStdString(fileName));
    if (!error.isEmpty())
        throw RenderError(error.toStdString());
}

void writePatternFile(const std::string &fileName, const SimulationState &state)
{
    switch (WritePatternFile(fileName, state)) {
    case PatternWriteStatus::Written:
        return;
    case PatternWriteStatus::CannotCreate:
        throw RenderError(fileName + ": cannot be created");
    case PatternWriteStatus::WriteFailed:
        throw RenderError(fileName + ": cannot be written");
    }
}

void writeSectionCsv(const std::string &fileName, const Simulation &simulation, std::int32_t kind)
{
    const SimulationState &state = simulation.state;
    const SectionCurves curves =
        ComputeSectionCurves(state, simulation.j1, state.NormalPatternWidth, state.NormalPatternHeight);
    std::ostringstream table;
    WriteSectionCsv(table, state, curves, kind);
    const std::string text = table.str();
    // Written beside the target and renamed over it when complete, so a failure leaves the old file.
    QSaveFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly))
        throw RenderError(fileName + ": cannot be created: " + file.errorString().toStdString());
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) || !file.commit())
        throw RenderError(fileName + ": cannot be written: " + file.errorString().toStdString());
}

// The graphs as the pattern window shows them after one graph command on blank pictures, through the
// section point of the options, over the pattern just made at normal size.
void writeGraphs(const RenderOptions &options, Simulation &simulation)
{
    if (!options.graphKind)
        return;
    const auto kind = static_cast<std::int32_t>(*options.graphKind);
    if (options.csvFile)
        writeSectionCsv(*options.csvFile, simulation, kind);
    if (options.graphsPrefix) {
        const GraphPictures pictures = RenderGraphPictures(simulation.state, simulation.j1, kind);
        writePicture(pictures.x, *options.graphsPrefix + "-x.png");
        writePicture(pictures.y, *options.graphsPrefix + "-y.png");
    }
}

} // namespace

void RunRender(const RenderOptions &options)
{
    checkOutputNames(options);

    // One picture per process: the random source starts from seed 0 as in a freshly started program.
    Simulation simulation;
    InitialiseState(simulation.state, StartupLayout{});
    simulation.j1 = J1TablesInMemory();
    if (options.patternFile)
        applyPatternFile(*options.patternFile, simulation.state);
    ApplyRenderOptions(options, simulation.state);

    const PatternRaster raster = makePattern(simulation, options.bigSize);
    const QImage picture = ToImage(raster);
    if (options.output)
        writePicture(picture, *options.output);
    writeGraphs(options, simulation);
    if (options.pdfFile) {
        // The page "Print" gives for the normal-size picture, with its caption.
        QString error;
        if (!PrintPatternToPdf(picture, simulation.state, options.printSize, QString::fromStdString(*options.pdfFile),
                               &error))
            throw RenderError(*options.pdfFile + ": cannot be written: " + error.toStdString());
    }
    if (options.patternFileOut)
        writePatternFile(*options.patternFileOut, simulation.state);
}

} // namespace ondix::render
