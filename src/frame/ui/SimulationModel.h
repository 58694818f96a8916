#pragma once

// The windows' view of the one running simulation. Each window changes the state through this object and
// learns from its signals what another window changed, so that no window reaches into another's controls:
// the aperture-plane window announces new settings, and the pattern window hides the pictures that no
// longer match them; the pattern window applies a pattern file, and the aperture-plane window moves its
// controls to it.

#include "engine/shapes/ApertureShape.h"
#include "frame/Extensions.h"
#include "frame/startup/Simulation.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

namespace ondix {

class SimulationModel : public QObject {
    Q_OBJECT
public:
    explicit SimulationModel(Simulation &simulation, QObject *parent = nullptr);

    Simulation &simulation() { return m_sim; }
    SimulationState &state() { return m_sim.state; }
    const SimulationState &state() const { return m_sim.state; }

    /// An aperture or light setting changed: every picture made for the old settings is out of date.
    void outdatePictures();
    /// The picture type chosen for the next pattern (kDot or kPhoto).
    void setPatternKind(std::uint8_t kind);
    /// Offers the noise-filter choice (a DOT picture of rectangles) or withdraws it.
    void offerNoiseFilter(bool offered);
    /// A light's percentage from its scroll bar: the light's graph curve is drawn exactly when it is on.
    void setLightPercent(Light light, int percent);
    /// A light switched on or off by the colour dialog: its graph switch follows, its menu item stays.
    void markLight(Light light, bool on);
    /// The magnification, with the pixel scale of the pattern plane that follows from it.
    void setMagnification(int magnification);

    /// The chosen light the next pattern is made with (the designed light at start).
    const LightOptions &lightOptions() const { return m_extensions.light; }
    /// Chooses the light: its wavelengths go into the state, where the engine, the graphs and the theory marks
    /// take them, and every picture made with the old light is out of date.
    void setLightOptions(const LightOptions &options);

    /// Stores one value of a pattern file in the state (index 0..12, in the file's order); the windows then
    /// show it.
    void applyPatternRecord(int index, std::uint16_t value);
    /// All thirteen values of a pattern file are in force.
    void finishPatternFile();

    /// What is switched on beyond the designed program; all off at start.
    const ExtensionSettings &extensions() const { return m_extensions; }
    /// Switches the teaching aids; the windows show the pictures with them at once.
    void setTeachingAids(const TeachingAids &aids);
    /// Every extension's settings at once, as a settings file beside a pattern file holds them. A shape that
    /// cannot be used (shapeProblem says why) leaves the designed apertures in force.
    void setExtensions(const ExtensionSettings &settings);

    /// The aperture of any shape the patterns are made of, or none while the designed apertures are.
    const ApertureShape *apertureShape() const { return m_aperture ? &*m_aperture : nullptr; }
    /// Puts a shape in force, or the designed apertures back (shape.on false); every picture made with the old
    /// aperture is out of date. Returns why the shape cannot be used, and then the aperture stays as it was.
    QString setShape(const ShapeSettings &shape);
    /// Why the last shape asked for could not be used; empty when it was.
    const QString &shapeProblem() const { return m_shapeProblem; }

    /// The help file that F1 opens; empty until a text-help command names the one in the base folder.
    const QString &helpFile() const { return m_helpFile; }
    void setHelpFile(const QString &file) { m_helpFile = file; }
    /// The language of the text help in both windows (a code such as "de"); empty for the designed help.
    const QString &helpLanguage() const { return m_helpLanguage; }
    void setHelpLanguage(const QString &code) { m_helpLanguage = code; }

    /// The zoom both windows are shown at, in percent (100: the designed size, until one is chosen).
    int zoomPercent() const { return m_zoomPercent; }
    /// Chooses the zoom of both windows (the caller keeps it within what the windows offer).
    void setZoomPercent(int percent);

signals:
    void picturesOutdated();
    void patternKindChosen(std::uint8_t kind);
    void noiseFilterOffered(bool offered);
    /// A light's graph switch, its menu item included, follows the light.
    void lightSwitched(ondix::Light light, bool on);
    /// A light's graph switch follows the light; its menu item is left as it is.
    void lightMarked(ondix::Light light, bool on);
    void magnificationChanged();
    /// The chosen light changed (setLightOptions).
    void lightOptionsChanged();
    void patternRecordApplied(int index);
    void patternFileApplied();
    void extensionsChanged();
    /// Another aperture of any shape is in force, or the designed apertures are again.
    void apertureShapeChanged();
    /// Another zoom was chosen for both windows.
    void zoomChosen(int percent);

private:
    Simulation &m_sim;
    QString m_helpFile;
    QString m_helpLanguage;
    ExtensionSettings m_extensions;
    std::optional<ApertureShape> m_aperture;
    QString m_shapeProblem;
    int m_zoomPercent = 100;
};

} // namespace ondix
