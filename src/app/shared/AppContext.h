#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shared/ProfileStore.h"
#include "app/shared/UserProfile.h"
#include "platform/Runtime.h"

namespace app {

// The values start-up fixes once, in content units.
struct StartupValues {
  double _x = 768;        // the content width
  double _y = 1024;       // the content height
  double screenLeft = 0;  // L, the real screen's left edge
};

// The app's settings (read once at start-up from the settings file).
struct AppSettings {
  std::string appIDStartup;
  std::string placementIDBanner;
  std::string appIDChapter;
  std::string placementIDChapter;
  std::optional<std::string> sdkKeyRewarded;  // unset when missing or malformed
  std::string storePageURL;
  std::string socialPageURL;
  std::string microBlogPageURL;
  std::string contactEmail;
};

// What every scene of the app is given: the platform, the profile store, the live profile
// `user`, the start-up values and the settings. One per run, passed explicitly.
struct AppContext {
  platform::Runtime& runtime;
  ProfileStore& profiles;
  UserProfile user;
  StartupValues startup;
  AppSettings settings;
  // The advertising clients of the run, one per initialisation: an ad listener is never
  // withdrawn, so its client lives as long as the app.
  std::vector<std::shared_ptr<platform::AdClient>> adClients;

  void print(const std::string& line) { runtime.console().print(line); }
  // Sets the points of `user`; a total that is not a finite number is refused with one line
  // on the diagnostics, and the points stay as they were.
  bool setPoints(double total);
  // Saves `user` whole; the result is not examined by callers.
  void saveUser() { profiles.save(user); }
  // ProfileReload: `user` is replaced by a fresh load of "user.json" (kept when none).
  void reloadUser();
};

}  // namespace app
