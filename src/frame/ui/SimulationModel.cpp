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
    m_extensions = settings;
    emit extensionsChanged();
}

} // namespace ondix
