/*
 * Locks a folder with flock on a descriptor that the returned object owns, so closing it in the
 * destructor releases the lock. acquire does not wait for a holder: it reports heldElsewhere at
 * once, and its other failures as unavailable.
 */
#include "platform/services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/DurableFiles.h"

namespace platform {

std::optional<FolderLock> FolderLock::acquire(const std::filesystem::path& folder, Error* error) {
  auto fail = [&](Failure f, std::string message) -> std::optional<FolderLock> {
    if (error) *error = Error{f, std::move(message)};
    return std::nullopt;
  };
  std::string why;
  if (!durable::createDirectories(folder, &why)) return fail(Failure::unavailable, why);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return fail(Failure::unavailable,
                "cannot open " + folder.string() + ": " + std::strerror(errno));
  }
  int r;
  do {
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    // Kept because closing may change errno, which decides the kind of failure below.
    const int saved = errno;
    durable::closeFd(fd);
    if (saved == EWOULDBLOCK) return fail(Failure::heldElsewhere, folder.string() + " is in use");
    return fail(Failure::unavailable,
                "cannot lock " + folder.string() + ": " + std::strerror(saved));
  }
  return FolderLock(fd);
}

FolderLock::~FolderLock() {
  // A moved-from lock holds -1, so only the last owner closes the descriptor.
  if (fd_ >= 0) durable::closeFd(fd_);
}

}  // namespace platform
