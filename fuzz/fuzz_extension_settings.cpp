// Feeds arbitrary bytes to the program as the extensions' settings file beside a pattern file: the text is
// decoded, and what it names is encoded and decoded again, which must give the same settings without a problem.
#include "pattern_window/ExtensionsFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const ondix::ExtensionSettingsDecoded decoded = ondix::DecodeExtensionSettings(text);
    const ondix::ExtensionSettingsDecoded again
        = ondix::DecodeExtensionSettings(ondix::EncodeExtensionSettings(decoded.settings));
    if (!(again.settings == decoded.settings) || !again.problems.empty())
        std::abort();
    return 0;
}
