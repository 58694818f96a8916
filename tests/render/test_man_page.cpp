#include "render/manual/ManPage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ondix::render {
namespace {

const ManPageHeader kHeader { "tool", "do one thing", "Ondix 1.0", "2026-01-02", "ondix(1)" };

struct PageCase {
    const char *name;
    const char *usage;
    std::vector<std::string> inOrder; ///< pieces of the page, each after the one before
};

// Each row is a --help text and what its page must say, in the order the page says it.
const PageCase kCases[] = {
    { "SynopsisWithOptionsBoldAndPlaceholdersItalic", "Usage: tool [FILE.BPE] [options] -o OUT\n",
        { ".TH \"TOOL\" 1 \"2026-01-02\" \"Ondix 1.0\"", ".SH NAME\ntool \\- do one thing\n",
            ".SH SYNOPSIS\n.B tool\n[\\fIFILE.BPE\\fR] [options] \\fB\\-o\\fR \\fIOUT\\fR\n",
            ".SH SEE ALSO\nondix(1)\n" } },
    { "ProseBeforeTheFirstHeadingIsTheDescription", "Usage: tool\n\nFirst paragraph,\ngoes on.\n\nSecond one.\n",
        { ".SH DESCRIPTION\n.PP\nFirst paragraph,\ngoes on.\n", ".PP\nSecond one.\n" } },
    { "HeadingsOptionRowsAndContinuations",
        "Usage: tool\n\nOutput\n  -o OUT       the picture\n  --red P, --blue P\n"
        "               intensity in percent\n               (0 to 100)\n\n  -h, --help   this text\n",
        { ".SH OPTIONS\n.SS \"Output\"\n", ".TP\n\\fB\\-o\\fR \\fIOUT\\fR\nthe picture\n",
            ".TP\n\\fB\\-\\-red\\fR \\fIP\\fR, \\fB\\-\\-blue\\fR \\fIP\\fR\nintensity in percent\n(0 to 100)\n",
            ".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\nthis text\n" } },
    { "ProseAfterTheOptionsIsNotes", "Usage: tool\n\nIntro.\n\nOutput\n  -o OUT   the picture\n\nAfter all.\nMore.\n",
        { ".SH DESCRIPTION\n.PP\nIntro.\n", ".SH OPTIONS\n", ".SH NOTES\n.PP\nAfter all.\nMore.\n", ".SH SEE ALSO" } },
    // roff would take a line that starts with a dot or an apostrophe as a request and drop it.
    { "LineStartingWithADotOrApostropheStaysText", "Usage: tool\n\nWrite\n.BPE files or\n'quoted' names.\n",
        { "Write\n\\&.BPE files or\n\\&'quoted' names.\n" } },
    { "BackslashIsPrinted", "Usage: tool\n\nOn Windows C:\\ondix.\n", { "On Windows C:\\eondix.\n" } },
    // An option's minus stays ASCII on the page; a hyphen inside a word stays a hyphen.
    { "MinusOfOptionsAndHyphenOfWords", "Usage: tool\n\nThe start-up value; --red=100, \"-\" or (-o).\n",
        { "The start-up value; \\-\\-red=100, \"\\-\" or (\\-o).\n" } },
    { "QuoteInHeading", "Usage: tool\n\nThe \"Print\" page\n  --pdf FILE   the page\n",
        { ".SS \"The \\(dqPrint\\(dq page\"\n" } },
};

// Failures name the case, not the bytes of its record.
void PrintTo(const PageCase &pageCase, std::ostream *out)
{
    *out << pageCase.name;
}

class ManPageCase : public testing::TestWithParam<PageCase> { };

TEST_P(ManPageCase, SaysWhatTheHelpSaysInOrder)
{
    const std::string page = ManPageFromUsage(GetParam().usage, kHeader);
    std::size_t from = 0;
    for (const std::string &piece : GetParam().inOrder) {
        const auto found = page.find(piece, from);
        ASSERT_NE(found, std::string::npos) << "missing or out of order:\n" << piece << "\nin:\n" << page;
        from = found + piece.size();
    }
}

// A line that begins with a blank breaks roff's filling; one that begins with a dot must be a request the
// page writer meant.
TEST_P(ManPageCase, EveryLineIsTextOrAKnownRequest)
{
    std::istringstream page(ManPageFromUsage(GetParam().usage, kHeader));
    for (std::string line; std::getline(page, line);) {
        EXPECT_FALSE(line.starts_with(' ')) << line;
        if (line.starts_with('.')) {
            const std::string request = line.substr(0, line.find(' '));
            EXPECT_TRUE(request == ".TH" || request == ".nh" || request == ".ad" || request == ".SH" || request == ".SS"
                || request == ".PP" || request == ".TP" || request == ".B")
                << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Usage, ManPageCase, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<PageCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace ondix::render
