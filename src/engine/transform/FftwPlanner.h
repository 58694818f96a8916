#pragma once

#include <mutex>

namespace ondix {

/// FFTW's planner is not thread-safe: every plan is made and destroyed under this lock. Executing a plan needs
/// no lock.
std::mutex &FftwPlannerLock();

} // namespace ondix
