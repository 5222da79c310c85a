#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace platform::sdl {

// The pixel size of a PNG or JPEG image read from its header alone (no decoding); nullopt
// for any other format or a header that cannot be read.
std::optional<std::pair<int, int>> readImageHeaderSize(const std::filesystem::path& file);

}  // namespace platform::sdl
