#include "frame/startup/Startup.h"

#include "frame/Rounding.h"
#include "frame/SafeFile.h"

#include <array>
#include <numbers>
#include <optional>
#include <string_view>

namespace ondix {

namespace {

// The longest base folder a directory file may name: the system's limit on a path. A first line that does
// not end by then is no folder name (a device such as /dev/zero behind the name never ends at all).
constexpr std::size_t kLongestLine = 4096;

// The first three lines as a Pascal-style reader returns them: everything up to the line end, a CR before
// the LF of a Windows file not included; a line past the end of the file reads as empty.
std::optional<std::array<std::string, 3>> firstLines(const std::filesystem::path &directoryFile)
{
    const FileReadResult read = ReadPlainFile(directoryFile, 3 * (kLongestLine + 2));
    if (!read.ok)
        return std::nullopt;
    std::array<std::string, 3> lines;
    std::string_view rest = read.bytes;
    for (std::string &line : lines) {
        const std::size_t end = rest.find('\n');
        line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }
    const bool firstLineEnds = read.bytes.find('\n') <= kLongestLine || read.bytes.size() <= kLongestLine;
    if (!firstLineEnds)
        return std::nullopt;
    return lines;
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
    if (const auto lines = firstLines(directoryFile)) {
        state.BaseDir = (*lines)[0];
        state.NormalDir = (*lines)[1];
        state.BigDir = (*lines)[2];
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

J1TablesResult StartUp(SimulationState &state, const StartupLayout &layout, const std::filesystem::path &workingDirectory,
                 const std::string &defaultBaseDir)
{
    InitialiseState(state, layout);
    J1TablesResult tables = BuildJ1Tables(workingDirectory / "J1");
    ReadDirectoryFile(state, workingDirectory / "slike", defaultBaseDir);
    SetPatternDirectories(state);
    return tables;
}

} // namespace ondix
