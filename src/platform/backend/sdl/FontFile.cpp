#include "platform/backend/sdl/FontFile.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/services/DurableFiles.h"
#include "platform/services/RegularFile.h"

namespace platform::sdl {

TTF_Font* openFontFile(const std::filesystem::path& file, int pixelSize, std::string* why) {
  std::string problem;
  const int fd = openRegularFile(file, &problem);
  if (fd < 0) {
    // The font's problems read as what the file is: "not a regular file".
    if (why) *why = problem.starts_with("is ") ? problem.substr(3) : problem;
    return nullptr;
  }
  FILE* stream = ::fdopen(fd, "rb");
  if (!stream) {
    if (why) *why = std::string("cannot be opened: ") + std::strerror(errno);
    durable::closeFd(fd);
    return nullptr;
  }
  SDL_RWops* source = SDL_RWFromFP(stream, SDL_TRUE);
  if (!source) {
    if (why) *why = std::string("cannot be opened: ") + SDL_GetError();
    std::fclose(stream);
    return nullptr;
  }
  // The face owns the source from here, and closes it with itself or on failure.
  TTF_Font* face = TTF_OpenFontRW(source, 1, pixelSize);
  if (!face && why) *why = std::string("cannot be opened: ") + TTF_GetError();
  return face;
}

}  // namespace platform::sdl
