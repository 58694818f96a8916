/*
 * Tests that the pattern file code turns a SimulationState into 28 bytes of 16-bit little-endian
 * records, decodes bytes back into records and applies them one at a time to a state, and derives
 * pattern and picture names from a chosen name. ReadPatternFile only checks a file and returns its
 * records; the caller then applies each record by its index with ApplyPatternRecord.
 * WritePatternFile is checked against folders, pipes, links, read-only places and a full disk, and
 * must leave any old file as it was whenever it fails. The helpers build a fresh start-up state
 * and write or read raw bytes, so each case starts from known input.
 */
#include "FullDisk.h"
#include "TempDir.h"
#include "frame/Rounding.h"
#include "frame/startup/Startup.h"
#include "pattern_window/PatternFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace ondix {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a new state on each call, so a test that changes it cannot affect other tests.
SimulationState startUpState()
{
    SimulationState state;
    InitialiseState(state, StartupLayout {});
    return state;
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector.
Bytes readAll(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates or truncates the file, so it can plant old contents or a malformed pattern before a read
// or save.
void writeAll(const std::filesystem::path &file, const Bytes &bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The start-up state: magnification 3, time 3, no light, 100 µm slits 500 µm apart, one of them, PHOTO, end mark.
const Bytes kStartUpFile = { 0x03, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0x64, 0x00, 0xF4,
    0x01, 0xF4, 0x01, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0xE7, 0x03 };

TEST(PatternFile, StartUpStateGivesTheKnown28Bytes)
{
    const auto bytes = EncodePatternFile(startUpState());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), kStartUpFile);
}

// Nhor 65536 + 7 keeps only its low 16 bits, giving 7 and 0; ApertureKind -1 is stored in two's
// complement as 0xFF 0xFF. dhor is held in metres and saved as rounded micrometres, so it lands in
// record 5, at byte 10.
TEST(PatternFile, RecordsKeepTheLow16BitsAndTheLowByteOfThePictureType)
{
    SimulationState state = startUpState();
    state.Nhor = 65536 + 7;
    state.ApertureKind = -1;
    state.dhor = 0.0001149999; // 114.9999 µm rounds to 115
    const auto bytes = EncodePatternFile(state);
    EXPECT_EQ(bytes[18], 7);
    EXPECT_EQ(bytes[19], 0);
    EXPECT_EQ(bytes[22], 0xFF);
    EXPECT_EQ(bytes[23], 0xFF);
    EXPECT_EQ(bytes[10], 115);

    // 26 zero-based bytes decode to 13 records; bytes 24 and 25 (0x02, 0x01) make record 12 equal
    // to 0x0102.
    const auto records = DecodePatternRecords(std::vector<std::uint8_t> {
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x01 });
    ASSERT_EQ(records.size(), 13u);
    SimulationState loaded;
    // Applies a single record to a default state, so PatternKind can only come from this record.
    ApplyPatternRecord(loaded, 12, records[12]);
    EXPECT_EQ(loaded.PatternKind, 2); // only the low byte of 0x0102 is the picture type
}

TEST(PatternFile, SavedStartUpStateReadsBackIntoAnEmptyState)
{
    test::TempDir dir;
    const SimulationState saved = startUpState();
    ASSERT_EQ(WritePatternFile(dir / "LU2.BPE", saved), PatternWriteStatus::Written);
    EXPECT_EQ(readAll(dir / "LU2.BPE"), kStartUpFile);

    const PatternFileRead read = ReadPatternFile(dir / "LU2.BPE");
    ASSERT_TRUE(read.opened);
    ASSERT_EQ(read.records.size(), 13u);
    SimulationState loaded;
    // Records are applied in index order, as a caller would apply them after a read.
    for (int i = 0; i < 13; ++i)
        ApplyPatternRecord(loaded, i, read.records[static_cast<std::size_t>(i)]);
    EXPECT_EQ(loaded.Magnification, 3);
    // The magnification record sets PixelsPerMetre too: 3 × 6666 = 19998, the same factor as the
    // 12 × 6666 checked further down.
    EXPECT_EQ(static_cast<double>(loaded.PixelsPerMetre), 19998.0);
    EXPECT_EQ(loaded.ExposureTime, 3);
    EXPECT_EQ(loaded.RedPercent, 0);
    // A colour at 0 percent leaves its graph off (-1); one that is on turns it on (1).
    EXPECT_EQ(loaded.RedGraphOn, -1);
    EXPECT_EQ(loaded.dhor.bytes(), saved.dhor.bytes()); // 100 / 1 000 000 is the same Real6 as 1.0e-4
    EXPECT_EQ(loaded.dver.bytes(), saved.dver.bytes());
    // Round is needed because the Real6 value times 1 000 000 need not come out exactly 500.
    EXPECT_EQ(Round(loaded.Dhor * 1000000), 500);
    EXPECT_EQ(Round(loaded.Dver * 1000000), 500);
    EXPECT_EQ(loaded.Nhor, 1);
    EXPECT_EQ(loaded.Nver, 1);
    EXPECT_EQ(loaded.ApertureKind, kSlit);
    EXPECT_EQ(loaded.PatternKind, kPhoto);
}

// ApplyPatternRecord takes each value as it is, with no range check. Here 115 µm lies off the 20
// µm grid and Nhor is 65535; only ReadPatternFile refuses values out of range.
TEST(PatternFile, ValuesAreTakenAsStored)
{
    SimulationState state = startUpState();
    ApplyPatternRecord(state, 2, 40); // a colour that is on turns its graph on
    ApplyPatternRecord(state, 5, 115); // off the 20 µm grid
    ApplyPatternRecord(state, 9, 65535);
    ApplyPatternRecord(state, 0, 12);
    EXPECT_EQ(state.RedPercent, 40);
    EXPECT_EQ(state.RedGraphOn, 1);
    EXPECT_EQ(Round(state.dhor * 1000000), 115);
    EXPECT_EQ(state.Nhor, 65535);
    EXPECT_EQ(static_cast<double>(state.PixelsPerMetre), 12 * 6666.0);
}

// The start-up file with one record changed.
Bytes startUpWith(int index, int value)
{
    // Record i sits at bytes 2i and 2i + 1, low byte first; for example, index 12 with value
    // 0x0101 sets both bytes to 1.
    Bytes bytes = kStartUpFile;
    bytes[static_cast<std::size_t>(2 * index)] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[static_cast<std::size_t>(2 * index + 1)] = static_cast<std::uint8_t>(value >> 8);
    return bytes;
}

Bytes recordsOf(std::initializer_list<int> values)
{
    // Each value becomes two bytes, low first, so 14 values make a full 28-byte file with its end
    // mark.
    Bytes bytes;
    for (const int value : values)
        bytes.insert(bytes.end(), { static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8) });
    return bytes;
}

Bytes textOf(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}

// A sound file has 26 bytes (no end mark) or 28 bytes with the end mark the start-up file uses,
// and every record lies in its range. Any other length is refused for its size before its content
// is looked at. Text files of an allowed length are refused on their content: the 26-byte one on
// its magnification, the 28-byte one on its end mark.
TEST(PatternFile, OnlyWhatTheProgramCouldHaveWrittenIsRead)
{
    struct Case {
        const char *name;
        Bytes bytes;
        const char *problem; // a word of the reason; nullptr for a sound file
    };
    // 29 bytes, one past the largest allowed size.
    Bytes longer = kStartUpFile;
    longer.push_back(0);
    const Case cases[] = {
        { "the start-up file", kStartUpFile, nullptr },
        { "no end mark", Bytes(kStartUpFile.begin(), kStartUpFile.begin() + 26), nullptr },
        { "dhor off the 20 um grid", startUpWith(5, 115), nullptr },
        { "every lowest value", recordsOf({ 1, 1, 0, 0, 0, 20, 20, 40, 40, 1, 1, 0, 0, 999 }), nullptr },
        { "every highest value", recordsOf({ 10, 10, 100, 100, 100, 160, 160, 800, 800, 5, 5, 2, 1, 999 }), nullptr },
        { "empty", {}, "holds 0 bytes" },
        { "three bytes", { 3, 0, 3 }, "holds 3 bytes" },
        { "half an end mark", Bytes(kStartUpFile.begin(), kStartUpFile.begin() + 27), "holds 27 bytes" },
        { "a byte more", longer, "holds more than 28 bytes" },
        { "a text of 27 bytes", textOf("slit 100 um, 3 x 3, red 50\n"), "holds 27 bytes" },
        { "a text of 26 bytes", textOf("magnification 3, red 100 \n"), "magnification" },
        { "a text of 28 bytes", textOf("# pattern of a 3-slit grate\n"), "end mark" },
        { "another end mark", startUpWith(13, 998), "end mark" },
        { "magnification 0", startUpWith(0, 0), "magnification is 0" },
        { "magnification 11", startUpWith(0, 11), "magnification is 11" },
        { "exposure 0", startUpWith(1, 0), "exposure time" },
        { "blue 101 %", startUpWith(4, 101), "blue percentage" },
        { "dhor 19 um", startUpWith(5, 19), "dhor" },
        { "dver 161 um", startUpWith(6, 161), "dver" },
        { "Dhor 39 um", startUpWith(7, 39), "Dhor" },
        { "Dver 801 um", startUpWith(8, 801), "Dver" },
        { "Nhor 0", startUpWith(9, 0), "Nhor" },
        { "Nver 6", startUpWith(10, 6), "Nver" },
        { "aperture kind 3", startUpWith(11, 3), "aperture kind" },
        { "a picture type with a high byte", startUpWith(12, 0x0101), "picture type" },
    };
    test::TempDir dir;
    // Every case is written to the same path in turn, so each read sees only that case's bytes.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(dir / "p.BPE", c.bytes);
        const PatternFileRead read = ReadPatternFile(dir / "p.BPE");
        EXPECT_TRUE(read.opened);
        if (!c.problem) {
            EXPECT_TRUE(read.sound()) << read.error;
            ASSERT_EQ(read.records.size(), 13u);
            // A sound file's records must match a plain decode of the same bytes, so a 28-byte
            // file also gives exactly 13 records and leaves out its end mark.
            EXPECT_EQ(read.records, DecodePatternRecords(c.bytes));
            continue;
        }
        EXPECT_FALSE(read.sound());
        EXPECT_NE(read.error.find(c.problem), std::string::npos) << read.error;
        // A refused file returns no records, so a caller has nothing to apply.
        EXPECT_TRUE(read.records.empty()); // nothing of it can be applied
    }
}

// A missing name, a folder and a FIFO all give opened false with a reason. The pipe has no writer,
// so a read that opened it in the normal blocking way would hang the test.
TEST(PatternFile, ThingsThatAreNoPatternFileAreRefusedWithAReason)
{
    test::TempDir dir;
    ASSERT_EQ(mkfifo((dir / "pipe.BPE").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.BPE");
    for (const char *name : { "missing.BPE", "folder.BPE", "pipe.BPE" }) {
        SCOPED_TRACE(name);
        const PatternFileRead read = ReadPatternFile(dir / name); // a pipe must not block
        EXPECT_FALSE(read.opened);
        EXPECT_FALSE(read.error.empty());
        EXPECT_TRUE(read.records.empty());
    }
}

TEST(PatternFile, SavingReplacesAnOldFileWholeAndLeavesNoTemporaryFile)
{
    test::TempDir dir;
    writeAll(dir / "old.BPE", Bytes(100, 0x55));
    std::filesystem::permissions(dir / "old.BPE",
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    // The old file holds 100 bytes, so any leftover tail after the first 28 would make the
    // comparison fail.
    ASSERT_EQ(WritePatternFile(dir / "old.BPE", startUpState()), PatternWriteStatus::Written);
    EXPECT_EQ(readAll(dir / "old.BPE"), kStartUpFile);
    // The replaced file keeps the permission bits the old one had.
    EXPECT_EQ(std::filesystem::status(dir / "old.BPE").permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    // Exactly one entry is left in the folder, so no temporary file remains beside the saved one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

TEST(PatternFile, SavingWhereNoFileCanBeCreatedReportsIt)
{
    test::TempDir dir;
    writeAll(dir / "plain", Bytes { 1, 2, 3 });
    // A folder that is really a file stops the write even for root, who ignores permission bits.
    EXPECT_EQ(WritePatternFile(dir / "plain" / "x.BPE", startUpState()), PatternWriteStatus::CannotCreate);
    // WritePatternFile creates no missing folders; it reports CannotCreate instead.
    EXPECT_EQ(WritePatternFile(dir / "no" / "such" / "x.BPE", startUpState()), PatternWriteStatus::CannotCreate);
    EXPECT_EQ(readAll(dir / "plain"), (Bytes { 1, 2, 3 }));
}

TEST(PatternFile, SavingIntoAReadOnlyFolderKeepsTheOldFile)
{
    // Skipped for root, since root can write even where the permission bits forbid it.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; the plain-file parent case covers the failure";
    test::TempDir dir;
    writeAll(dir / "old.BPE", Bytes { 9, 9 });
    // The folder is left with read and search rights only, so no new entry can be made in it. The
    // save must then fail without touching old.BPE.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(WritePatternFile(dir / "old.BPE", startUpState()), PatternWriteStatus::CannotCreate);
    EXPECT_EQ(readAll(dir / "old.BPE"), (Bytes { 9, 9 }));
}

TEST(PatternFile, SavingOverAFolderOrAPipeRefusesAndKeepsIt)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir / "folder.BPE");
    writeAll(dir / "folder.BPE" / "inside", Bytes { 7 });
    ASSERT_EQ(mkfifo((dir / "pipe.BPE").c_str(), 0600), 0);
    // Neither a folder nor a FIFO is written over; both are refused with CannotCreate.
    for (const char *name : { "folder.BPE", "pipe.BPE" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WritePatternFile(dir / name, startUpState()), PatternWriteStatus::CannotCreate);
    }
    EXPECT_EQ(readAll(dir / "folder.BPE" / "inside"), (Bytes { 7 }));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.BPE"));
    // Only the folder and the pipe remain, so a refused save leaves nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2);
}

TEST(PatternFile, SavingOverAReadOnlyFileKeepsIt)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    test::TempDir dir;
    writeAll(dir / "kept.BPE", Bytes { 9, 9 });
    std::filesystem::permissions(dir / "kept.BPE", std::filesystem::perms::owner_read);
    // A file without write permission is reported as CannotCreate and its bytes stay as they were.
    EXPECT_EQ(WritePatternFile(dir / "kept.BPE", startUpState()), PatternWriteStatus::CannotCreate);
    EXPECT_EQ(readAll(dir / "kept.BPE"), (Bytes { 9, 9 }));
}

TEST(PatternFile, SavingUnderALinkWritesTheFileItNames)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir / "real");
    writeAll(dir / "real" / "p.BPE", Bytes { 1 });
    std::filesystem::create_symlink(dir / "real" / "p.BPE", dir / "link.BPE");
    // The link stays a link and the file it names gets the new bytes.
    ASSERT_EQ(WritePatternFile(dir / "link.BPE", startUpState()), PatternWriteStatus::Written);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.BPE"));
    EXPECT_EQ(readAll(dir / "real" / "p.BPE"), kStartUpFile);
}

TEST(PatternFile, SavingOnAFullDiskKeepsTheOldFileAndSaysWhy)
{
    test::TempDir dir;
    // FullDisk gives a small file system that can be filled; the test is skipped when it cannot be
    // mounted.
    const test::FullDisk disk(dir / "disk");
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    writeAll(disk.folder() / "old.BPE", Bytes { 9, 9 });
    disk.fill();
    std::string reason;
    // The optional reason string receives the system's error text, and the status is WriteFailed
    // rather than CannotCreate.
    EXPECT_EQ(WritePatternFile(disk.folder() / "old.BPE", startUpState(), &reason), PatternWriteStatus::WriteFailed);
    EXPECT_NE(reason.find("No space left on device"), std::string::npos) << reason;
    EXPECT_EQ(readAll(disk.folder() / "old.BPE"), (Bytes { 9, 9 }));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.folder()), std::filesystem::directory_iterator()), 2);
}

TEST(PatternFile, NamesUpToTheSystemLimitAreSaved)
{
    test::TempDir dir;
    // 255 characters is the usual single-name limit on Linux file systems, and names of that
    // length must still save.
    for (const std::size_t length : { 240u, 255u }) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'p') + ".BPE";
        std::string reason;
        ASSERT_EQ(WritePatternFile(dir / name, startUpState(), &reason), PatternWriteStatus::Written) << reason;
        EXPECT_EQ(readAll(dir / name), kStartUpFile);
    }
}

TEST(PatternFile, NamesForEveryLengthOfName)
{
    struct Case {
        const char *chosen;
        const char *pattern;
        const char *normalPicture;
        const char *bigPicture;
    };
    // Base names of five or more characters keep all but their last three characters, which become
    // BPE; shorter ones get ".BPE" appended. The picture name takes the pattern name, replaces its
    // fifth character from the end with M or B and ends in BMP. For example, "abcde" becomes
    // "abBPE", and then "MbBMP" or "BbBMP".
    const Case cases[] = {
        { "LU2.BPE", "LU2.BPE", "LUM.BMP", "LUB.BMP" },
        { "/data/normal/LU2.BPE", "/data/normal/LU2.BPE", "/data/normal/LUM.BMP", "/data/normal/LUB.BMP" },
        { "C:\\ondix\\big\\LU2.BPE", "C:\\ondix\\big\\LU2.BPE", "C:\\ondix\\big\\LUM.BMP", "C:\\ondix\\big\\LUB.BMP" },
        { "slit.txt", "slit.BPE", "sliM.BMP", "sliB.BMP" }, // a foreign extension is replaced
        { "", ".BPE", "M.BMP", "B.BMP" }, { "/tmp/", "/tmp/.BPE", "/tmp/M.BMP", "/tmp/B.BMP" },
        { "a", "a.BPE", "M.BMP", "B.BMP" }, { "ab", "ab.BPE", "aM.BMP", "aB.BMP" },
        { "abc", "abc.BPE", "abM.BMP", "abB.BMP" }, { "x.y/abcd", "x.y/abcd.BPE", "x.y/abcM.BMP", "x.y/abcB.BMP" },
        { "a.BPE", "a.BPE", "M.BMP", "B.BMP" },
        { "abcde", "abBPE", "MbBMP", "BbBMP" }, // five characters, no extension: the fifth from the end is the letter
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(PatternFileName(c.chosen), c.pattern);
        EXPECT_EQ(PictureFileName(c.chosen, false), c.normalPicture);
        EXPECT_EQ(PictureFileName(c.chosen, true), c.bigPicture);
    }
}

TEST(PatternFile, PatternsSharingAPictureAreFoundBesideTheChosenName)
{
    test::TempDir dir;
    // grating9.txt is not a pattern file, and gratin.BPE gives a different picture name
    // (gratiM.BMP rather than gratingM.BMP).
    for (const char *name : { "grating3.BPE", "grating5.BPE", "grating7.bpe", "grating9.txt", "gratin.BPE", "b.BPE" })
        writeAll(dir / name, kStartUpFile);
    std::filesystem::create_directory(dir / "grating8.BPE"); // a folder is no pattern file
    const std::string folder = dir.path().string() + "/";
    // The chosen name is left out of the list, and the extension is matched without regard to
    // case, so grating7.bpe is found.
    EXPECT_EQ(PatternsSharingPicture(folder + "grating5.BPE", false),
        (std::vector<std::string> { folder + "grating3.BPE", folder + "grating7.bpe" }));
    // A chosen name with no file of its own still finds every pattern that shares its picture.
    EXPECT_EQ(PatternsSharingPicture(folder + "gratingX.BPE", true),
        (std::vector<std::string> { folder + "grating3.BPE", folder + "grating5.BPE", folder + "grating7.bpe" }));
    // a.BPE and b.BPE both give M.BMP, so they share a picture.
    EXPECT_EQ(PatternsSharingPicture(folder + "a.BPE", false), (std::vector<std::string> { folder + "b.BPE" }));
    EXPECT_TRUE(PatternsSharingPicture(folder + "solo.BPE", false).empty());
    EXPECT_TRUE(PatternsSharingPicture(folder + "none/grating5.BPE", false).empty()); // no such folder
}

} // namespace
} // namespace ondix
