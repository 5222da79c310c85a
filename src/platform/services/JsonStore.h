#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace platform {

// Tables saved as JSON under a file name in the app's own storage directory.
class JsonStore {
 public:
  struct Absent {};
  struct Loaded {
    nlohmann::ordered_json table;  // always a JSON object; member order kept
  };
  // The file exists but cannot be read, or is not one JSON object. `reason` says which.
  struct Unusable {
    std::string reason;
  };
  using LoadResult = std::variant<Absent, Loaded, Unusable>;

  explicit JsonStore(std::filesystem::path directory) : dir_(std::move(directory)) {}

  const std::filesystem::path& directory() const { return dir_; }
  std::filesystem::path pathOf(const std::string& fileName) const { return dir_ / fileName; }

  LoadResult load(const std::string& fileName) const;
  // Atomic: writes a temporary file beside the target, flushes it to disk and renames it over
  // the old file, so an interrupted save leaves the old file whole. Creates the directory when
  // needed. Returns false (and sets error) when any step fails; the old file is then untouched.
  bool save(const nlohmann::ordered_json& table, const std::string& fileName,
            std::string* error = nullptr) const;
  // Moves an unusable file out of the way under a name that says so, beside it, and returns
  // the new path (empty on failure). Nothing is deleted.
  std::filesystem::path setAside(const std::string& fileName, const std::string& why) const;

  // The default storage directory: $XDG_DATA_HOME/<app>, or ~/.local/share/<app>.
  static std::filesystem::path defaultDirectory(const std::string& appFolder);

 private:
  std::filesystem::path dir_;
};

}  // namespace platform
