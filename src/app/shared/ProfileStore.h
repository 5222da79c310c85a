#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/shared/UserProfile.h"
#include "platform/services/Alerts.h"
#include "platform/services/Console.h"
#include "platform/services/JsonStore.h"
#include "platform/time/Loop.h"

namespace app {

inline constexpr const char* profileFileName = "user.json";

// Loads and saves the profile through the platform's JSON table store.
// - load gives nothing when the file is absent. A file that is present but unusable (not a
//   regular file, too large, too deep, unreadable or not one JSON object) is never overwritten
//   or deleted: it is moved aside beside itself under a name that says so, one stderr line
//   says where, and load gives nothing (a new profile follows at start-up).
// - A loaded profile with a known member of a type the app does not read (a "points" that is
//   a string) keeps working; before the first save that would replace such a member, a copy of
//   the file is kept aside.
// - save writes the whole profile atomically. A failure leaves the profile in memory as it is,
//   writes one stderr line (once until a save succeeds again) and, once attached to a loop,
//   tells the student once a run through an alert and retries on its own with a growing
//   delay; the store's end tries once more. Callers ignore the result.
//   An unusable file that could not be moved aside is never saved over, nor is one that became
//   unusable during the run: that one is moved aside first, as at load.
class ProfileStore {
 public:
  // The first retry after a failed save, and the longest delay between two.
  static constexpr platform::Millis firstRetryMs = 1000;
  static constexpr platform::Millis longestRetryMs = 60000;

  ProfileStore(platform::JsonStore& store, platform::Console& console)
      : store_(store), console_(console) {}
  ~ProfileStore();
  ProfileStore(const ProfileStore&) = delete;
  ProfileStore& operator=(const ProfileStore&) = delete;

  // Where retries are scheduled and the student is told of a failed save; both must outlive
  // the timers they hold, which the store's end does not cancel.
  void attach(platform::Loop& loop, platform::Alerts& alerts);

  std::optional<UserProfile> load(const std::string& fileName = profileFileName);
  bool save(const UserProfile& profile, const std::string& fileName = profileFileName);
  // Tries a failed save again now; true when nothing is left unsaved.
  bool flush();

  // For ProfileReload: as load, but an unusable file is left where it is (the profile in
  // memory goes on) and reported in one stderr line. After a failed save the file is stale,
  // so nothing is read and the profile in memory goes on.
  std::optional<UserProfile> reload(const std::string& fileName = profileFileName);

 private:
  bool write(const UserProfile& profile, const std::string& fileName, std::string& error);
  bool setAsideIfUnusable(const std::string& fileName, std::string& error);
  bool keepMistypedCopy(const UserProfile& profile, const std::string& fileName,
                        std::string& error);
  void failed(const std::string& fileName, const std::string& error);
  void scheduleRetry();
  std::optional<UserProfile> loaded(nlohmann::ordered_json table, const std::string& fileName);

  platform::JsonStore& store_;
  platform::Console& console_;
  platform::Loop* loop_ = nullptr;
  platform::Alerts* alerts_ = nullptr;
  bool lastSaveFailed_ = false;
  bool reloadReported_ = false;
  bool studentTold_ = false;
  std::set<std::string> guarded_;  // unusable files left in place: never saved over
  // Per file, the members as loaded whose types the app did not understand.
  std::map<std::string, nlohmann::ordered_json> mistyped_;
  // The latest profile whose save failed, and its file.
  std::optional<std::pair<UserProfile, std::string>> unsaved_;
  platform::Millis retryDelay_ = firstRetryMs;
  bool retryScheduled_ = false;
  // Timers hold this weakly: a retry that fires after the store is gone does nothing.
  std::shared_ptr<ProfileStore*> self_ = std::make_shared<ProfileStore*>(this);
};

}  // namespace app
