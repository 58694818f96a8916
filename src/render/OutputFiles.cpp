/*
 * Lists the files a render run would write, each paired with a label naming the option that asks
 * for it, and refuses the run when two entries name one file. The labels serve only the error
 * message; the paths are compared pairwise through NameTheSameFile, so the first clashing pair in
 * list order is the one reported.
 */
#include "render/OutputFiles.h"

#include "frame/SafeFile.h"
#include "pattern_window/PatternSet.h"
#include "render/RenderOptions.h"

#include <string>
#include <utility>
#include <vector>

namespace ondix::render {
namespace {

/// Each file the options ask for, after the option that names it ("-o picture.png"); --save-bpe writes the
/// pattern file's settings file and picture beside it too.
std::vector<std::pair<std::string, std::string>> outputFiles(const RenderOptions &options)
{
    std::vector<std::pair<std::string, std::string>> files;
    // The suffix turns one --graphs prefix into two file names: prefix "out" gives "out-x.png" and
    // "out-y.png". An unset option adds nothing.
    const auto add = [&](const char *option, const std::optional<std::string> &file, const char *suffix = "") {
        if (file)
            files.emplace_back(std::string(option) + " " + *file, *file + suffix);
    };
    add("-o", options.output);
    add("--csv", options.csvFile);
    add("--graphs", options.graphsPrefix, "-x.png");
    add("--graphs", options.graphsPrefix, "-y.png");
    add("--marks-csv", options.marksCsvFile);
    add("--pdf", options.pdfFile);
    if (options.patternFileOut) {
        const std::string saved = "--save-bpe " + *options.patternFileOut;
        // One --save-bpe yields three files, each with its own label, so any of them can clash
        // with another output.
        const PatternSetNames set = PatternSetNamesOf(*options.patternFileOut, options.bigSize);
        files.emplace_back(saved, set.pattern);
        files.emplace_back("the settings file " + set.settings + " of " + saved, set.settings);
        files.emplace_back("the picture " + set.picture + " of " + saved, set.picture);
    }
    return files;
}

} // namespace

void RefuseOutputsSharingAFile(const RenderOptions &options)
{
    const auto files = outputFiles(options);
    // Each unordered pair is checked once; nine entries give 36 comparisons.
    for (auto first = files.begin(); first != files.end(); ++first)
        for (auto second = first + 1; second != files.end(); ++second)
            if (NameTheSameFile(first->second, second->second))
                throw UsageError(
                    first->first + " and " + second->first + " name the same file: give each output a file of its own");
}

} // namespace ondix::render
