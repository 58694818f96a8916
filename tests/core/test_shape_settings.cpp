// The aperture's shape in the settings file beside a pattern file: a shape's text, or a mask by its name beside
// the settings file with its width and its checksum; what a damaged or changed mask leaves.
#include "TempDir.h"
#include "frame/Checksum.h"
#include "frame/startup/Startup.h"
#include "pattern_window/PatternSet.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ondix {
namespace {

// A shape given by its text alone: switched on, no mask file, width and checksum zero.
ShapeSettings shapeOf(std::string text)
{
    return { true, std::move(text), {}, 0, 0 };
}

// A mask given by its file, width in microns and checksum, with no shape text.
ShapeSettings maskOf(std::string file, double width, std::uint32_t crc)
{
    return { true, {}, std::move(file), width, crc };
}

void writeFile(const std::filesystem::path &file, const std::string &bytes)
{
    // Binary mode writes the bytes unchanged, so Crc32 of the same string matches the file's
    // checksum.
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(ShapeSettings, ShapesAndMasksRoundTripAndTheLinesAreTheDocumentedOnes)
{
    struct Row {
        ShapeSettings shape;
        const char *lines; // after the header
    };
    // The first row, settings left at their defaults, encodes to the header alone and leaves anyOn
    // false.
    const Row rows[] = {
        { {}, "" },
        { shapeOf("hexagon:100"), "shape = hexagon:100\n" },
        { shapeOf("slits:1000,5,10"), "shape = slits:1000,5,10\n" },
        { maskOf("pupil.png", 250, 0x0A1B2C3D), "mask = pupil.png\nmask-width = 250\nmask-crc32 = 0A1B2C3D\n" },
        { maskOf("masks/hair.bmp", 12.5, 0xFFFFFFFF),
            "mask = masks/hair.bmp\nmask-width = 12.5\nmask-crc32 = FFFFFFFF\n" },
    };
    for (const Row &row : rows) {
        ExtensionSettings settings;
        settings.shape = row.shape;
        const std::string text = EncodeExtensionSettings(settings);
        // Only the lines after the first, the header, are compared; the checksum is expected as
        // eight upper-case hex digits.
        EXPECT_EQ(text.substr(text.find('\n') + 1), row.lines);
        const ExtensionSettingsDecoded decoded = DecodeExtensionSettings(text);
        EXPECT_EQ(decoded.settings, settings) << row.lines;
        EXPECT_TRUE(decoded.problems.empty()) << row.lines;
        EXPECT_EQ(settings.anyOn(), row.shape.on);
    }
}

TEST(ShapeSettings, BadValuesAreNamedAndLeaveTheDesignedApertures)
{
    // Each text lacks a value, has a width that is zero, negative, huge or carries a unit, has a
    // checksum that is not hex, lacks the width line, or names a shape and a mask together; each
    // must report a problem and leave the shape off.
    for (const char *bad :
        { "shape =", "mask =", "mask = a.png\nmask-width = 0\nmask-crc32 = 00000000",
            "mask = a.png\nmask-width = -5\nmask-crc32 = 00000000", "mask = a.png\nmask-width = 1e9\nmask-crc32 = 0",
            "mask = a.png\nmask-width = 20um\nmask-crc32 = 00000000", "mask = a.png\nmask-width = 20\nmask-crc32 = XYZ",
            "mask = a.png\nmask-crc32 = 00000000", "shape = circle:50\nmask = a.png\nmask-width = 50" }) {
        const ExtensionSettingsDecoded decoded = DecodeExtensionSettings(bad);
        EXPECT_FALSE(decoded.problems.empty()) << bad;
        EXPECT_FALSE(decoded.settings.shape.on) << bad;
    }
    // The shape-and-mask case gives exactly one problem, and that problem names the conflict.
    const ExtensionSettingsDecoded both = DecodeExtensionSettings("shape = circle:50\nmask = a.png\nmask-width = 50");
    ASSERT_EQ(both.problems.size(), 1U);
    EXPECT_NE(both.problems[0].find("a shape and a mask together"), std::string::npos);
}

// The set saved with a mask names it relative to its folder, and loads it from there wherever the folder went;
// a mask changed since is reported, never used in the saved one's place.
TEST(ShapeSettings, AMaskIsNamedBesideTheSettingsAndCheckedOnLoad)
{
    test::TempDir folder;
    const std::string maskBytes = "not really a PNG, but bytes with a checksum";
    std::filesystem::create_directories(folder / "masks");
    writeFile(folder / "masks" / "pupil.png", maskBytes);
    SimulationState state;
    InitialiseState(state, StartupLayout {});
    ExtensionSettings extensions;
    // The mask is given by its full path; the written file must name it relative to the settings
    // file's folder.
    extensions.shape = maskOf((folder / "masks" / "pupil.png").string(), 300, Crc32(maskBytes));
    const PatternSetNames names = PatternSetNamesOf((folder / "LU2.BPE").string(), false);
    PatternSetWriter writer(names, false, EncodePatternFile(state), extensions, std::nullopt);
    ASSERT_TRUE(writer.commit().ok());

    std::ifstream in(names.settings);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("mask = masks/pupil.png\n"), std::string::npos) << text;

    // Moving the whole folder checks that the relative name is resolved against where the settings
    // file now is.
    const std::filesystem::path moved = folder.path().string() + "-moved";
    std::filesystem::rename(folder.path(), moved);
    const ExtensionSettingsRead read = ReadExtensionSettingsFile(moved / "LU2.BPE.settings");
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.settings.shape.maskFile, (moved / "masks" / "pupil.png").string());
    EXPECT_EQ(read.settings.shape.maskWidthMicrons, 300);

    // One byte more changes the checksum, so the read reports it and the shape stays off.
    writeFile(moved / "masks" / "pupil.png", maskBytes + "!");
    const ExtensionSettingsRead changed = ReadExtensionSettingsFile(moved / "LU2.BPE.settings");
    ASSERT_EQ(changed.problems.size(), 1U);
    EXPECT_NE(changed.problems[0].find("not the one the pattern was saved with"), std::string::npos);
    EXPECT_FALSE(changed.settings.shape.on);

    // A missing mask gives a different problem but the same result: the shape off.
    std::filesystem::remove(moved / "masks" / "pupil.png");
    const ExtensionSettingsRead missing = ReadExtensionSettingsFile(moved / "LU2.BPE.settings");
    ASSERT_EQ(missing.problems.size(), 1U);
    EXPECT_NE(missing.problems[0].find("cannot be read"), std::string::npos);
    EXPECT_FALSE(missing.settings.shape.on);
    // Moved back so the TempDir finds its folder where it made it.
    std::filesystem::rename(moved, folder.path());
}

TEST(ShapeSettings, AMaskOutsideTheFolderKeepsItsFullPath)
{
    // MaskNameBeside keeps a path outside the settings file's folder whole and makes one inside it
    // relative; MaskFilePath resolves a relative name against that folder and leaves a full path
    // as it is.
    EXPECT_EQ(MaskNameBeside("/data/set/LU2.BPE.settings", "/data/masks/a.png"), "/data/masks/a.png");
    EXPECT_EQ(MaskNameBeside("/data/set/LU2.BPE.settings", "/data/set/a.png"), "a.png");
    EXPECT_EQ(MaskFilePath("/data/set/LU2.BPE.settings", "a.png"), "/data/set/a.png");
    EXPECT_EQ(MaskFilePath("/data/set/LU2.BPE.settings", "/elsewhere/a.png"), "/elsewhere/a.png");
}

} // namespace
} // namespace ondix
