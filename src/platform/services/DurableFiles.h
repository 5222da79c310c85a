#pragma once

#include <filesystem>
#include <string>

namespace platform::durable {

// The system calls a save is made of, each retried when a signal interrupts it.
bool writeAll(int fd, const std::string& data);
int fsyncFd(int fd);
int renamePath(const std::filesystem::path& from, const std::filesystem::path& to);
// Closes fd exactly once: on Linux the descriptor is gone even when close reports EINTR, and
// closing it again could close a descriptor opened meanwhile, so EINTR counts as closed.
int closeFd(int fd);

// Flushes a directory's entries, so that a file created or renamed in it survives a power cut.
// False (error set) when the flush fails; a filesystem that cannot flush directories at all
// is not a failure.
bool syncDirectory(const std::filesystem::path& dir, std::string* error);
// Creates dir and its missing parents, flushing each new directory's entry in its parent.
bool createDirectories(const std::filesystem::path& dir, std::string* error);

}  // namespace platform::durable
