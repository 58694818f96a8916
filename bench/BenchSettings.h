#pragma once

// The settings every engine benchmark starts from: all three lights at 100 %, exposure 10, the start-up
// magnification 3 and 100 µm apertures, arrays with their centres 500 µm apart; and the Bessel tables, made once.

#include "engine/J1.h"
#include "frame/SimulationState.h"
#include "frame/startup/Startup.h"

#include <cstdint>
#include <string>

namespace ondix::benchmarks {

inline const J1Tables &Tables()
{
    static const J1Tables tables = J1TablesInMemory();
    return tables;
}

/// A count × count array of the aperture kind (count 1: one aperture) as a picture of the type.
inline SimulationState Settings(int kind, int count, std::uint8_t type = kPhoto)
{
    SimulationState state;
    InitialiseState(state, StartupLayout {});
    state.RedPercent = state.GreenPercent = state.BluePercent = 100;
    state.ExposureTime = 10;
    state.ApertureKind = kind;
    state.Nhor = state.Nver = count;
    state.dhor = state.dver = 100e-6;
    state.Dhor = 5 * state.dhor;
    state.Dver = 5 * state.dver;
    state.PatternKind = type;
    return state;
}

/// "slit single", "circle 5x5" …: the case's name in a benchmark's label.
inline std::string CaseName(int kind, int count)
{
    const char *name = kind == kSlit ? "slit" : kind == kCircle ? "circle" : "rectangle";
    return std::string(name) + (count == 1 ? " single" : " 5x5");
}

} // namespace ondix::benchmarks
