#include "frame/startup/Startup.h"

#include "frame/Rounding.h"

#include <fstream>
#include <numbers>

namespace ondix {

namespace {

// A text line as a Pascal-style reader returns it: everything up to the line end, a CR before the LF
// of a Windows file not included.
bool readLine(std::istream &in, std::string &line)
{
    line.clear();
    if (in.eof())
        return true; // past the last line: reads as empty, no error
    std::getline(in, line);
    if (in.bad())
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

} // namespace

std::string JoinDirectory(const std::string &directory, const std::string &name)
{
    return directory + kPathSeparator + name;
}

void InitialiseState(SimulationState &state, const StartupLayout &layout)
{
    state.NoiseFilter = 0;
    state.RedPercent = 0;
    state.GreenPercent = 0;
    state.BluePercent = 0;
    state.NormalPatternHeight = layout.patternAreaHeight;
    state.NormalPatternWidth = layout.patternAreaWidth;
    state.dhor = 1.0e-4;
    state.dver = state.dhor;
    state.CircleRadius = 0.5 * state.dhor;
    state.SectionX = 0;
    state.SectionY = 0;
    state.ScreenDistance = 1.0;
    state.ApertureKind = kSlit;
    state.Nhor = 1;
    state.Nver = 1;
    state.Dhor = 5 * state.dhor;
    state.Dver = 5 * state.dver;
    state.WavenumberRed = 2.0 * std::numbers::pi / (800 * 1.0e-9);
    state.WavenumberGreen = 2.0 * std::numbers::pi / (500 * 1.0e-9);
    state.WavenumberBlue = 2.0 * std::numbers::pi / (400 * 1.0e-9);
    state.RedGraphOn = -1;
    state.GreenGraphOn = -1;
    state.BlueGraphOn = -1;
    state.Magnification = 3;
    state.ExposureTime = 3;
    state.PixelsPerMetre = PixelsPerMetreFor(state.Magnification);
    state.MouseMode = -1;
    state.GraphScalePercent = 100;
    state.PatternKind = kPhoto;
    state.AddXGraph = 0;
    state.AddYGraph = 0;
    state.PanelMaxLeft = layout.mainWindowWidth - 50;
    state.PanelMaxTop = layout.mainWindowHeight - 30;
    state.BoldXGraph = 1;
    state.BoldYGraph = 1;
    state.OneFormMode = 1;
    state.PatternCentreX = static_cast<std::int32_t>(Round(layout.patternAreaWidth * 0.5));
    state.PatternCentreY = static_cast<std::int32_t>(Round(layout.patternAreaHeight * 0.5));
}

void ReadDirectoryFile(SimulationState &state, const std::filesystem::path &directoryFile,
                       const std::string &defaultBaseDir)
{
    std::error_code error;
    std::ifstream in(directoryFile, std::ios::binary);
    std::string lines[3];
    bool ok = in.is_open() && !std::filesystem::is_directory(directoryFile, error);
    for (std::string &line : lines)
        ok = ok && readLine(in, line);
    if (ok) {
        state.BaseDir = lines[0];
        state.NormalDir = lines[1];
        state.BigDir = lines[2];
    } else {
        state.BaseDir = defaultBaseDir;
        SetPatternDirectories(state);
    }
}

void SetPatternDirectories(SimulationState &state)
{
    state.NormalDir = JoinDirectory(state.BaseDir, "normal");
    state.BigDir = JoinDirectory(state.BaseDir, "big");
}

J1Tables StartUp(SimulationState &state, const StartupLayout &layout, const std::filesystem::path &workingDirectory,
                 const std::string &defaultBaseDir)
{
    InitialiseState(state, layout);
    J1Tables tables = BuildJ1Tables(workingDirectory / "J1");
    ReadDirectoryFile(state, workingDirectory / "slike", defaultBaseDir);
    SetPatternDirectories(state);
    return tables;
}

} // namespace ondix
