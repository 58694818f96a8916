#pragma once

#include "render/options/Options.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace ondix::render {

/// The command line was wrong; the message says what and how to fix it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the arguments after the program name, GNU style: "--red 100" or "--red=100", and after "--" only
/// the pattern file. Throws UsageError on anything it does not understand,
/// on a number out of range, and when no output was asked for.
RenderOptions ParseRenderOptions(const std::vector<std::string> &arguments);

/// Throws UsageError when the options ask for a combination the renderer refuses; ParseRenderOptions checks
/// the command line so, and the renderer again once the settings file beside the pattern file is added.
void CheckRenderOptions(const RenderOptions &options);

/// The text of --help.
std::string RenderUsage();

} // namespace ondix::render
