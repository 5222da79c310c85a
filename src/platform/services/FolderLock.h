#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// An advisory lock held on a folder for as long as the object lives, so that two processes
// never write the same files. Creates the folder when it is missing.
class FolderLock {
 public:
  enum class Failure { heldElsewhere, unavailable };
  struct Error {
    Failure failure = Failure::unavailable;
    std::string message;
  };

  static std::optional<FolderLock> acquire(const std::filesystem::path& folder, Error* error);

  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace platform
