#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Every file the app takes from outside (its profile, its settings, a font among the assets)
// is opened here, so that a FIFO, a device or a directory named as one is refused at once
// instead of hanging the one thread or filling its memory.

// A descriptor open for reading on a regular file, or -1 with why set ("cannot be read: ...",
// "is a directory, not a file", "is not a regular file"). Never blocks on a FIFO.
int openRegularFile(const std::filesystem::path& path, std::string* why);

// The whole content of a regular file of at most limit bytes; nullopt with why set otherwise
// (as above, or "is larger than N bytes"). An endless device is cut short at limit + 1 bytes.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t limit,
                                           std::string* why);

// What is left to read on fd, when it is at most limit bytes; nullopt with why set otherwise
// ("cannot be read: ...", "is larger than N bytes"). For what may come down a pipe.
std::optional<std::string> readAtMost(int fd, std::size_t limit, std::string* why);

}  // namespace platform
