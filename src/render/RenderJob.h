#pragma once

#include "render/RenderOptions.h"

#include <stdexcept>

namespace ondix::render {

/// A file could not be read or written; the message names it and says why.
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Makes the pattern the options describe, as MAKE would in a freshly started program, and writes every
/// output they ask for. Throws UsageError or RenderError.
void RunRender(const RenderOptions &options);

} // namespace ondix::render
