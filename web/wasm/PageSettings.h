#pragma once

#include "render/options/Options.h"

#include <string>
#include <string_view>

namespace ondix::web {

/// The largest mask picture the page takes, in pixels along either side, as the desktop program's.
inline constexpr int kLargestMaskSide = 2048;

/// Takes one setting of the web page's address (?red=100&type=dot) or of its controls into the settings. The
/// page's settings are ondix-render's options of the picture and its graphs, by the same names without the
/// leading dashes, read with the same ranges and choices and applied to the state with ApplyRenderOptions, so
/// that the same settings give the same picture as ondix-render. A switch ("noise-filter") takes 1 (on), 0
/// (off) or an empty value (on). The page shows the image behind a second lens with "image" 1 where
/// ondix-render writes it to a file. Returns an empty text when the setting was taken, otherwise what is wrong
/// with it, and leaves the settings unchanged.
std::string SetPageSetting(render::RenderOptions &settings, std::string_view name, std::string_view value);

/// Why settings that were each taken cannot go together, for the state they make, as ondix-render refuses them
/// ("white-light replaces the three lights: leave out wavelengths"); an empty text when they can.
std::string PageSettingsRefusal(const render::RenderOptions &settings, const SimulationState &state);

} // namespace ondix::web
