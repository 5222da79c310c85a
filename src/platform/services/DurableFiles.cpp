/*
 * Wraps the POSIX calls that make a saved file last through a power cut. The directory functions
 * describe a failure in an optional error string; the others leave the reason in errno.
 */
#include "platform/services/DurableFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;

namespace platform::durable {

bool writeAll(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    // write may take fewer bytes than asked: if 4 of 10 go out, the next round sends the remaining
    // 6.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

int fsyncFd(int fd) {
  int r;
  do {
    r = ::fsync(fd);
  } while (r != 0 && errno == EINTR);
  return r;
}

int renamePath(const fs::path& from, const fs::path& to) {
  int r;
  do {
    r = ::rename(from.c_str(), to.c_str());
  } while (r != 0 && errno == EINTR);
  return r;
}

int closeFd(int fd) {
  const int r = ::close(fd);
  if (r != 0 && errno == EINTR) return 0;
  return r;
}

bool syncDirectory(const fs::path& dir, std::string* error) {
  int fd;
  do {
    fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (error) *error = "cannot open directory " + dir.string() + ": " + std::strerror(errno);
    return false;
  }
  const int r = fsyncFd(fd);
  // Saved because closing the descriptor may overwrite errno.
  const int saved = errno;
  closeFd(fd);
  // These two codes mean that the filesystem cannot flush a directory.
  if (r != 0 && saved != EINVAL && saved != ENOTSUP) {
    if (error) *error = "cannot flush directory " + dir.string() + ": " + std::strerror(saved);
    return false;
  }
  return true;
}

bool createDirectories(const fs::path& dir, std::string* error) {
  std::vector<fs::path> missing;
  std::error_code ec;
  for (fs::path p = dir; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
    missing.push_back(p);
    // The root is its own parent, so without this the walk upwards would not end.
    if (p == p.parent_path()) break;
  }
  // Collected from the deepest up, so made in reverse: for a/b/c, a comes first.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // Another process may have made it meanwhile; the check after the loop still catches a plain
    // file of that name.
    if (::mkdir(it->c_str(), 0755) != 0 && errno != EEXIST) {
      if (error) *error = "cannot create directory " + it->string() + ": " + std::strerror(errno);
      return false;
    }
    // A bare relative name has no parent part; its entry lies in the working directory.
    const fs::path parent = it->has_parent_path() ? it->parent_path() : fs::path(".");
    if (!syncDirectory(parent.empty() ? fs::path(".") : parent, error)) return false;
  }
  if (!fs::is_directory(dir, ec)) {
    if (error) *error = "cannot create directory " + dir.string() + ": not a directory";
    return false;
  }
  return true;
}

}  // namespace platform::durable
