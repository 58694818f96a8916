#include "frame/ui/SimulationModel.h"

#include "pattern_window/PatternFile.h"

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

void SimulationModel::setExtensions(const ExtensionSettings &settings)
{
    if (settings == m_extensions)
        return;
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
    // A picture made with the old light or on the old bench no longer shows what the screen shows.
    if (lightChanged || benchMoved)
        outdatePictures();
}

} // namespace ondix
