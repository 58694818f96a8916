/*
 * Checks how a SimulationState is brought up. A default-constructed state is zeroed,
 * InitialiseState fills in the start-up values, and StartUp does two things in a given folder: it
 * takes the base folder from the first line of a file named slike, falling back to a given base,
 * then writes a scratch file named J1 and reports a failure with that file's path. The helper
 * path() builds expected folder names with the platform separator. Special files standing in for
 * slike or J1 are tried in a forked child that is watched for time and memory, so a read that
 * hangs or keeps growing fails the case instead of stalling the run.
 */
#include "frame/Rounding.h"
#include "frame/startup/Startup.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ondix {
namespace {

constexpr char kSep = kPathSeparator;
// Joins the parts with kSep and puts no separator before the first part, so path({"base",
// "normal"}) gives "base/normal" where kSep is a slash.
std::string path(std::initializer_list<std::string> parts)
{
    std::string joined;
    for (const std::string &part : parts)
        joined += (joined.empty() && &part == parts.begin() ? "" : std::string(1, kSep)) + part;
    return joined;
}

TEST(Startup, FreshStateIsAllZero)
{
    const SimulationState state;
    EXPECT_EQ(state.Magnification, 0);
    EXPECT_EQ(static_cast<double>(state.dhor), 0.0);
    EXPECT_EQ(state.PatternKind, 0);
    EXPECT_TRUE(state.BaseDir.empty());
}

TEST(Startup, InitialiseStateGivesTheStartUpValues)
{
    SimulationState state;
    InitialiseState(state, StartupLayout{});
    EXPECT_EQ(state.RedPercent + state.GreenPercent + state.BluePercent, 0);
    // Real fields are compared as their six stored bytes, which pins the exact stored value rather
    // than a rounded double.
    EXPECT_EQ(state.dhor.bytes(), (Real6Bytes{0x73, 0xE2, 0x58, 0x17, 0xB7, 0x51}));
    EXPECT_EQ(state.dver.bytes(), state.dhor.bytes());
    EXPECT_EQ(state.CircleRadius.bytes(), (Real6Bytes{0x72, 0xE2, 0x58, 0x17, 0xB7, 0x51}));
    EXPECT_EQ(state.ScreenDistance.bytes(), (Real6Bytes{0x81, 0, 0, 0, 0, 0}));
    EXPECT_EQ(state.WavenumberRed.bytes(), (Real6Bytes{0x97, 0x98, 0x44, 0x3B, 0xAF, 0x6F}));
    EXPECT_EQ(state.WavenumberGreen.bytes(), (Real6Bytes{0x98, 0x47, 0x9D, 0x62, 0xBF, 0x3F}));
    EXPECT_EQ(state.WavenumberBlue.bytes(), (Real6Bytes{0x98, 0x98, 0x44, 0x3B, 0xAF, 0x6F}));
    // Dhor is scaled by a million and rounded, so 500 means a stored value of about 0.0005.
    EXPECT_EQ(Round(state.Dhor * 1000000), 500);
    EXPECT_EQ(static_cast<double>(state.PixelsPerMetre), 19998.0);
    EXPECT_EQ(state.ApertureKind, kSlit);
    EXPECT_EQ(state.Nhor, 1);
    EXPECT_EQ(state.Nver, 1);
    EXPECT_EQ(state.Magnification, 3);
    EXPECT_EQ(state.ExposureTime, 3);
    EXPECT_EQ(state.PatternKind, kPhoto);
    EXPECT_EQ(state.MouseMode, -1);
    EXPECT_EQ(state.GraphScalePercent, 100);
    EXPECT_EQ(state.RedGraphOn, -1);
    EXPECT_EQ(state.BoldXGraph, 1);
    EXPECT_EQ(state.OneFormMode, 1);
    // The centre below is half of each size: 336 / 2 = 168 exactly, and 297 / 2 = 148.5.
    EXPECT_EQ(state.NormalPatternWidth, 336);
    EXPECT_EQ(state.NormalPatternHeight, 297);
    EXPECT_EQ(state.PatternCentreX, 168);
    EXPECT_EQ(state.PatternCentreY, 148); // 148.5 rounds to the even neighbour
    EXPECT_EQ(state.PanelMaxLeft, 594);
    EXPECT_EQ(state.PanelMaxTop, 454);
}

// Each case gets a fresh temporary folder and state. startUp() runs StartUp with that folder as
// the home of slike and J1, and with "fallback" as the base used when slike gives none.
class DirectoryFile : public ::testing::Test {
protected:
    test::TempDir dir;
    SimulationState state;
    const std::string fallback = "fallback";

    // Binary mode writes "\r\n" unchanged, so the reader really sees both bytes of a CRLF line
    // end.
    void writeSlike(const std::string &content) { std::ofstream(dir / "slike", std::ios::binary) << content; }
    J1TablesResult startUp() { return StartUp(state, StartupLayout{}, dir.path(), fallback); }
};

TEST_F(DirectoryFile, MissingFileFallsBackToTheDefaultBase)
{
    startUp();
    EXPECT_EQ(state.BaseDir, fallback);
    EXPECT_EQ(state.NormalDir, path({fallback, "normal"}));
    EXPECT_EQ(state.BigDir, path({fallback, "big"}));
}

TEST_F(DirectoryFile, OnlyTheFirstLineCounts)
{
    // Off backslash platforms the base has an inner and a trailing space, and both must survive.
    // Only the line end is removed, not surrounding blanks.
    const std::string base = kSep == '\\' ? "D:\\sim" : "/srv/sim dir ";
    writeSlike(base + "\r\nE:\\a\r\nF:\\b\r\n");
    startUp();
    EXPECT_EQ(state.BaseDir, base);
    EXPECT_EQ(state.NormalDir, base + kSep + "normal");
    EXPECT_EQ(state.BigDir, base + kSep + "big");
}

TEST_F(DirectoryFile, OneLineIsLikeThreeLines)
{
    // No line end at all: the whole content is the first line.
    writeSlike("/opt/ondix");
    startUp();
    EXPECT_EQ(state.BaseDir, "/opt/ondix");
    EXPECT_EQ(state.NormalDir, std::string("/opt/ondix") + kSep + "normal");
}

TEST_F(DirectoryFile, EmptyFirstLineGivesAnEmptyBase)
{
    writeSlike("\nsecond\n");
    startUp();
    EXPECT_EQ(state.BaseDir, "");
    // An empty base still gets the separator before each subfolder name, as path() builds it.
    EXPECT_EQ(state.NormalDir, std::string(1, kSep) + "normal");
    EXPECT_EQ(state.BigDir, std::string(1, kSep) + "big");
}

TEST_F(DirectoryFile, UnreadableDirectoryFileIsSilent)
{
    // A folder named slike cannot be read as a file, and StartUp falls back to the given base
    // without reporting anything.
    std::filesystem::create_directory(dir / "slike");
    startUp();
    EXPECT_EQ(state.BaseDir, fallback);
}

TEST_F(DirectoryFile, StartUpWritesTheScratchFileBesideIt)
{
    startUp();
    EXPECT_EQ(std::filesystem::file_size(dir / "J1"), 564u);
}

TEST_F(DirectoryFile, ReadOnlyWorkingFolderStopsStartUpWithTheFileNamed)
{
    std::filesystem::create_directory(dir / "J1"); // a folder where the scratch file should go
    const J1TablesResult started = startUp();
    EXPECT_FALSE(started.ok());
    // The failure result carries the full path of the scratch file that could not be written.
    EXPECT_EQ(started.file, dir / "J1");
}

// How a start-up run in a child process ended: its exit code, or why the watchdog stopped it.
struct StartUpRun {
    int exitCode = -1;
    std::string stopped; ///< "hangs" or "grows without bound" when the watchdog killed it
};

// Reads the second field of /proc/<pid>/statm, the resident page count, and converts it via the
// page size in kilobytes. For example, 131072 pages of 4096 bytes give 131072 × 4 / 1024 = 512. If
// the file cannot be read, resident stays 0 and the memory limit never triggers.
long residentMegabytes(pid_t child)
{
    std::ifstream statm("/proc/" + std::to_string(child) + "/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

// Runs start-up in a child process, which exits 0 when it started, 1 on a scratch file error. A child that
// takes longer than 20 seconds or more than 512 MB is killed: start-up never waits or grows like that.
StartUpRun startUpInChild(const std::filesystem::path &folder, SimulationState &state)
{
    // The fork gives the child its own copy of the state, so what StartUp writes there is not seen
    // by the caller; only the exit code comes back.
    const pid_t child = fork();
    if (child == 0) {
        if (!StartUp(state, StartupLayout{}, folder, "fallback").ok())
            _exit(1);
        // Exit code 3 marks a start-up that succeeded but took a base other than the fallback;
        // none of the cases expects it.
        _exit(state.BaseDir == "fallback" ? 0 : 3);
    }
    StartUpRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        int status = 0;
        // WNOHANG polls without blocking, so the loop can also check time and memory. A child
        // ended by a signal reports -1.
        if (waitpid(child, &status, WNOHANG) == child) {
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return run;
        }
        // The deadline is checked first, so a child that is both late and too large is reported as
        // "hangs".
        if (std::chrono::steady_clock::now() > deadline)
            run.stopped = "hangs";
        else if (residentMegabytes(child) > 512)
            run.stopped = "grows without bound";
        if (!run.stopped.empty()) {
            kill(child, SIGKILL);
            // Waiting after SIGKILL reaps the child so that no zombie is left behind.
            waitpid(child, nullptr, 0);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(StartUpFiles, SpecialFilesNeitherHangNorGrow)
{
    enum class Kind { Pipe, Folder, EndlessDevice };
    const struct {
        const char *name;
        const char *file;
        Kind kind;
        int exitCode; ///< 0: started with the default folders; 1: stopped with the scratch file named
    } cases[] = {
        {"slike is a pipe", "slike", Kind::Pipe, 0},
        {"slike is a folder", "slike", Kind::Folder, 0},
        {"slike links to /dev/zero", "slike", Kind::EndlessDevice, 0},
        {"J1 is a pipe", "J1", Kind::Pipe, 1},
        {"J1 is a folder", "J1", Kind::Folder, 1},
        {"J1 links to /dev/zero", "J1", Kind::EndlessDevice, 0}, // the link is replaced by the scratch file
    };
    // Each case gets its own temporary folder, so a pipe, folder or link from one case never meets
    // the next.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        test::TempDir dir;
        const auto file = dir / testCase.file;
        switch (testCase.kind) {
        case Kind::Pipe: ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); break;
        case Kind::Folder: std::filesystem::create_directory(file); break;
        // A link to /dev/zero gives a file that never ends when read.
        case Kind::EndlessDevice: std::filesystem::create_symlink("/dev/zero", file); break;
        }
        SimulationState state;
        const StartUpRun run = startUpInChild(dir.path(), state);
        EXPECT_EQ(run.stopped, "");
        EXPECT_EQ(run.exitCode, testCase.exitCode);
        // Writing J1 over a link must replace the link itself; this confirms that /dev/zero is
        // still a character device after every case.
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/zero"));
    }
}

TEST(StartUpFiles, AFirstLineLongerThanAnyPathFallsBack)
{
    test::TempDir dir;
    // The line does end, so the read terminates; only its length of 100000 characters makes
    // StartUp fall back.
    std::ofstream(dir / "slike") << std::string(100000, 'x') << "\n";
    SimulationState state;
    StartUp(state, StartupLayout{}, dir.path(), "fallback");
    EXPECT_EQ(state.BaseDir, "fallback");
}

} // namespace
} // namespace ondix
