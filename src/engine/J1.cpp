#include "engine/J1.h"

#include "frame/Real6.h"
#include "frame/Rounding.h"
#include "frame/SafeFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace ondix {

namespace {

// J1(x) for x = 7.0, 7.1 … 16.3, rounded to what fits six characters: four decimals for values of at
// least 0, three for negative ones.
constexpr const char *kTableText = "-0.0050.02520.05430.08260.10960.13520.15920.18130.20140.2192"
                                   "0.23460.24760.25800.26570.27080.27310.27280.26970.26410.2559"
                                   "0.24530.23240.21740.20040.18160.16130.13950.11660.09280.0684"
                                   "0.04350.0184-0.007-0.031-0.056-0.079-0.101-0.122-0.142-0.160"
                                   "-0.177-0.191-0.204-0.214-0.223-0.228-0.232-0.233-0.232-0.229"
                                   "-0.223-0.216-0.206-0.194-0.181-0.166-0.149-0.131-0.111-0.091"
                                   "-0.070-0.049-0.027-0.0050.01660.03800.05900.07910.09840.1165"
                                   "0.13340.14880.16260.17470.18500.19340.19990.20430.20660.2069"
                                   "0.20510.20130.19550.18790.17840.16720.15440.14020.12470.1080"
                                   "0.09040.07200.05300.0335";

constexpr int kEntries = J1Tables::kLast - J1Tables::kFirst + 1;
constexpr std::size_t kFieldWidth = 6;

std::string_view describe(FileWriteStatus status)
{
    return status == FileWriteStatus::CannotCreate ? "cannot be created: " : "cannot be written: ";
}

// Written beside its place and renamed there, so that two programs started at once in one folder never
// read each other's half-written file; a symbolic link of that name is replaced, not written through.
// Returns why it failed, or an empty string.
std::string writeScratchFile(const std::filesystem::path &scratchFile)
{
    const FileWriteResult written = WriteFileSafely(scratchFile, J1TableText(), LinkPolicy::Replace);
    return written.ok() ? std::string() : std::string(describe(written.status)) + written.reason;
}

// The table text read back into text; returns why it could not be, or an empty string.
std::string readScratchFile(const std::filesystem::path &scratchFile, std::string &text)
{
    const std::size_t size = kEntries * kFieldWidth;
    const FileReadResult read = ReadPlainFile(scratchFile, size);
    if (!read.ok)
        return "cannot be opened for reading: " + read.reason;
    if (read.bytes.size() != size)
        return "is shorter than the 94 values written to it";
    text = read.bytes;
    return {};
}

// A plain decimal with a point and an optional leading minus, read the same under every locale; nothing for
// anything else.
std::optional<double> parseField(std::string_view field)
{
    const bool plainDecimal = !field.empty() && field.find_first_not_of("-.0123456789") == std::string_view::npos
        && field.find('-', 1) == std::string_view::npos
        && std::any_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
    double value = 0.0;
    const char *end = field.data() + field.size();
    const auto [stop, error] = plainDecimal ? std::from_chars(field.data(), end, value, std::chars_format::fixed)
                                            : std::from_chars_result {};
    if (!plainDecimal || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

double J1Series(double argument)
{
    const Real6 x = argument;
    const Real6 x2 = x * x;
    const Real6 x4 = x2 * x2;
    const Real6 x6 = x4 * x2;
    const Real6 x8 = x4 * x4;
    const Real6 x10 = x4 * x6;
    const Real6 x12 = x6 * x6;
    const Real6 x14 = x6 * x8;
    const Real6 x16 = x8 * x8;
    const Real6 x18 = x8 * x10;
    const Real6 x20 = x10 * x10;
    const Real6 x22 = x20 * x2;
    const Real6 x24 = x12 * x12;
    const Real6 x26 = x12 * x14;
    const double powers[] = { x2, x4, x6, x8, x10, x12, x14, x16, x18, x20, x22, x24, x26 };

    // c_k = 1 / (4^k k! (k+1)!); every denominator up to k = 13 is exact in a double.
    double sum = 1.0;
    double denominator = 1.0;
    for (int k = 1; k <= 13; ++k) {
        denominator *= 4.0 * k * (k + 1);
        const double term = (1.0 / denominator) * powers[k - 1];
        sum = (k % 2 == 1) ? sum - term : sum + term;
    }
    return Real6((x * 0.5) * sum);
}

const std::string &J1TableText()
{
    static const std::string text(kTableText);
    return text;
}

namespace {

// The 94 values of the table text with the slopes between them; returns why the text holds something else,
// or an empty string.
std::string parseTables(const std::string &text, J1Tables &tables)
{
    for (int i = 0; i < kEntries; ++i) {
        const std::string_view field = std::string_view(text).substr(i * kFieldWidth, kFieldWidth);
        const std::optional<double> value = parseField(field);
        if (!value)
            return "holds \"" + std::string(field) + "\" where a number was written";
        tables.value[static_cast<std::size_t>(i)] = Real6(*value);
    }
    for (std::size_t i = 0; i < tables.slope.size(); ++i)
        tables.slope[i] = Real6((tables.value[i + 1] - tables.value[i]) * 10.0);
    return {};
}

} // namespace

J1TablesResult BuildJ1Tables(const std::filesystem::path &scratchFile)
{
    J1TablesResult result;
    result.file = scratchFile;
    result.error = writeScratchFile(scratchFile);
    return result.ok() ? ReadJ1Tables(scratchFile) : result;
}

J1TablesResult ReadJ1Tables(const std::filesystem::path &scratchFile)
{
    J1TablesResult result;
    result.file = scratchFile;
    std::string text;
    result.error = readScratchFile(scratchFile, text);
    if (result.ok())
        result.error = parseTables(text, result.tables);
    return result;
}

J1Tables J1TablesInMemory()
{
    J1Tables tables;
    parseTables(J1TableText(), tables); // the program's own text always holds the values
    return tables;
}

double J1Value(const J1Tables &tables, double u)
{
    if (u <= 7.0)
        return J1Series(u);
    const std::int64_t n = Trunc(10.0 * u);
    const int index = static_cast<int>(std::clamp<std::int64_t>(n, J1Tables::kFirst, J1Tables::kLast - 1));
    return tables.valueAt(index) + tables.slopeAt(index) * (u - 0.1 * index);
}

double J1FullRange(const J1Tables &tables, double u)
{
    if (u <= kJ1TableLimit)
        return J1Value(tables, u);
    // J1(u) = sqrt(2 / (π u)) (P cos χ − Q sin χ), χ = u − 3π/4, with the first terms of P and Q for order 1
    // (μ = 4): P = 1 + 15 / (128 u²) − 14175 / (98304 u⁴) + 127702575 / (188743680 u⁶),
    // Q = 3 / (8 u) − 315 / (3072 u³) + 1091475 / (3932160 u⁵).
    const double w = 1.0 / u;
    const double w2 = w * w;
    const double p = 1.0 + w2 * (15.0 / 128.0 - w2 * (14175.0 / 98304.0 - w2 * (127702575.0 / 188743680.0)));
    const double q = w * (3.0 / 8.0 - w2 * (315.0 / 3072.0 - w2 * (1091475.0 / 3932160.0)));
    const double chi = u - 0.75 * std::numbers::pi;
    return std::sqrt(2.0 / (std::numbers::pi * u)) * (p * std::cos(chi) - q * std::sin(chi));
}

} // namespace ondix
