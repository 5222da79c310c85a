#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/shared/UserProfile.h"
#include "platform/services/Console.h"
#include "platform/services/JsonStore.h"

namespace app {

inline constexpr const char* profileFileName = "user.json";

// Loads and saves the profile through the platform's JSON table store.
// - load gives nothing when the file is absent. A file that is present but unreadable or not
//   one JSON object is never overwritten or deleted: it is moved aside beside itself under a
//   name that says so, one stderr line says where, and load gives nothing (a new profile
//   follows at start-up).
// - save writes the whole profile atomically; a failure leaves the profile in memory as it is
//   and writes one stderr line (once until a save succeeds again). Callers ignore the result.
//   An unusable file that could not be moved aside is never saved over.
class ProfileStore {
 public:
  ProfileStore(platform::JsonStore& store, platform::Console& console)
      : store_(store), console_(console) {}

  std::optional<UserProfile> load(const std::string& fileName = profileFileName);
  bool save(const UserProfile& profile, const std::string& fileName = profileFileName);

  // For ProfileReload: as load, but an unusable file is left where it is (the profile in
  // memory goes on) and reported in one stderr line. After a failed save the file is stale,
  // so nothing is read and the profile in memory goes on.
  std::optional<UserProfile> reload(const std::string& fileName = profileFileName);

 private:
  platform::JsonStore& store_;
  platform::Console& console_;
  bool lastSaveFailed_ = false;
  bool reloadReported_ = false;
  std::set<std::string> guarded_;  // unusable files left in place: never saved over
};

}  // namespace app
