#pragma once

#include <string>
#include <string_view>

namespace ondix::render {

/// What a manual page says about itself beyond the text of its program's --help.
struct ManPageHeader {
    std::string program; ///< "ondix-render"
    std::string summary; ///< the one line after the name in NAME
    std::string source; ///< "Ondix 0.99"
    std::string date; ///< the release date, so that every build writes the same page
    std::string seeAlso; ///< "ondix(1)", or empty
};

/// A section-1 manual page (man(7) macros) written from a --help text of this shape:
///   "Usage: PROGRAM ARGUMENTS" on the first line: the SYNOPSIS;
///   paragraphs of unindented text before the first heading: the DESCRIPTION;
///   a heading (an unindented line followed directly by indented lines) with option rows
///   "  -o, --option VALUE   what it does" and deeper-indented continuation lines: OPTIONS;
///   unindented paragraphs after the options: NOTES.
/// Page and --help come from one text, so they cannot tell different stories.
std::string ManPageFromUsage(std::string_view usage, const ManPageHeader &header);

} // namespace ondix::render
