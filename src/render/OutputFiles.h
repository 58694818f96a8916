#pragma once

#include "render/options/Options.h"

namespace ondix::render {

/// Refuses (UsageError) a run whose outputs name one file twice, under the same name or another one
/// (-o same.png --save-bpe same.png): the second output would replace the first.
void RefuseOutputsSharingAFile(const RenderOptions &options);

} // namespace ondix::render
