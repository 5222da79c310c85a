#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <string>

namespace platform::sdl {

// The face of a font file at a pixel size, opened as every outside file is (a regular file
// only, never waiting on a FIFO); nullptr with why set otherwise ("not a regular file",
// "cannot be opened: ...").
TTF_Font* openFontFile(const std::filesystem::path& file, int pixelSize, std::string* why);

}  // namespace platform::sdl
