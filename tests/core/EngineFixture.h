#pragma once

#include "engine/J1.h"
#include "engine/PatternRaster.h"
#include "engine/Patterns.h"
#include "engine/RandomSource.h"
#include "engine/TheoryMarks.h"
#include "frame/startup/Startup.h"

namespace ondix::test {

inline constexpr int kNormalWidth = 336;
inline constexpr int kNormalHeight = 297;
inline constexpr int kBigWidth = 470;
inline constexpr int kBigHeight = 416;

/// The state as the program starts, with the light and picture settings a test names.
inline SimulationState StartState(int red, int green, int blue, int exposure = 3, int magnification = 3)
{
    SimulationState state;
    InitialiseState(state, StartupLayout {});
    state.RedPercent = red;
    state.GreenPercent = green;
    state.BluePercent = blue;
    state.ExposureTime = exposure;
    state.Magnification = magnification;
    state.PixelsPerMetre = PixelsPerMetreFor(magnification);
    return state;
}

/// Sets the aperture sizes in micrometres: width, height, centre distances as multiples of the sizes.
inline void SetApertures(SimulationState &state, int kind, int nhor, int nver, int widthMicrons, int heightMicrons,
    int distanceFactorX = 5, int distanceFactorY = 5)
{
    state.ApertureKind = kind;
    state.Nhor = nhor;
    state.Nver = nver;
    state.dhor = widthMicrons * 1e-6;
    state.dver = heightMicrons * 1e-6;
    state.Dhor = distanceFactorX * state.dhor;
    state.Dver = distanceFactorY * state.dver;
}

inline const J1Tables &Tables()
{
    static const J1Tables tables = J1TablesInMemory();
    return tables;
}

/// The picture the state's aperture routine makes on a black raster of the given size, with the random
/// sequence from its start.
inline PatternRaster Render(SimulationState &state, int width = kNormalWidth, int height = kNormalHeight)
{
    PatternRaster raster(width, height);
    RandomSource random;
    MakePattern(state, raster, random, Tables());
    return raster;
}

/// A theory mark of a light at a distance from the centre in pixels, as the overlays draw it.
inline TheoryMark Mark(Light light, MarkFeature feature, int order, MarkAxis axis, double pixels)
{
    return { light, 0.0, feature, order, axis, pixels, 0.0 };
}

} // namespace ondix::test
