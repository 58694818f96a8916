#pragma once

#include "engine/J1.h"
#include "frame/SimulationState.h"

#include <filesystem>
#include <string>

namespace ondix {

/// Sizes that start-up reads off the windows as they were created.
struct StartupLayout {
    int patternAreaWidth = 336;  ///< the pattern window's drawing surface
    int patternAreaHeight = 297;
    int mainWindowWidth = 644;   ///< the aperture-plane window before it is maximised
    int mainWindowHeight = 484;
};

/// The separator between a directory and a file name: the backslash on Windows, '/' elsewhere.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

/// BaseDir when no directory file can be read: "C:\ondix" on Windows; elsewhere the caller passes the
/// program's installed data folder, where the help and the recordings live.
#ifdef _WIN32
inline const std::string kWindowsDefaultBaseDir = "C:\\ondix";
#endif

/// Joins a directory written as the user wrote it and a name, with the platform's separator and nothing
/// normalised: an empty directory gives "\name" ("/name").
std::string JoinDirectory(const std::string &directory, const std::string &name);

/// Gives every field its start-up value (the windows' captions are set by the windows themselves).
void InitialiseState(SimulationState &state, const StartupLayout &layout);

/// Reads the directory file: its first line, whole and unchanged, is BaseDir; the second and third lines
/// go to NormalDir and BigDir (SetPatternDirectories replaces them). If the file cannot be opened or read,
/// BaseDir is defaultBaseDir and the two others lie below it; so also when the name is no plain file (a
/// folder, a pipe, a device) or its first line runs on past the longest path. Never reports an error.
void ReadDirectoryFile(SimulationState &state, const std::filesystem::path &directoryFile,
                       const std::string &defaultBaseDir);

/// NormalDir := BaseDir + "normal", BigDir := BaseDir + "big", with the platform's separator.
void SetPatternDirectories(SimulationState &state);

/// The whole start-up of the state in its order: the start-up values, the J1 tables through the scratch
/// file "J1" in workingDirectory, the directory file "slike" there, and the pattern directories.
/// Gives the tables, or why the scratch file could not be written or read back.
J1TablesResult StartUp(SimulationState &state, const StartupLayout &layout, const std::filesystem::path &workingDirectory,
                 const std::string &defaultBaseDir);

} // namespace ondix
