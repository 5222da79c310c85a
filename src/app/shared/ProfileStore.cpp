#include "app/shared/ProfileStore.h"

#include <algorithm>
#include <variant>

namespace app {

ProfileStore::~ProfileStore() {
  // The loop and the alerts may be gone already: the last try neither schedules nor alerts.
  loop_ = nullptr;
  alerts_ = nullptr;
  if (!unsaved_) return;
  const std::string fileName = unsaved_->second;
  if (!flush()) {
    console_.diagnostic("could not save " + fileName +
                        " before the end either; the changes since its last save are lost");
  }
}

void ProfileStore::attach(platform::Loop& loop, platform::Alerts& alerts) {
  loop_ = &loop;
  alerts_ = &alerts;
  if (unsaved_) scheduleRetry();
}

std::optional<UserProfile> ProfileStore::loaded(nlohmann::ordered_json table,
                                                const std::string& fileName) {
  UserProfile profile = UserProfile::fromJson(std::move(table));
  auto mistyped = profile.mistypedMembers();
  if (mistyped.empty()) {
    mistyped_.erase(fileName);
  } else {
    mistyped_[fileName] = std::move(mistyped);
  }
  return profile;
}

std::optional<UserProfile> ProfileStore::load(const std::string& fileName) {
  auto result = store_.load(fileName);
  if (std::holds_alternative<platform::JsonStore::Absent>(result)) return std::nullopt;
  if (auto* table = std::get_if<platform::JsonStore::Loaded>(&result)) {
    return loaded(std::move(table->table), fileName);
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

// Before a save replaces a value the app did not understand, the file as it is is kept aside.
bool ProfileStore::keepMistypedCopy(const UserProfile& profile, const std::string& fileName,
                                    std::string& error) {
  auto it = mistyped_.find(fileName);
  if (it == mistyped_.end()) return true;
  const auto& saving = profile.json();
  const auto& stored = it->second;
  const bool replaces = std::any_of(stored.items().begin(), stored.items().end(), [&](auto m) {
    auto now = saving.find(m.key());
    return now == saving.end() || *now != m.value();
  });
  if (!replaces) return true;
  const auto keptAs = store_.keepCopy(fileName, "before-save");
  if (keptAs.empty()) {
    error = "a copy of its values the app does not read could not be kept aside";
    return false;
  }
  console_.diagnostic(fileName + " held values the app does not read; kept a copy as " +
                      keptAs.string() + " before saving over them");
  mistyped_.erase(it);
  return true;
}

// Another program may have written the file since the app read it: one the app cannot use is
// moved aside first, as at start, and never saved over.
bool ProfileStore::setAsideIfUnusable(const std::string& fileName, std::string& error) {
  const auto now = store_.load(fileName);
  // A file removed meanwhile leaves nothing to keep a copy of, and waiting for one would stop
  // every later save.
  if (std::holds_alternative<platform::JsonStore::Absent>(now)) mistyped_.erase(fileName);
  const auto* unusable = std::get_if<platform::JsonStore::Unusable>(&now);
  if (!unusable) return true;
  const auto keptAs = store_.setAside(fileName, "unusable");
  if (keptAs.empty()) {
    error = "it can no longer be used (" + unusable->reason + ") and could not be moved aside";
    return false;
  }
  // The values they came from were written over already, by the other program.
  mistyped_.erase(fileName);
  console_.diagnostic(fileName + " could no longer be used (" + unusable->reason +
                      "); kept it as " + keptAs.string() + " before saving the profile");
  return true;
}

bool ProfileStore::write(const UserProfile& profile, const std::string& fileName,
                         std::string& error) {
  if (guarded_.count(fileName) > 0) {
    error = "an unusable file there is kept untouched";
    return false;
  }
  if (!setAsideIfUnusable(fileName, error)) return false;
  if (!keepMistypedCopy(profile, fileName, error)) return false;
  return store_.save(profile.json(), fileName, &error);
}

bool ProfileStore::save(const UserProfile& profile, const std::string& fileName) {
  std::string error;
  if (write(profile, fileName, error)) {
    lastSaveFailed_ = false;
    unsaved_.reset();
    retryDelay_ = firstRetryMs;
    return true;
  }
  // A file kept untouched is never saved over: there is nothing to try again.
  if (guarded_.count(fileName) == 0) unsaved_.emplace(profile, fileName);
  failed(fileName, error);
  return false;
}

void ProfileStore::failed(const std::string& fileName, const std::string& error) {
  if (!lastSaveFailed_) {
    console_.diagnostic("could not save " + fileName + " (" + error +
                        "); the profile goes on in memory and the save will be tried again");
  }
  lastSaveFailed_ = true;
  if (!unsaved_) return;
  if (alerts_ && !studentTold_) {
    studentTold_ = true;
    alerts_->show({"Not saved",
                   "Your progress could not be saved yet. The app keeps it and tries again.",
                   {"OK"}},
                  [](std::optional<int>) {});
  }
  scheduleRetry();
}

void ProfileStore::scheduleRetry() {
  if (!loop_ || retryScheduled_) return;
  retryScheduled_ = true;
  std::weak_ptr<ProfileStore*> self = self_;
  loop_->after(retryDelay_, [self] {
    auto store = self.lock();
    if (!store) return;
    (*store)->retryScheduled_ = false;
    (*store)->flush();
  });
  retryDelay_ = std::min(retryDelay_ * 2, longestRetryMs);
}

bool ProfileStore::flush() {
  if (!unsaved_) return true;
  const auto [profile, fileName] = *unsaved_;
  return save(profile, fileName);
}

std::optional<UserProfile> ProfileStore::reload(const std::string& fileName) {
  // After a failed save the file is older than the profile in memory; reading it back would
  // undo the student's latest points and unlocks.
  if (lastSaveFailed_) return std::nullopt;
  auto result = store_.load(fileName);
  if (auto* table = std::get_if<platform::JsonStore::Loaded>(&result)) {
    reloadReported_ = false;
    return loaded(std::move(table->table), fileName);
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
