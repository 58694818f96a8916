#pragma once

#include <string_view>

namespace ondix {

/// The text without the blanks and tabs at either end, as the shapes' and filters' texts are read.
inline std::string_view TrimmedText(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace ondix
