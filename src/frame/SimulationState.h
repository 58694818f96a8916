#pragma once

#include "frame/Real6.h"

#include <array>
#include <cstdint>
#include <string>

namespace ondix {

/// Aperture kinds as the state holds them (the numbers are those of the pattern files).
enum ApertureKindValue : std::int32_t { kSlit = 0, kCircle = 1, kRectangle = 2 };
/// Picture types: a continuous colour photograph or a grain of coloured dots.
enum PatternKindValue : std::uint8_t { kDot = 0, kPhoto = 1 };

/// Everything the windows, the engine, the graphs and the files share. The application owns exactly one;
/// every field is zero until start-up fills it. Lengths are in metres, held as Real6 values that round on
/// every store; switches are +1 / −1 and toggled by negation.
struct SimulationState {
    // Aperture geometry.
    std::int32_t ApertureKind = 0; ///< 0 slit, 1 circle, 2 rectangle
    std::int32_t Nhor = 0;         ///< apertures in X, 1..5
    std::int32_t Nver = 0;         ///< apertures in Y, 1..5
    Real6 dhor;                    ///< aperture width in X (the circle's diameter), metres
    Real6 dver;                    ///< aperture height in Y, metres
    Real6 Dhor;                    ///< distance of neighbouring aperture centres in X, metres
    Real6 Dver;                    ///< the same in Y, metres
    Real6 CircleRadius;            ///< radius of the circular aperture as the last circle pattern set it, metres

    // Light and picture.
    std::int32_t RedPercent = 0;
    std::int32_t GreenPercent = 0;
    std::int32_t BluePercent = 0;
    std::int32_t Magnification = 0; ///< 1..10
    std::int32_t ExposureTime = 0;  ///< 1..10, in units of the base exposure t0
    std::uint8_t PatternKind = 0;   ///< 1 PHOTO, 0 DOT
    std::int32_t NoiseFilter = 0;   ///< 0 background noise in DOT rectangles and circles, 1 none

    // Scales and physical constants.
    Real6 PixelsPerMetre;  ///< Magnification × 6666 pixels per metre of the observation plane
    Real6 ScreenDistance;  ///< aperture plane to observation plane, metres (1.0)
    Real6 WavenumberRed;   ///< 2π / 800 nm, per metre
    Real6 WavenumberGreen; ///< 2π / 500 nm, per metre
    Real6 WavenumberBlue;  ///< 2π / 400 nm, per metre

    // Pattern area.
    std::int32_t NormalPatternWidth = 0;  ///< pattern area width at normal size, pixels
    std::int32_t NormalPatternHeight = 0; ///< pattern area height at normal size, pixels
    std::int32_t PatternCentreX = 0;      ///< column of the pattern centre
    std::int32_t PatternCentreY = 0;      ///< row of the pattern centre

    // Pointer and section lines.
    std::int32_t MouseMode = 0; ///< −1 live read-out, +1 frozen with section lines
    std::int32_t SectionX = 0;  ///< pixels right of the centre
    std::int32_t SectionY = 0;  ///< pixels below the centre

    // Graph settings.
    std::int32_t GraphKind = 0;         ///< 0 intensity, 1 form factor, 2 grating factor, 4 average RGB
    std::int32_t GraphScalePercent = 0; ///< 100 or 10
    std::int32_t RedGraphOn = 0;
    std::int32_t GreenGraphOn = 0;
    std::int32_t BlueGraphOn = 0;
    std::int32_t AddXGraph = 0;  ///< 0 blank, 1 over the old graph
    std::int32_t AddYGraph = 0;
    std::int32_t BoldXGraph = 0; ///< +1 thin, −1 bold
    std::int32_t BoldYGraph = 0;

    // Aperture-plane window settings.
    std::int32_t OneFormMode = 0; ///< +1 the pattern window opens modally, −1 modelessly
    std::int32_t PanelMaxLeft = 0;
    std::int32_t PanelMaxTop = 0;

    // Directories.
    std::string BaseDir;   ///< sound and help files live here
    std::string NormalDir; ///< offered for normal-size pattern files
    std::string BigDir;    ///< offered for big-size pattern files
};

/// The three lights, in the order in which every routine and the pattern file treat them.
enum class Light : int { Red = 0, Green = 1, Blue = 2 };
inline constexpr std::array<Light, 3> kLights = { Light::Red, Light::Green, Light::Blue };

/// A light's relative intensity field, 0..100 percent (const or not, as the state is).
template <class State> auto &PercentField(State &state, Light light)
{
    switch (light) {
    case Light::Red:
        return state.RedPercent;
    case Light::Green:
        return state.GreenPercent;
    case Light::Blue:
        break;
    }
    return state.BluePercent;
}

/// A light's graph switch field: +1 its curve is drawn in the graphs, −1 it is not.
template <class State> auto &GraphSwitchField(State &state, Light light)
{
    switch (light) {
    case Light::Red:
        return state.RedGraphOn;
    case Light::Green:
        return state.GreenGraphOn;
    case Light::Blue:
        break;
    }
    return state.BlueGraphOn;
}

/// Pixels per metre of the observation plane at a magnification: the invariant every writer of
/// Magnification keeps.
inline double PixelsPerMetreFor(std::int32_t magnification)
{
    return magnification * 6666.0;
}

} // namespace ondix
