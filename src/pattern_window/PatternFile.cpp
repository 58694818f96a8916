#include "pattern_window/PatternFile.h"

#include "frame/Rounding.h"
#include "frame/SafeFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

namespace ondix {

namespace {

std::uint16_t low16(std::int64_t value)
{
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) & 0xFFFFu);
}

std::uint16_t micrometres(double metres)
{
    return low16(Round(metres * 1000000));
}

void putRecord(std::array<std::uint8_t, kPatternFileSize> &bytes, int index, std::uint16_t value)
{
    bytes[static_cast<std::size_t>(2 * index)] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[static_cast<std::size_t>(2 * index + 1)] = static_cast<std::uint8_t>(value >> 8);
}

void applyPercent(std::int32_t &percent, std::int32_t &graphOn, std::uint16_t value)
{
    percent = value;
    graphOn = value > 0 ? 1 : -1;
}

// Splits a chosen name into its folder part (kept as written) and its last component.
std::pair<std::string, std::string> splitLastComponent(const std::string &chosen)
{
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
        if (name.size() < 5)
            name.insert(name.begin(), *letter); // nothing before the extension: the letter is the whole stem
        else
            name[name.size() - 5] = *letter;
    }
    name.replace(name.size() - 3, 3, extension);
    return folder + name;
}

// Whether a file name ends in ".BPE" in any case, as the files the open dialog lists do.
bool hasPatternExtension(const std::string &name)
{
    constexpr std::string_view kExtension = ".BPE";
    return name.size() >= kExtension.size()
        && std::equal(kExtension.begin(), kExtension.end(), name.end() - kExtension.size(),
            [](char wanted, char found) { return wanted == std::toupper(static_cast<unsigned char>(found)); });
}

} // namespace

std::array<std::uint8_t, kPatternFileSize> EncodePatternFile(const SimulationState &state)
{
    const std::uint16_t records[] = {
        low16(state.Magnification), low16(state.ExposureTime), low16(state.RedPercent), low16(state.GreenPercent),
        low16(state.BluePercent),   micrometres(state.dhor),    micrometres(state.dver), micrometres(state.Dhor),
        micrometres(state.Dver),    low16(state.Nhor),          low16(state.Nver),       low16(state.ApertureKind),
        state.PatternKind,          kPatternEndMark,
    };
    std::array<std::uint8_t, kPatternFileSize> bytes{};
    for (int i = 0; i < 14; ++i)
        putRecord(bytes, i, records[i]);
    return bytes;
}

std::vector<std::uint16_t> DecodePatternRecords(std::span<const std::uint8_t> bytes)
{
    std::vector<std::uint16_t> records;
    for (std::size_t at = 0; at + 1 < bytes.size() && records.size() < kPatternRecordCount; at += 2)
        records.push_back(static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
    return records;
}

void ApplyPatternRecord(SimulationState &state, int index, std::uint16_t value)
{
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
    case 12: state.PatternKind = static_cast<std::uint8_t>(value & 0xFF); break;
    default: break;
    }
}

PatternFileRead ReadPatternFile(const std::filesystem::path &file)
{
    PatternFileRead result;
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (std::filesystem::is_directory(status)) {
        result.error = "is a folder, not a pattern file";
        return result;
    }
    // A pipe or a device could block the program for ever or never end; a pattern file is a plain file.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        result.error = "is not a regular file";
        return result;
    }
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.error = errno != 0 ? std::strerror(errno) : "cannot be opened";
        return result;
    }
    std::array<std::uint8_t, 2 * kPatternRecordCount> bytes{};
    in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    result.opened = true;
    result.records = DecodePatternRecords(std::span(bytes.data(), static_cast<std::size_t>(in.gcount())));
    return result;
}

PatternWriteStatus WritePatternFile(const std::filesystem::path &file, const SimulationState &state, std::string *reason)
{
    const auto bytes = EncodePatternFile(state);
    const FileWriteResult written = WriteFileSafely(
        file, std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()), LinkPolicy::WriteThrough);
    if (reason)
        *reason = written.reason;
    switch (written.status) {
    case FileWriteStatus::Written: return PatternWriteStatus::Written;
    case FileWriteStatus::CannotCreate: return PatternWriteStatus::CannotCreate;
    case FileWriteStatus::WriteFailed: break;
    }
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
    const auto [folder, own] = splitLastComponent(PatternFileName(chosen));
    const std::string picture = splitLastComponent(PictureFileName(chosen, bigSize)).second;
    std::vector<std::string> sharing;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code unreadable; // an entry that cannot be looked at is no pattern file
        if (name == own || !hasPatternExtension(name) || !entry->is_regular_file(unreadable))
            continue;
        if (splitLastComponent(PictureFileName(name, bigSize)).second == picture)
            sharing.push_back(folder + name);
    }
    std::sort(sharing.begin(), sharing.end());
    return sharing;
}

} // namespace ondix
