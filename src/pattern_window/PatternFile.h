#pragma once

#include "frame/SimulationState.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ondix {

/// A pattern file holds fourteen 16-bit little-endian records: magnification, exposure time, the red, green and
/// blue percentages, dhor, dver, Dhor, Dver in whole micrometres, Nhor, Nver, the aperture kind, the picture type
/// and the end mark 999. Only the first thirteen are read back.
inline constexpr std::size_t kPatternFileSize = 28;
inline constexpr int kPatternRecordCount = 13;
inline constexpr std::uint16_t kPatternEndMark = 999;

/// The 28 bytes of the pattern file for the state (each record the low 16 bits of its integer; lengths as
/// Round(metres × 1 000 000)).
std::array<std::uint8_t, kPatternFileSize> EncodePatternFile(const SimulationState &state);

/// The 28 bytes of the pattern file that holds the thirteen records (the end mark after them).
std::array<std::uint8_t, kPatternFileSize> EncodePatternRecords(std::span<const std::uint16_t> records);

/// The CRC-32 of a pattern file's 28 bytes, by which the files saved with it name it.
std::uint32_t PatternFileCrc32(const std::array<std::uint8_t, kPatternFileSize> &bytes);

/// The complete records the bytes hold, at most thirteen; a short file gives fewer, and anything after the
/// thirteenth record is ignored.
std::vector<std::uint16_t> DecodePatternRecords(std::span<const std::uint8_t> bytes);

/// Stores record `index` (0 = magnification … 12 = picture type) into the state as it was saved, with no range
/// check: lengths become value / 1 000 000 metres, the magnification also sets PixelsPerMetre, a percentage also
/// sets its colour's graph switch, and the picture type takes the record's low byte.
void ApplyPatternRecord(SimulationState &state, int index, std::uint16_t value);

/// Whether bytes are a pattern file that this program could have written, and the thirteen records it holds.
/// A sound file holds 28 bytes ending in the end mark 999, or the 26 bytes of the records alone, and every
/// record lies where the controls of any version put it: magnification and exposure time 1 to 10, percentages
/// 0 to 100, dhor and dver 20 to 160 µm and Dhor and Dver 40 to 800 µm in whole micrometres (not necessarily
/// on the controls' 20 µm grid), Nhor and Nver 1 to 5, aperture kind 0 to 2, picture type 0 or 1. Text files,
/// pictures and other binary files fail these rules, so that loading one changes nothing.
struct PatternFileCheck {
    std::vector<std::uint16_t> records; ///< the thirteen records of a sound file, empty otherwise
    std::string problem; ///< why the bytes are no pattern file, in words; empty for a sound file
    bool sound() const { return problem.empty(); }
};
PatternFileCheck CheckPatternFile(std::span<const std::uint8_t> bytes);

/// What reading a pattern file from disk gave.
struct PatternFileRead {
    bool opened = false; ///< false: the file could not be opened or read at all
    std::vector<std::uint16_t> records; ///< the thirteen records of a sound pattern file, empty otherwise
    std::string error; ///< why it could not be read, or why what it holds is no pattern file
    std::uint32_t crc32 = 0; ///< of a sound file's 28 bytes (26 bytes with the end mark after them)
    bool sound() const { return opened && error.empty(); }
};

/// Reads a pattern file and checks all of it (CheckPatternFile) before anything of it is used. Never throws;
/// a folder, a pipe or a device is refused rather than read, so no chosen name can make the program wait for
/// ever.
PatternFileRead ReadPatternFile(const std::filesystem::path &file);

/// Result of writing a pattern file, in the three cases the user is told about.
enum class PatternWriteStatus {
    Written,      ///< all fourteen records are in place
    CannotCreate, ///< the file could not be created (folder missing or not writable)
    WriteFailed,  ///< a record could not be written
};

/// Writes the pattern file safely: the records go to a temporary file beside the target, which replaces the
/// target only when it is complete, so a failure never destroys a file that was there before. A name that
/// is a folder, a pipe, a device or a file the user may not write is not replaced (CannotCreate); a
/// symbolic link is written through to the file it names. Every write and the final flush are checked (a full
/// disk is WriteFailed). *reason, when given, receives why it failed, in words.
PatternWriteStatus WritePatternFile(const std::filesystem::path &file, const SimulationState &state,
                                    std::string *reason = nullptr);

/// The pattern file's name for the name chosen in the dialog: its last three characters become "BPE".
/// Only the last component of the path is changed; a component shorter than five characters first gets the
/// dialog's default extension ".BPE", so that short names keep their folder and never reach into it
/// ("a" gives "a.BPE").
std::string PatternFileName(const std::string &chosen);

/// The picture file's name: the character five places from the end (just before the extension) becomes "M"
/// for a normal-size or "B" for a big-size pattern, and the last three characters "BMP" (LU2.BPE gives LUM.BMP
/// or LUB.BMP). Short names are handled as in PatternFileName ("ab" gives "aM.BMP"); an empty name, which has
/// no character before the extension, gives "M.BMP".
std::string PictureFileName(const std::string &chosen, bool bigSize);

/// The other pattern files beside the chosen one whose picture of that size has the same name, because the
/// picture's letter replaces the last character of the pattern's name (grating3.BPE and grating5.BPE both
/// name gratingM.BMP): plain files whose names end in ".BPE" in any case, sorted. Saving the chosen name
/// replaces their picture.
std::vector<std::string> PatternsSharingPicture(const std::string &chosen, bool bigSize);

} // namespace ondix
