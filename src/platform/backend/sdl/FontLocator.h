#pragma once

#include <filesystem>
#include <string>

namespace platform::sdl {

// The file of an installed face, found by family and style through fontconfig the way desktop
// programs find theirs (e.g. "Comic Neue", "DejaVu Sans:bold"). Empty when fontconfig has no
// face whose family matches.
std::filesystem::path findInstalledFont(const std::string& pattern);

}  // namespace platform::sdl
