#include "frame/Rounding.h"
#include "frame/startup/Startup.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ondix {
namespace {

constexpr char kSep = kPathSeparator;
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
    EXPECT_EQ(state.dhor.bytes(), (Real6Bytes{0x73, 0xE2, 0x58, 0x17, 0xB7, 0x51}));
    EXPECT_EQ(state.dver.bytes(), state.dhor.bytes());
    EXPECT_EQ(state.CircleRadius.bytes(), (Real6Bytes{0x72, 0xE2, 0x58, 0x17, 0xB7, 0x51}));
    EXPECT_EQ(state.ScreenDistance.bytes(), (Real6Bytes{0x81, 0, 0, 0, 0, 0}));
    EXPECT_EQ(state.WavenumberRed.bytes(), (Real6Bytes{0x97, 0x98, 0x44, 0x3B, 0xAF, 0x6F}));
    EXPECT_EQ(state.WavenumberGreen.bytes(), (Real6Bytes{0x98, 0x47, 0x9D, 0x62, 0xBF, 0x3F}));
    EXPECT_EQ(state.WavenumberBlue.bytes(), (Real6Bytes{0x98, 0x98, 0x44, 0x3B, 0xAF, 0x6F}));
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
    EXPECT_EQ(state.NormalPatternWidth, 336);
    EXPECT_EQ(state.NormalPatternHeight, 297);
    EXPECT_EQ(state.PatternCentreX, 168);
    EXPECT_EQ(state.PatternCentreY, 148); // 148.5 rounds to the even neighbour
    EXPECT_EQ(state.PanelMaxLeft, 594);
    EXPECT_EQ(state.PanelMaxTop, 454);
}

class DirectoryFile : public ::testing::Test {
protected:
    test::TempDir dir;
    SimulationState state;
    const std::string fallback = "fallback";

    void writeSlike(const std::string &content) { std::ofstream(dir / "slike", std::ios::binary) << content; }
    void startUp() { StartUp(state, StartupLayout{}, dir.path(), fallback); }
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
    const std::string base = kSep == '\\' ? "D:\\sim" : "/srv/sim dir ";
    writeSlike(base + "\r\nE:\\a\r\nF:\\b\r\n");
    startUp();
    EXPECT_EQ(state.BaseDir, base);
    EXPECT_EQ(state.NormalDir, base + kSep + "normal");
    EXPECT_EQ(state.BigDir, base + kSep + "big");
}

TEST_F(DirectoryFile, OneLineIsLikeThreeLines)
{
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
    EXPECT_EQ(state.NormalDir, std::string(1, kSep) + "normal");
    EXPECT_EQ(state.BigDir, std::string(1, kSep) + "big");
}

TEST_F(DirectoryFile, UnreadableDirectoryFileIsSilent)
{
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
    EXPECT_THROW(startUp(), ScratchFileError);
}

} // namespace
} // namespace ondix
