#include "render/OutputFiles.h"

#include "frame/SafeFile.h"
#include "render/RenderOptions.h"

#include <string>
#include <utility>
#include <vector>

namespace ondix::render {
namespace {

/// Each file the options ask for, after the option that names it.
std::vector<std::pair<std::string, std::string>> outputFiles(const RenderOptions &options)
{
    std::vector<std::pair<std::string, std::string>> files;
    const auto add = [&](const char *option, const std::optional<std::string> &file, const char *suffix = "") {
        if (file)
            files.emplace_back(option, *file + suffix);
    };
    add("-o", options.output);
    add("--csv", options.csvFile);
    add("--graphs", options.graphsPrefix, "-x.png");
    add("--graphs", options.graphsPrefix, "-y.png");
    add("--marks-csv", options.marksCsvFile);
    add("--pdf", options.pdfFile);
    add("--save-bpe", options.patternFileOut);
    return files;
}

} // namespace

void RefuseOutputsSharingAFile(const RenderOptions &options)
{
    const auto files = outputFiles(options);
    for (auto first = files.begin(); first != files.end(); ++first)
        for (auto second = first + 1; second != files.end(); ++second)
            if (NameTheSameFile(first->second, second->second))
                throw UsageError(first->first + " " + first->second + " and " + second->first + " " + second->second
                    + " name the same file: give each output a file of its own");
}

} // namespace ondix::render
