#include "frame/ui/SimulationModel.h"

#include "engine/shapes/ShapeLibrary.h"
#include "pattern_window/PatternFile.h"
#include "pattern_window/pictures/MaskFile.h"

#include <QCoreApplication>
#include <QFile>

namespace ondix {

SimulationModel::SimulationModel(Simulation &simulation, QObject *parent)
    : QObject(parent)
    , m_sim(simulation)
{
}

void SimulationModel::outdatePictures()
{
    emit picturesOutdated();
}

void SimulationModel::setPatternKind(std::uint8_t kind)
{
    m_sim.state.PatternKind = kind;
    emit patternKindChosen(kind);
}

void SimulationModel::offerNoiseFilter(bool offered)
{
    emit noiseFilterOffered(offered);
}

void SimulationModel::setLightPercent(Light light, int percent)
{
    PercentField(m_sim.state, light) = percent;
    GraphSwitchField(m_sim.state, light) = percent > 0 ? 1 : -1;
    emit lightSwitched(light, percent > 0);
}

void SimulationModel::markLight(Light light, bool on)
{
    GraphSwitchField(m_sim.state, light) = on ? 1 : -1;
    emit lightMarked(light, on);
}

void SimulationModel::setMagnification(int magnification)
{
    m_sim.state.Magnification = magnification;
    m_sim.state.PixelsPerMetre = PixelsPerMetreFor(magnification);
    emit magnificationChanged();
}

void SimulationModel::setLightOptions(const LightOptions &options)
{
    ExtensionSettings settings = m_extensions;
    settings.light = options;
    setExtensions(settings);
}

void SimulationModel::applyPatternRecord(int index, std::uint16_t value)
{
    ApplyPatternRecord(m_sim.state, index, value);
    emit patternRecordApplied(index);
}

void SimulationModel::finishPatternFile()
{
    emit patternFileApplied();
}

void SimulationModel::setTeachingAids(const TeachingAids &aids)
{
    ExtensionSettings settings = m_extensions;
    settings.aids = aids;
    setExtensions(settings);
}

namespace {

struct ApertureOfShape {
    std::optional<ApertureShape> aperture;
    QString problem;
};

// The aperture a shape's settings describe: a library shape from its text, a mask from its file (whose
// checksum goes into the settings, by which a settings file names it).
ApertureOfShape apertureOf(ShapeSettings &shape)
{
    if (!shape.on)
        return {};
    if (!shape.usesMask()) {
        ShapeParse parse = ParseShapeText(shape.text);
        return { std::move(parse.shape), QString::fromStdString(parse.error) };
    }
    const QString file = QFile::decodeName(QByteArray::fromStdString(shape.maskFile));
    MaskRead read = ReadMaskFile(file, shape.maskWidthMicrons);
    if (!read.mask)
        return { std::nullopt,
            QCoreApplication::translate("ondix::SimulationModel", "the mask %1 cannot be used: %2")
                .arg(file, read.error) };
    shape.maskCrc32 = read.crc32;
    return { ShapeOfMask(std::move(*read.mask)), {} };
}

} // namespace

QString SimulationModel::setShape(const ShapeSettings &shape)
{
    ExtensionSettings settings = m_extensions;
    settings.shape = shape;
    setExtensions(settings);
    return m_shapeProblem;
}

void SimulationModel::setExtensions(const ExtensionSettings &given)
{
    ExtensionSettings settings = given;
    const bool shapeChanged = !(settings.shape == m_extensions.shape);
    if (shapeChanged) {
        ApertureOfShape built = apertureOf(settings.shape);
        m_shapeProblem = built.problem;
        if (!built.problem.isEmpty())
            settings.shape = m_extensions.shape; // a shape that cannot be used leaves the aperture as it was
        else
            m_aperture = std::move(built.aperture);
    }
    // The theory marks are the designed apertures' own: over a shape they would mark what is not there.
    if (settings.shape.on)
        settings.aids.theoryMarks = false;
    if (settings == m_extensions)
        return;
    const bool apertureChanged = !(settings.shape == m_extensions.shape);
    const bool lightChanged = !(settings.light == m_extensions.light);
    const bool benchMoved = !(settings.bench == m_extensions.bench);
    m_extensions = settings;
    if (lightChanged) {
        // The engine, the graphs and the marks take the wavelengths from the state.
        ApplyWavelengths(m_sim.state, settings.light);
        emit lightOptionsChanged();
    }
    // The engine works at the bench's distance (with the lens, the read-outs' angles follow it too).
    m_sim.state.ScreenDistance = settings.bench.screenDistance;
    emit extensionsChanged();
    if (apertureChanged)
        emit apertureShapeChanged();
    // A picture made with the old light, on the old bench or of the old aperture no longer shows what the
    // screen shows.
    if (lightChanged || benchMoved || apertureChanged)
        outdatePictures();
}

void SimulationModel::setZoomPercent(int percent)
{
    if (percent == m_zoomPercent)
        return;
    m_zoomPercent = percent;
    emit zoomChosen(percent);
}

} // namespace ondix
