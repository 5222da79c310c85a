#include "platform/backend/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/services/DurableFiles.h"

namespace platform::sdl {

namespace {

// Writes the PNG to fd and closes it; empty on success, else why.
std::string writePng(SDL_Surface& surface, int fd) {
  FILE* stream = ::fdopen(fd, "wb");
  if (!stream) {
    const std::string why = std::strerror(errno);
    durable::closeFd(fd);
    return why;
  }
  std::string why;
  SDL_RWops* out = SDL_RWFromFP(stream, SDL_FALSE);
  if (!out) {
    why = SDL_GetError();
  } else {
    errno = 0;
    const int encoded = IMG_SavePNG_RW(&surface, out, 0);
    const int saved = errno;
    SDL_RWclose(out);
    // A failed write leaves its errno; a failure of the encoder's own, SDL's message.
    if (encoded != 0) {
      why = std::ferror(stream) && saved != 0 ? std::strerror(saved) : IMG_GetError();
    }
  }
  // Buffered bytes meet a full disk only here.
  if (std::fflush(stream) != 0 && why.empty()) why = std::strerror(errno);
  if (std::fclose(stream) != 0 && why.empty()) why = std::strerror(errno);
  return why;
}

}  // namespace

std::string savePngFile(SDL_Surface& surface, const std::filesystem::path& png) {
  struct stat st {};
  if (::stat(png.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    return S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file";
  }
  std::error_code ec;
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
  const std::string temp = png.string() + ".part";
  int fd;
  do {
    // O_NONBLOCK: a FIFO left under the temporary name fails at once instead of waiting.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::strerror(errno);
  std::string why = writePng(surface, fd);
  if (why.empty() && durable::renamePath(temp, png) != 0) why = std::strerror(errno);
  if (!why.empty()) ::unlink(temp.c_str());
  return why;
}

}  // namespace platform::sdl
