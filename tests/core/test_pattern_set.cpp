// The pattern file, its settings file and its picture saved as one set: what a save interrupted after any step
// leaves, what a finished save leaves, and the settings file's lines that tie the set together.
#include "FullDisk.h"
#include "TempDir.h"
#include "frame/Checksum.h"
#include "frame/startup/Startup.h"
#include "pattern_window/PatternSet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace ondix {
namespace {

using test::namesIn;

std::string contents(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// One save: the pattern's settings, the extensions that are on and the picture (none when nothing was made).
struct SavedSet {
    std::string name;
    std::array<std::uint8_t, kPatternFileSize> pattern;
    ExtensionSettings extensions;
    std::optional<std::string> picture;
};

SavedSet savedSet(std::string name, int magnification, bool aid, std::optional<std::string> picture)
{
    SimulationState state;
    InitialiseState(state, StartupLayout {});
    state.Magnification = magnification;
    ExtensionSettings extensions;
    extensions.aids.ruler = aid;
    return { std::move(name), EncodePatternFile(state), extensions, std::move(picture) };
}

PatternSetCommit save(const std::filesystem::path &folder, const SavedSet &set, int stopAfterSteps)
{
    PatternSetWriter writer(PatternSetNamesOf((folder / "LU2.BPE").string(), false), false, set.pattern, set.extensions,
        set.picture ? std::optional<std::string_view>(*set.picture) : std::nullopt);
    EXPECT_TRUE(writer.failures().empty());
    return writer.commit(stopAfterSteps);
}

/// Whether what Load shows of the files in the folder is one saved set: the pattern file's, with its settings
/// and its picture, or with any of them reported as not its own (a missing picture is reported too).
bool loadsAsOneSavedSet(const std::filesystem::path &folder, const std::vector<const SavedSet *> &saves)
{
    const PatternSetNames names = PatternSetNamesOf((folder / "LU2.BPE").string(), false);
    const PatternFileRead pattern = ReadPatternFile(names.pattern);
    if (!pattern.opened)
        return true; // nothing to load, nothing mixed
    const ExtensionSettingsRead settings = ReadExtensionSettingsFile(names.settings);
    const bool settingsReported = OwnerOfSettings(settings, pattern.crc32) == SetOwner::OtherPattern;
    const std::optional<std::uint32_t> pictureCrc = FileCrc32(names.picture, kLargestPictureFile);
    const bool pictureShown = pictureCrc
        && (OwnerOfPicture(settings, pattern.crc32, false, *pictureCrc) == SetOwner::ThisPattern
            || OwnerOfPicture(settings, pattern.crc32, false, *pictureCrc) == SetOwner::Unstated);
    for (const SavedSet *set : saves) {
        const bool samePattern = pattern.sound() && PatternFileCrc32(set->pattern) == pattern.crc32;
        const bool sameSettings = settingsReported || settings.settings == set->extensions;
        const bool samePicture = !pictureShown || (set->picture && Crc32(*set->picture) == *pictureCrc);
        if (samePattern && sameSettings && samePicture)
            return true;
    }
    return false;
}

TEST(PatternSet, AnInterruptedSaveLeavesOneSavedSetOrReportsWhatIsNot)
{
    const SavedSet plainOld = savedSet("plain", 3, false, "old picture");
    const SavedSet aidedOld = savedSet("aided", 3, true, "old picture");
    const SavedSet plainNew = savedSet("plain", 7, false, "new picture");
    const SavedSet aidedNew = savedSet("aided", 7, true, "new picture");
    const SavedSet aidedSamePattern = savedSet("aided, the same pattern file", 3, true, "new picture");
    const SavedSet aidedWithoutPicture = savedSet("aided, no picture made", 7, true, std::nullopt);
    const SavedSet *const olds[] = { nullptr, &plainOld, &aidedOld };
    const SavedSet *const news[] = { &plainNew, &aidedNew, &aidedSamePattern, &aidedWithoutPicture };
    for (const SavedSet *old : olds) {
        for (const SavedSet *saved : news) {
            for (int steps = 0; steps <= 4; ++steps) {
                SCOPED_TRACE(std::string(old ? old->name : "nothing") + " saved over by " + saved->name + ", "
                    + std::to_string(steps) + " steps done");
                test::TempDir dir;
                if (old)
                    ASSERT_TRUE(save(dir.path(), *old, PatternSetWriter::kEveryStep).ok());
                save(dir.path(), *saved, steps);
                std::vector<const SavedSet *> saves = { saved };
                if (old)
                    saves.push_back(old);
                EXPECT_TRUE(loadsAsOneSavedSet(dir.path(), saves));
                for (const std::string &name : namesIn(dir.path()))
                    EXPECT_NE(name.rfind(".ondix-", 0), 0u) << name; // no temporary file stays
            }
        }
    }
}

TEST(PatternSet, AFinishedSaveLeavesExactlyTheNewSet)
{
    const std::string normalPicture = "a picture of normal size";
    const SavedSet plain = savedSet("plain", 3, false, normalPicture);
    test::TempDir dir;
    ASSERT_TRUE(save(dir.path(), savedSet("aided", 5, true, "older picture"), PatternSetWriter::kEveryStep).ok());
    ASSERT_TRUE(save(dir.path(), plain, PatternSetWriter::kEveryStep).ok());
    // Every extension off: the designed two files and nothing else.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string> { "LU2.BPE", "LUM.BMP" }));
    EXPECT_EQ(contents(dir / "LU2.BPE"), std::string(plain.pattern.begin(), plain.pattern.end()));
    EXPECT_EQ(contents(dir / "LUM.BMP"), normalPicture);

    // An aid on: the settings file names the pattern file and the picture by their CRC-32.
    const SavedSet aided = savedSet("aided", 3, true, normalPicture);
    ASSERT_TRUE(save(dir.path(), aided, PatternSetWriter::kEveryStep).ok());
    const ExtensionSettingsRead read = ReadExtensionSettingsFile(dir / "LU2.BPE.settings");
    EXPECT_EQ(read.settings, aided.extensions);
    EXPECT_EQ(read.identity.pattern, 0x492B7BA6u); // the start-up file's, as zlib's crc32 gives it
    EXPECT_EQ(read.identity.normalPicture, Crc32(normalPicture));
    EXPECT_FALSE(read.identity.bigPicture);
    EXPECT_TRUE(read.problems.empty());
}

TEST(PatternSet, TheOtherSizesPictureStaysNamedWhileThePatternFileIsTheSame)
{
    test::TempDir dir;
    const auto saveAt = [&dir](const SavedSet &set, bool big) {
        PatternSetWriter writer(PatternSetNamesOf((dir / "LU2.BPE").string(), big), big, set.pattern, set.extensions,
            std::optional<std::string_view>(*set.picture));
        return writer.commit().ok();
    };
    ASSERT_TRUE(saveAt(savedSet("normal", 3, true, "normal picture"), false));
    ASSERT_TRUE(saveAt(savedSet("big", 3, true, "big picture"), true));
    SetIdentity identity = ReadExtensionSettingsFile(dir / "LU2.BPE.settings").identity;
    EXPECT_EQ(identity.normalPicture, Crc32("normal picture"));
    EXPECT_EQ(identity.bigPicture, Crc32("big picture"));

    // Another pattern saved at big size disowns the normal picture, which was made for the old one.
    ASSERT_TRUE(saveAt(savedSet("big, magnification 4", 4, true, "other big picture"), true));
    identity = ReadExtensionSettingsFile(dir / "LU2.BPE.settings").identity;
    EXPECT_FALSE(identity.normalPicture);
    EXPECT_EQ(identity.bigPicture, Crc32("other big picture"));
}

TEST(PatternSet, ANameTooLongForItsSettingsFileIsRefusedBeforeAnythingIsWritten)
{
    test::TempDir dir;
    const std::string stem(246, 'p'); // 250 characters with ".BPE"; with ".settings" 259, more than 255
    const auto writer = [&dir, &stem](bool aid) {
        const SavedSet set = savedSet("long", 3, aid, "picture");
        return PatternSetWriter(PatternSetNamesOf((dir / (stem + ".BPE")).string(), false), false, set.pattern,
            set.extensions, std::optional<std::string_view>(*set.picture));
    };
    PatternSetWriter aided = writer(true);
    ASSERT_EQ(aided.failures().size(), 1u);
    EXPECT_NE(aided.failures().front().result.reason.find("choose a shorter name"), std::string::npos);
    EXPECT_FALSE(aided.commit().ok());
    EXPECT_TRUE(namesIn(dir.path()).empty());

    // With every extension off the settings file is needed while the files are put in place (it tells a pattern
    // from an older picture if the save is interrupted between them): refused as well.
    PatternSetWriter plain = writer(false);
    ASSERT_EQ(plain.failures().size(), 1u);
    EXPECT_FALSE(plain.commit().ok());
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

TEST(PatternSet, AFullDiskWritesNothingAndNamesEveryFile)
{
    test::TempDir dir;
    const test::FullDisk disk(dir / "disk");
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const SavedSet set = savedSet("aided", 3, true, "picture");
    disk.fill();
    PatternSetWriter writer(PatternSetNamesOf((disk.folder() / "LU2.BPE").string(), false), false, set.pattern,
        set.extensions, std::optional<std::string_view>(*set.picture));
    ASSERT_EQ(writer.failures().size(), 3u);
    for (const SetFileFailure &failure : writer.failures())
        EXPECT_NE(failure.result.reason.find("No space left on device"), std::string::npos) << failure.file;
    EXPECT_FALSE(writer.commit().ok());
    EXPECT_EQ(namesIn(disk.folder()), (std::vector<std::string> { ".filler" }));
}

TEST(PatternSet, Crc32IsTheStandardOne)
{
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u); // the check value of CRC-32 (IEEE 802.3)
    EXPECT_EQ(Crc32(""), 0u);
}

} // namespace
} // namespace ondix
