#include "app/shared/ProfileStore.h"

#include <variant>

namespace app {

std::optional<UserProfile> ProfileStore::load(const std::string& fileName) {
  auto result = store_.load(fileName);
  if (std::holds_alternative<platform::JsonStore::Absent>(result)) return std::nullopt;
  if (auto* loaded = std::get_if<platform::JsonStore::Loaded>(&result)) {
    return UserProfile::fromJson(std::move(loaded->table));
  }
  const std::string reason = std::get<platform::JsonStore::Unusable>(result).reason;
  const auto keptAs = store_.setAside(fileName, "unusable");
  if (keptAs.empty()) {
    // The file could not be moved away, so a save would overwrite it: the new profile then
    // lives in memory only.
    guarded_.insert(fileName);
    console_.diagnostic(fileName + " could not be used (" + reason +
                        ") and could not be moved aside; left it untouched, started a new "
                        "profile and will not save over it");
    return std::nullopt;
  }
  console_.diagnostic(fileName + " could not be used (" + reason + "); kept it as " +
                      keptAs.string() + " and started a new profile");
  return std::nullopt;
}

bool ProfileStore::save(const UserProfile& profile, const std::string& fileName) {
  std::string error;
  bool ok = false;
  if (guarded_.count(fileName) > 0) {
    error = "an unusable file there is kept untouched";
  } else {
    ok = store_.save(profile.json(), fileName, &error);
  }
  if (ok) {
    lastSaveFailed_ = false;
    return true;
  }
  if (!lastSaveFailed_) {
    console_.diagnostic("could not save " + fileName + " (" + error +
                        "); the profile goes on in memory");
  }
  lastSaveFailed_ = true;
  return false;
}

std::optional<UserProfile> ProfileStore::reload(const std::string& fileName) {
  // After a failed save the file is older than the profile in memory; reading it back would
  // undo the student's latest points and unlocks.
  if (lastSaveFailed_) return std::nullopt;
  auto result = store_.load(fileName);
  if (auto* loaded = std::get_if<platform::JsonStore::Loaded>(&result)) {
    reloadReported_ = false;
    return UserProfile::fromJson(std::move(loaded->table));
  }
  if (auto* unusable = std::get_if<platform::JsonStore::Unusable>(&result)) {
    if (!reloadReported_) {
      console_.diagnostic(fileName + " could not be read back (" + unusable->reason +
                          "); left it where it is and went on with the profile in memory");
    }
    reloadReported_ = true;
  }
  return std::nullopt;
}

}  // namespace app
