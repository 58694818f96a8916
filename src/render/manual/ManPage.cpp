#include "render/manual/ManPage.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace ondix::render {
namespace {

// An option row's description starts after the tag and a gap of at least two blanks; a line indented this
// far or further continues the description above it.
constexpr std::size_t kContinuationIndent = 8;

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::istringstream stream { std::string(text) };
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::size_t indentOf(const std::string &line)
{
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? line.size() : first;
}

bool isBlank(const std::string &line)
{
    return indentOf(line) == line.size();
}

std::string trimmed(const std::string &line)
{
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// roff reads a backslash as an escape; a minus that starts a word, or follows another, is an option's
// minus sign and must stay the ASCII character when a user copies it from the page.
std::string escaped(const std::string &text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char before = i == 0 ? ' ' : text[i - 1];
        if (c == '\\')
            result += "\\e";
        else if (c == '-' && (before == ' ' || before == '-' || before == '"' || before == '(' || before == '['))
            result += "\\-";
        else
            result += c;
    }
    return result;
}

// A text line of the page: a leading dot or apostrophe would make roff read it as a request.
std::string textLine(const std::string &line)
{
    const std::string text = escaped(trimmed(line));
    return (text.starts_with('.') || text.starts_with('\'')) ? "\\&" + text : text;
}

std::string quotedArgument(const std::string &text)
{
    std::string result = "\"";
    for (const char c : escaped(text))
        result += c == '"' ? std::string("\\(dq") : std::string(1, c);
    return result + "\"";
}

bool isPlaceholder(const std::string &word)
{
    bool hasLetter = false;
    for (const char c : word) {
        if (std::islower(static_cast<unsigned char>(c)))
            return false;
        hasLetter = hasLetter || std::isupper(static_cast<unsigned char>(c));
    }
    return hasLetter;
}

// One word of a synopsis or an option tag: options in bold, placeholders such as FILE in italics, the
// brackets and commas around them in roman.
std::string formattedWord(const std::string &word)
{
    const auto first = word.find_first_not_of("[");
    const auto last = word.find_last_not_of("],");
    if (first == std::string::npos || last == std::string::npos || last < first)
        return escaped(word);
    const std::string core = word.substr(first, last - first + 1);
    std::string font;
    if (core.starts_with('-'))
        font = "\\fB";
    else if (isPlaceholder(core))
        font = "\\fI";
    const std::string middle = font.empty() ? escaped(core) : font + escaped(core) + "\\fR";
    return word.substr(0, first) + middle + word.substr(last + 1);
}

std::string formattedWords(const std::string &text)
{
    std::istringstream words(text);
    std::string result;
    for (std::string word; words >> word;)
        result += (result.empty() ? "" : " ") + formattedWord(word);
    return result.starts_with('.') || result.starts_with('\'') ? "\\&" + result : result;
}

class PageWriter {
public:
    explicit PageWriter(const ManPageHeader &header)
    {
        std::string title;
        for (const char c : header.program)
            title += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        m_page << ".TH " << quotedArgument(title) << " 1 " << quotedArgument(header.date) << ' '
               << quotedArgument(header.source)
               << " \"User Commands\"\n"
               // No hyphenation: a CSV header or an option name broken at a line end reads as something else.
               // Lines are left-aligned, so a long unbreakable word never stretches the blanks of its line.
               << ".nh\n.ad l\n"
               << ".SH NAME\n"
               << escaped(header.program) << " \\- " << escaped(header.summary) << '\n';
    }

    void synopsis(const std::string &usageLine)
    {
        std::string arguments = trimmed(usageLine.substr(usageLine.find(':') + 1));
        const auto space = arguments.find(' ');
        const std::string program = arguments.substr(0, space);
        arguments = space == std::string::npos ? "" : arguments.substr(space + 1);
        m_page << ".SH SYNOPSIS\n.B " << escaped(program) << '\n';
        if (!arguments.empty())
            m_page << formattedWords(arguments) << '\n';
        m_page << ".SH DESCRIPTION\n";
    }

    void paragraph() { m_page << ".PP\n"; }
    void text(const std::string &line) { m_page << textLine(line) << '\n'; }

    void heading(const std::string &line)
    {
        if (!m_inOptions)
            m_page << ".SH OPTIONS\n";
        m_inOptions = true;
        m_page << ".SS " << quotedArgument(trimmed(line)) << '\n';
    }

    void option(const std::string &tag) { m_page << ".TP\n" << formattedWords(tag) << '\n'; }

    void notes()
    {
        if (!m_inNotes)
            m_page << ".SH NOTES\n";
        m_inNotes = true;
        m_page << ".PP\n";
    }

    bool inOptions() const { return m_inOptions; }

    std::string finished(const std::string &seeAlso)
    {
        if (!seeAlso.empty())
            m_page << ".SH SEE ALSO\n" << textLine(seeAlso) << '\n';
        return m_page.str();
    }

private:
    std::ostringstream m_page;
    bool m_inOptions = false;
    bool m_inNotes = false;
};

// "  --csv FILE             the plotted values": the tag, and what follows the first gap of two blanks.
void writeOptionRow(PageWriter &writer, const std::string &line)
{
    const std::string row = trimmed(line);
    const auto gap = row.find("  ");
    writer.option(row.substr(0, gap));
    if (gap != std::string::npos)
        writer.text(row.substr(gap));
}

} // namespace

std::string ManPageFromUsage(std::string_view usage, const ManPageHeader &header)
{
    const std::vector<std::string> lines = splitLines(usage);
    PageWriter writer(header);
    if (lines.empty())
        return writer.finished(header.seeAlso);
    writer.synopsis(lines.front());

    bool startsParagraph = true;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        if (isBlank(line)) {
            startsParagraph = true;
            continue;
        }
        const bool indented = indentOf(line) > 0;
        const bool nextIndented = i + 1 < lines.size() && !isBlank(lines[i + 1]) && indentOf(lines[i + 1]) > 0;
        if (indented && indentOf(line) < kContinuationIndent) {
            writeOptionRow(writer, line);
        } else if (indented) {
            writer.text(line);
        } else if (nextIndented) {
            writer.heading(line);
        } else {
            if (startsParagraph && writer.inOptions())
                writer.notes();
            else if (startsParagraph)
                writer.paragraph();
            writer.text(line);
        }
        startsParagraph = false;
    }
    return writer.finished(header.seeAlso);
}

} // namespace ondix::render
