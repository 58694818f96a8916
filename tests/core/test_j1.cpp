/*
 * Tests the first-order Bessel function J1 as the engine computes it. Up to 7 it uses a series;
 * above 7 it interpolates in tables that BuildJ1Tables writes to a scratch file and reads back.
 * The tests check the series and the table values against std::cyl_bessel_j. They also check how
 * BuildJ1Tables handles an existing file, a symlink, a missing folder, a full disk and concurrent
 * builds, and how ReadJ1Tables refuses malformed fields.
 */
#include "engine/J1.h"
#include "FullDisk.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace ondix {
namespace {

// Each test gets a fresh temporary directory and its own freshly built tables.
class J1Test : public ::testing::Test {
protected:
    test::TempDir dir;
    // This must stay declared after dir, because members initialise in declaration order and the
    // build writes into dir.
    J1Tables tables = BuildJ1Tables(dir / "J1").tables;
};

TEST(J1Series, MaximumFirstZeroAndUpperEnd)
{
    // These points are near J1's first maximum, near its first zero, and at 7, the last point the
    // series handles.
    EXPECT_NEAR(J1Series(1.8412), 0.58187, 5e-6);
    EXPECT_NEAR(J1Series(3.8317), 0.0, 1e-5);
    EXPECT_NEAR(J1Series(7.0), -0.0046829, 5e-8);
}

TEST_F(J1Test, ScratchFileHoldsExactlyTheTableText)
{
    std::ifstream in(dir / "J1", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 564 bytes with no separators hold 94 six-character fields, the first being "-0.005",
    // "0.0252" and "0.0543".
    ASSERT_EQ(content.size(), 564u);
    EXPECT_EQ(content.substr(0, 18), "-0.0050.02520.0543");
    EXPECT_EQ(content.substr(558), "0.0335");
    EXPECT_EQ(content.find('\n'), std::string::npos);
    // The written file must match J1TableText exactly, so any change to that text changes every
    // size and offset checked here.
    EXPECT_EQ(content, J1TableText());
}

TEST_F(J1Test, InMemoryTablesEqualTheTablesReadBackFromDisk)
{
    const J1Tables inMemory = J1TablesInMemory();
    EXPECT_EQ(inMemory.value, tables.value);
    EXPECT_EQ(inMemory.slope, tables.slope);
}

TEST_F(J1Test, ScratchFileIsReplacedNotAppended)
{
    std::ofstream(dir / "J1") << "garbage that was there before, longer than nothing";
    EXPECT_TRUE(BuildJ1Tables(dir / "J1").ok());
    // If the old content were appended to, the size would exceed 564.
    EXPECT_EQ(std::filesystem::file_size(dir / "J1"), 564u);
}

TEST_F(J1Test, TablesHoldTheReadBackValuesAndSlopes)
{
    // Entry 70 is the table's first value and entry 163 its last; together with the jump just
    // above 7, this suggests entry i belongs to x = i / 10.
    EXPECT_NEAR(tables.valueAt(70), -0.005, 1e-12);
    EXPECT_NEAR(tables.valueAt(163), 0.0335, 1e-12);
    // A slope is the difference of entries 154 and 155 over the 0.1 spacing: (0.1672 − 0.1784) ×
    // 10 = −0.112.
    EXPECT_NEAR(tables.slopeAt(154), (0.1672 - 0.1784) * 10, 1e-11);
}

TEST_F(J1Test, ValueSwitchesFromSeriesToTableAboveSeven)
{
    EXPECT_EQ(J1Value(tables, 7.0), J1Series(7.0));
    // Just above 7 the table starts from its entry −0.005: a jump of about 0.0003.
    EXPECT_NEAR(J1Value(tables, 7.0 + 1e-9), -0.005, 1e-8);
    EXPECT_NEAR(J1Value(tables, 7.0 + 1e-9) - J1Value(tables, 7.0), -0.0003, 0.00002);
}

TEST_F(J1Test, ValueInterpolatesInTheTable)
{
    // 15.45 lies halfway between entries 154 and 155, so it gives (0.1784 + 0.1672) / 2 = 0.1728.
    EXPECT_NEAR(J1Value(tables, 15.45), 0.1728, 1e-9);
    EXPECT_NEAR(J1Value(tables, 16.1), 0.0720, 1e-9);
}

TEST_F(J1Test, ValueOutsideTheTablesStaysInsideThem)
{
    // Callers never ask for these; a damaged input must still not read outside the tables.
    EXPECT_TRUE(std::isfinite(J1Value(tables, 1.0e6)));
    // For NaN input, only a NaN or finite result is required; the test does not insist on any
    // particular value.
    EXPECT_TRUE(std::isnan(J1Value(tables, std::nan(""))) || std::isfinite(J1Value(tables, std::nan(""))));
}

TEST_F(J1Test, AgreesWithTheStandardLibrary)
{
    // Because x accumulates steps of 0.01, the last sample may fall just short of 16.1.
    for (double x = 0.01; x <= 16.1; x += 0.01) {
        const double expected = std::cyl_bessel_j(1.0, x);
        // The fourteen-term series agrees to rounding up to 6; towards 7 its first omitted term
        // (about 5e-8 at 7) shows. The table holds four (three) decimals above 7.
        const double tolerance = x <= 6.0 ? 1e-9 : x <= 7.0 ? 1e-7 : 6e-4;
        EXPECT_NEAR(J1Value(tables, x), expected, tolerance) << "x = " << x;
    }
}

TEST(J1Tables, UnwritableScratchFileNamesTheFileAndReason)
{
    test::TempDir dir;
    const auto missingFolder = dir / "no-such-folder" / "J1";
    const J1TablesResult built = BuildJ1Tables(missingFolder);
    ASSERT_FALSE(built.ok()) << "expected a scratch file error";
    EXPECT_EQ(built.file, missingFolder);
    EXPECT_NE(built.error.find("No such file"), std::string::npos) << built.error;
}

TEST(J1Tables, ProgramsStartedTogetherInOneFolderAllStart)
{
    // Each start writes the scratch file beside its place and renames it there, so no start reads another
    // one's half-written file.
    test::TempDir dir;
    std::vector<std::thread> starts;
    // The counter is atomic because eight threads may increment it at once.
    std::atomic<int> failures = 0;
    for (int start = 0; start < 8; ++start)
        starts.emplace_back([&] {
            for (int again = 0; again < 25; ++again) {
                if (!BuildJ1Tables(dir / "J1").ok())
                    ++failures;
            }
        });
    for (std::thread &start : starts)
        start.join();
    EXPECT_EQ(failures, 0);
    // Exactly one directory entry must remain, so no temporary file from a start may be left
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

TEST(J1Tables, ALinkNamedJ1IsReplacedNotWrittenThrough)
{
    test::TempDir dir;
    std::ofstream(dir / "precious") << "someone's file";
    std::filesystem::create_symlink(dir / "precious", dir / "J1");
    EXPECT_TRUE(BuildJ1Tables(dir / "J1").ok());
    // The link itself is replaced by a regular file, and its target keeps its text.
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "J1"));
    EXPECT_EQ(std::filesystem::file_size(dir / "J1"), 564u);
    std::ifstream in(dir / "precious");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "someone's file");
}

TEST(J1Tables, AFullDiskKeepsTheOldScratchFileAndSaysWhy)
{
    test::TempDir dir;
    const test::FullDisk disk(dir / "disk");
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    std::ofstream(disk.folder() / "J1") << "old";
    disk.fill();
    const J1TablesResult built = BuildJ1Tables(disk.folder() / "J1");
    ASSERT_FALSE(built.ok()) << "expected a scratch file error";
    EXPECT_NE(built.error.find("No space left on device"), std::string::npos) << built.error;
    std::ifstream in(disk.folder() / "J1");
    // A failed build must leave the previous file untouched.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "old");
}

TEST(J1Tables, DamagedScratchFileIsRefusedWithTheField)
{
    // Each case replaces only the first six-character field and keeps the rest of the valid text.
    const struct {
        std::string text;
        const char *field;
    } cases[] = {
        {"-0,005" + J1TableText().substr(6), "-0,005"},    // a decimal comma
        {"inf   " + J1TableText().substr(6), "inf   "},    // no digits
        {"0.1e-3" + J1TableText().substr(6), "0.1e-3"},    // an exponent
        {"--0.05" + J1TableText().substr(6), "--0.05"},    // two signs
    };
    test::TempDir dir;
    for (const auto &testCase : cases) {
        std::ofstream(dir / "J1", std::ios::binary) << testCase.text;
        const J1TablesResult read = ReadJ1Tables(dir / "J1");
        EXPECT_FALSE(read.ok()) << "accepted " << testCase.field;
        // The error message must quote the offending field.
        EXPECT_NE(read.error.find(testCase.field), std::string::npos) << read.error;
    }
}

} // namespace
} // namespace ondix
