#pragma once

#include "engine/J1.h"
#include "engine/RandomSource.h"
#include "frame/SimulationState.h"

namespace ondix {

/// Everything a running simulation owns: the one state record the windows and commands change, the J1
/// tables built at start-up, and the random source of the DOT pictures (seeded 0 when the program starts).
/// The application holds one of these and hands it to every window; the core never keeps one of its own.
struct Simulation {
    SimulationState state;
    J1Tables j1;
    RandomSource random;
};

} // namespace ondix
