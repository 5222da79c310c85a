/*
 * Opens a path, checks what kind of file it turned out to be, and reads its content under a byte
 * limit. Failures give nullopt or -1 and leave in why a phrase with no subject, for the caller to
 * put the file's name before. readRegularFile owns the descriptor it gets from openRegularFile and
 * closes it after readAtMost, which itself leaves the descriptor open.
 */
#include "platform/services/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/DurableFiles.h"

namespace platform {

namespace {

std::optional<std::string> failed(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return std::nullopt;
}

std::string tooLarge(std::size_t limit) {
  return "is larger than " + std::to_string(limit) + " bytes";
}

}  // namespace

int openRegularFile(const std::filesystem::path& path, std::string* why) {
  int fd;
  do {
    // Without O_NONBLOCK a FIFO would wait for a writer forever.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    failed(why, std::string("cannot be read: ") + std::strerror(errno));
    return -1;
  }
  struct stat st {};
  // The open descriptor is examined, not the path, so the answer holds for the very file that will
  // be read even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) {
    failed(why, std::string("cannot be read: ") + std::strerror(errno));
    durable::closeFd(fd);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    failed(why, S_ISDIR(st.st_mode) ? "is a directory, not a file" : "is not a regular file");
    durable::closeFd(fd);
    return -1;
  }
  return fd;
}

std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t limit,
                                           std::string* why) {
  const int fd = openRegularFile(path, why);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // Refuses an oversized file before reading any of it. The size is only a first hint: if fstat
  // fails or the file grows afterwards, readAtMost still counts the bytes itself.
  if (::fstat(fd, &st) == 0 && static_cast<std::size_t>(st.st_size) > limit) {
    durable::closeFd(fd);
    return failed(why, tooLarge(limit));
  }
  auto text = readAtMost(fd, limit, why);
  durable::closeFd(fd);
  return text;
}

std::optional<std::string> readAtMost(int fd, std::size_t limit, std::string* why) {
  std::string text;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failed(why, std::string("cannot be read: ") + std::strerror(errno));
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    // Exactly limit bytes pass and one more fails. The check follows each chunk, so text never
    // outgrows the limit by more than one buffer.
    if (text.size() > limit) return failed(why, tooLarge(limit));
  }
  return text;
}

}  // namespace platform
