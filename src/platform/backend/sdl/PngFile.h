#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace platform::sdl {

// Writes the surface as a PNG file: into a temporary file beside it, renamed over it once every
// write and the close have succeeded, so that a full disk leaves the file as it was. A target
// that is there and is no regular file is refused without being opened: a FIFO would wait for
// a reader for ever. Empty on success, else why ("it is not a regular file", "No space left on
// device").
std::string savePngFile(SDL_Surface& surface, const std::filesystem::path& png);

}  // namespace platform::sdl
