/*
 * Converts a simulation state to and from the 28-byte pattern file, and derives the names of the
 * files that lie beside it. EncodePatternFile packs the state into thirteen 16-bit records, and
 * EncodePatternRecords lays them out little-endian with the end mark after them. ReadPatternFile
 * reads at most 28 bytes, and CheckPatternFile accepts them only when the size, the end mark and
 * every record's range hold; a caller then stores each record with ApplyPatternRecord.
 * PatternFileName and PictureFileName rewrite only the last path component, and
 * PatternsSharingPicture uses that rewrite to find other patterns whose picture name collides.
 */
#include "pattern_window/PatternFile.h"

#include "frame/Checksum.h"
#include "frame/Rounding.h"
#include "frame/SafeFile.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

namespace ondix {

namespace {

std::uint16_t low16(std::int64_t value)
{
    // Going through uint64 keeps the two's-complement low bits of a negative value: -1 gives
    // 0xFFFF.
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) & 0xFFFFu);
}

std::uint16_t micrometres(double metres)
{
    // A length is stored in whole micrometres, so 0.00008 m gives 80; a length of 65.536 mm or
    // more wraps modulo 65536.
    return low16(Round(metres * 1000000));
}

void putRecord(std::array<std::uint8_t, kPatternFileSize> &bytes, int index, std::uint16_t value)
{
    // Record i takes byte 2i (low) and byte 2i+1 (high), so the end mark, at index 13, fills bytes
    // 26 and 27.
    bytes[static_cast<std::size_t>(2 * index)] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[static_cast<std::size_t>(2 * index + 1)] = static_cast<std::uint8_t>(value >> 8);
}

void applyPercent(std::int32_t &percent, std::int32_t &graphOn, std::uint16_t value)
{
    percent = value;
    // A colour's graph is on (1) for a percentage above zero and off (-1) at zero.
    graphOn = value > 0 ? 1 : -1;
}

// Splits a chosen name into its folder part (kept as written) and its last component.
std::pair<std::string, std::string> splitLastComponent(const std::string &chosen)
{
    // Both slash kinds count as separators, so "d\x.BPE" splits into "d\" and "x.BPE".
    const std::size_t slash = chosen.find_last_of("/\\");
    if (slash == std::string::npos)
        return {std::string(), chosen};
    return {chosen.substr(0, slash + 1), chosen.substr(slash + 1)};
}

std::string withReplacedEnd(const std::string &chosen, const std::optional<char> letter, const char *extension)
{
    auto [folder, name] = splitLastComponent(chosen);
    // A name too short to hold a letter and an extension gets the dialog's default extension first, so the
    // replacements below stay inside the name and never reach into the folder part.
    if (name.size() < 5)
        name += ".BPE";
    if (letter) {
        // After the padding only an empty name is still shorter than five characters (".BPE"), so
        // the letter goes in front: "" gives "M.BMP".
        if (name.size() < 5)
            name.insert(name.begin(), *letter); // nothing before the extension: the letter is the whole stem
        else
            name[name.size() - 5] = *letter;
    }
    // The last three characters are replaced whatever they are, so a name without a dot loses its
    // own letters: "grating" gives "gratBPE".
    name.replace(name.size() - 3, 3, extension);
    return folder + name;
}

// The values a record may hold in a pattern file: what the controls of the aperture-plane window set, in the
// unit the file holds (lengths in whole micrometres, off the controls' grid where a loaded value stayed).
struct RecordRange {
    const char *name;
    std::uint16_t lowest;
    std::uint16_t highest;
};
// Indexed by record number, so the order must match EncodePatternFile and ApplyPatternRecord; both
// bounds are inclusive.
constexpr RecordRange kRecordRanges[kPatternRecordCount] = {
    { "magnification", 1, 10 },
    { "exposure time", 1, 10 },
    { "red percentage", 0, 100 },
    { "green percentage", 0, 100 },
    { "blue percentage", 0, 100 },
    { "dhor (um)", 20, 160 },
    { "dver (um)", 20, 160 },
    { "Dhor (um)", 40, 800 }, // 2 to 5 times the aperture's size
    { "Dver (um)", 40, 800 },
    { "Nhor", 1, 5 },
    { "Nver", 1, 5 },
    { "aperture kind", 0, 2 },
    { "picture type", 0, 1 },
};

// Whether a file name ends in ".BPE" in any case, as the files the open dialog lists do.
bool hasPatternExtension(const std::string &name)
{
    constexpr std::string_view kExtension = ".BPE";
    // Each of the last four characters is uppercased before the comparison, so "x.bpe" matches; a
    // name shorter than four never does.
    return name.size() >= kExtension.size()
        && std::equal(kExtension.begin(), kExtension.end(), name.end() - kExtension.size(),
            [](char wanted, char found) { return wanted == std::toupper(static_cast<unsigned char>(found)); });
}

} // namespace

std::array<std::uint8_t, kPatternFileSize> EncodePatternFile(const SimulationState &state)
{
    // The order here is the record order of the file; PatternKind is already one byte, so it needs
    // no low16.
    const std::uint16_t records[] = {
        low16(state.Magnification),
        low16(state.ExposureTime),
        low16(state.RedPercent),
        low16(state.GreenPercent),
        low16(state.BluePercent),
        micrometres(state.dhor),
        micrometres(state.dver),
        micrometres(state.Dhor),
        micrometres(state.Dver),
        low16(state.Nhor),
        low16(state.Nver),
        low16(state.ApertureKind),
        state.PatternKind,
    };
    return EncodePatternRecords(records);
}

std::array<std::uint8_t, kPatternFileSize> EncodePatternRecords(std::span<const std::uint16_t> records)
{
    std::array<std::uint8_t, kPatternFileSize> bytes {};
    // Fewer than thirteen records leave the rest zero, and extra ones are dropped; the end mark
    // always lands at index 13.
    for (std::size_t i = 0; i < records.size() && i < kPatternRecordCount; ++i)
        putRecord(bytes, static_cast<int>(i), records[i]);
    putRecord(bytes, kPatternRecordCount, kPatternEndMark);
    return bytes;
}

std::uint32_t PatternFileCrc32(const std::array<std::uint8_t, kPatternFileSize> &bytes)
{
    // The CRC covers all 28 bytes, end mark included.
    return Crc32(std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
}

std::vector<std::uint16_t> DecodePatternRecords(std::span<const std::uint8_t> bytes)
{
    std::vector<std::uint16_t> records;
    // The test at + 1 < size drops a trailing odd byte, so 27 bytes give thirteen records.
    for (std::size_t at = 0; at + 1 < bytes.size() && records.size() < kPatternRecordCount; at += 2)
        records.push_back(static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
    return records;
}

void ApplyPatternRecord(SimulationState &state, int index, std::uint16_t value)
{
    // Lengths come back in metres: a record of 80 gives 0.00008.
    const double metres = value / 1000000.0;
    switch (index) {
    case 0:
        state.Magnification = value;
        state.PixelsPerMetre = PixelsPerMetreFor(value);
        break;
    case 1: state.ExposureTime = value; break;
    case 2: applyPercent(state.RedPercent, state.RedGraphOn, value); break;
    case 3: applyPercent(state.GreenPercent, state.GreenGraphOn, value); break;
    case 4: applyPercent(state.BluePercent, state.BlueGraphOn, value); break;
    case 5: state.dhor = metres; break;
    case 6: state.dver = metres; break;
    case 7: state.Dhor = metres; break;
    case 8: state.Dver = metres; break;
    case 9: state.Nhor = value; break;
    case 10: state.Nver = value; break;
    case 11: state.ApertureKind = value; break;
    // Only the low byte is kept: 0x0101 gives 1.
    case 12: state.PatternKind = static_cast<std::uint8_t>(value & 0xFF); break;
    default: break;
    }
}

PatternFileCheck CheckPatternFile(std::span<const std::uint8_t> bytes)
{
    PatternFileCheck check;
    // The 26-byte form, which has the records without the end mark, is accepted as well.
    if (bytes.size() != kPatternFileSize && bytes.size() != 2 * kPatternRecordCount) {
        check.problem = "it holds " + std::to_string(bytes.size()) + " bytes, and a pattern file holds "
            + std::to_string(kPatternFileSize) + " (" + std::to_string(2 * kPatternRecordCount)
            + " without its end mark)";
        return check;
    }
    if (bytes.size() == kPatternFileSize) {
        // The end mark is looked at only in the 28-byte form.
        const auto endMark = static_cast<std::uint16_t>(bytes[26] | (bytes[27] << 8));
        if (endMark != kPatternEndMark) {
            check.problem = "it ends in " + std::to_string(endMark) + " where a pattern file has its end mark "
                + std::to_string(kPatternEndMark);
            return check;
        }
    }
    std::vector<std::uint16_t> records = DecodePatternRecords(bytes);
    // The first record outside its range is reported; here records always holds thirteen, so
    // kRecordRanges is never overrun.
    for (std::size_t index = 0; index < records.size(); ++index) {
        const RecordRange &range = kRecordRanges[index];
        if (records[index] < range.lowest || records[index] > range.highest) {
            check.problem = "its " + std::string(range.name) + " is " + std::to_string(records[index])
                + ", and the program sets " + std::to_string(range.lowest) + " to " + std::to_string(range.highest);
            return check;
        }
    }
    check.records = std::move(records);
    return check;
}

PatternFileRead ReadPatternFile(const std::filesystem::path &file)
{
    PatternFileRead result;
    // The read is capped at 28 bytes; read.longer tells that the file holds more.
    const FileReadResult read = ReadPlainFile(file, kPatternFileSize);
    if (!read.ok) {
        result.error = read.reason;
        return result;
    }
    // opened is set before the content is checked, so a caller can tell an unreadable file from
    // one that is no pattern file.
    result.opened = true;
    if (read.longer) {
        result.error = "it holds more than " + std::to_string(kPatternFileSize) + " bytes, and a pattern file holds "
            + std::to_string(kPatternFileSize);
        return result;
    }
    PatternFileCheck check
        = CheckPatternFile(std::span(reinterpret_cast<const std::uint8_t *>(read.bytes.data()), read.bytes.size()));
    result.records = std::move(check.records);
    result.error = std::move(check.problem);
    if (result.sound())
        result.crc32 = PatternFileCrc32(EncodePatternRecords(result.records));
    return result;
}

PatternWriteStatus WritePatternFile(const std::filesystem::path &file, const SimulationState &state, std::string *reason)
{
    const auto bytes = EncodePatternFile(state);
    const FileWriteResult written = WriteFileSafely(
        file, std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()), LinkPolicy::WriteThrough);
    // The reason is copied whatever the status, so it may be empty on success.
    if (reason)
        *reason = written.reason;
    switch (written.status) {
    case FileWriteStatus::Written: return PatternWriteStatus::Written;
    case FileWriteStatus::CannotCreate: return PatternWriteStatus::CannotCreate;
    case FileWriteStatus::WriteFailed: break;
    }
    // WriteFailed is also the result for any status the switch does not list.
    return PatternWriteStatus::WriteFailed;
}

std::string PatternFileName(const std::string &chosen)
{
    return withReplacedEnd(chosen, std::nullopt, "BPE");
}

std::string PictureFileName(const std::string &chosen, bool bigSize)
{
    return withReplacedEnd(chosen, bigSize ? 'B' : 'M', "BMP");
}

std::vector<std::string> PatternsSharingPicture(const std::string &chosen, bool bigSize)
{
    // The pattern's own name and its folder come from the normalised name, so the chosen file is
    // skipped below even when its extension was rewritten.
    const auto [folder, own] = splitLastComponent(PatternFileName(chosen));
    const std::string picture = splitLastComponent(PictureFileName(chosen, bigSize)).second;
    std::vector<std::string> sharing;
    std::error_code error;
    // An error in opening or advancing the iterator ends the search with what was found so far; an
    // empty folder part means the current folder.
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code unreadable; // an entry that cannot be looked at is no pattern file
        if (name == own || !hasPatternExtension(name) || !entry->is_regular_file(unreadable))
            continue;
        // The folder part keeps its trailing separator, so folder + name is a usable path.
        if (splitLastComponent(PictureFileName(name, bigSize)).second == picture)
            sharing.push_back(folder + name);
    }
    // Sorting makes the list independent of the order the directory yields its entries.
    std::sort(sharing.begin(), sharing.end());
    return sharing;
}

} // namespace ondix
