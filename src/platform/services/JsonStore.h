#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace platform {

// Tables saved as JSON under a file name in the app's own storage directory.
class JsonStore {
 public:
  // Larger or deeper files are unusable: no table the app writes comes near, and reading or
  // writing such a file would stall the one thread or exhaust its stack.
  static constexpr std::size_t maxFileBytes = 1024 * 1024;
  static constexpr std::size_t maxDepth = 64;

  struct Absent {};
  struct Loaded {
    nlohmann::ordered_json table;  // always a JSON object; member order kept
  };
  // The file exists but cannot be read, is not a regular file, is too large or too deeply
  // nested, or is not one JSON object. `reason` says which.
  struct Unusable {
    std::string reason;
  };
  using LoadResult = std::variant<Absent, Loaded, Unusable>;

  explicit JsonStore(std::filesystem::path directory) : dir_(std::move(directory)) {}

  const std::filesystem::path& directory() const { return dir_; }
  std::filesystem::path pathOf(const std::string& fileName) const { return dir_ / fileName; }

  // Follows a symlink to the file it names; never blocks on a FIFO or device. A file whose
  // bytes are those this store last read or wrote under its name gives the table they held
  // without being parsed again: several scenes read the profile back.
  LoadResult load(const std::string& fileName) const;
  // Atomic: writes a temporary file beside the target, flushes it to disk and renames it over
  // the old file, so an interrupted save leaves the old file whole. Creates the directory when
  // needed. A symlinked file is saved into the file the link names. Returns false (and sets
  // error) when any step fails, the last being the flush of the directory.
  bool save(const nlohmann::ordered_json& table, const std::string& fileName,
            std::string* error = nullptr) const;
  // Whether a save of fileName could be made at all: the directory exists or can be created,
  // and a file can be written in it. False with the reason in error otherwise.
  bool canSave(const std::string& fileName, std::string* error) const;
  // Moves an unusable file out of the way under a name that says so, beside it, and returns
  // the new path (empty on failure). Nothing is deleted.
  std::filesystem::path setAside(const std::string& fileName, const std::string& why) const;
  // Keeps the file's present content under a new name beside it as well, for a save about to
  // replace it; returns the new path (empty on failure).
  std::filesystem::path keepCopy(const std::string& fileName, const std::string& why) const;
  // Removes the temporary files that interrupted saves of fileName left behind; only safe
  // while no other process saves into the directory. Returns how many went.
  int removeTemporaries(const std::string& fileName) const;

  // The default storage directory: $XDG_DATA_HOME/<app>, or ~/.local/share/<app>.
  static std::filesystem::path defaultDirectory(const std::string& appFolder);

 private:
  struct Known {
    std::string text;
    nlohmann::ordered_json table;
  };

  std::filesystem::path dir_;
  mutable std::map<std::string, Known> known_;  // per file name, its latest bytes and table
};

}  // namespace platform
