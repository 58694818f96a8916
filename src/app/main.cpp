// Start-up of the simulator: fills the state, builds the J1 tables through the scratch file and reads
// the directory file, then reports what it found. The windows are built on top of this.
#include "frame/Startup.h"

#include <filesystem>
#include <iostream>

int main()
{
    ondix::SimulationState state;
    try {
        ondix::StartUp(state, ondix::StartupLayout{}, std::filesystem::current_path(), ONDIX_DATA_DIR);
    } catch (const ondix::ScratchFileError &error) {
        std::cerr << "Ondix cannot start: " << error.what() << '\n';
        return 1;
    }
    std::cout << "Ondix 0.99 started: base directory " << state.BaseDir << ", pattern centre (" << state.PatternCentreX
              << ", " << state.PatternCentreY << ")\n";
    return 0;
}
