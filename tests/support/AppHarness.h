#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/shared/AppContext.h"
#include "platform/Runtime.h"
#include "platform/backend/headless/Driver.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalRewardedVideoService.h"
#include "support/FakeAdService.h"
#include "support/FakeRewardedVideoService.h"
#include "support/FakeUrlOpener.h"

namespace platform::sdl {
class SdlResources;
}
namespace app {
class StartupBanner;
}

namespace testing_support {

struct AppHarnessOptions {
  int pixelWidth = 768, pixelHeight = 1024;
  std::optional<std::string> userJson =
      std::nullopt;   // initial "user.json" text; nullopt: no file (first run)
  bool start = true;  // run start-up (which opens the splash `aa`)
  nlohmann::json settings = nlohmann::json::object();          // overrides of config/settings.json
  std::optional<std::filesystem::path> assets = std::nullopt;  // nullopt: the demo content pack
  bool simulatedAds = false;  // the local ad and video simulations instead of the fakes
};

// The real app in-process and headless: every scene registered, real fonts, the demo content
// pack of the build tree, fakes for ads, rewarded videos (or, when asked, the local simulations
// that draw them) and web addresses, a fresh data
// directory (removed at destruction). Settings are config/settings.json merged with the
// overrides (a JSON merge patch: null removes a setting).
// Without start-up (start = false) no scene is open and nothing was written; `user` holds the
// stored profile, or a new one that is not saved.
class AppHarness {
 public:
  explicit AppHarness(AppHarnessOptions o = {});
  ~AppHarness();
  AppHarness(const AppHarness&) = delete;
  AppHarness& operator=(const AppHarness&) = delete;

  platform::Runtime& runtime() { return *runtime_; }
  app::AppContext& ctx() { return *ctx_; }
  platform::headless::Driver& driver() { return *driver_; }
  FakeAdService& ads() { return ads_; }
  FakeRewardedVideoService& rewarded() { return rewarded_; }
  platform::LocalAdService& simulatedAds() { return simulatedAds_; }
  platform::LocalRewardedVideoService& simulatedRewarded() { return simulatedRewarded_; }
  FakeUrlOpener& urls() { return urls_; }

  const std::vector<std::string>& console() const;      // the app's console lines so far
  const std::vector<std::string>& diagnostics() const;  // platform diagnostics (stderr) so far
  std::string scene() const;                            // current scene name
  nlohmann::ordered_json userFile() const;  // "user.json" read back; null when there is none
  std::filesystem::path dataDir() const { return dataDir_; }
  // Navigates and waits (virtual time) until the transition has ended.
  void goTo(const std::string& scene, platform::Effect e = platform::Effect::slideFromRight);

  // What the driver printed (its "scene: NAME" lines), kept off the test's own output.
  std::string driverOutput() const { return driverErr_.str(); }

 private:
  std::filesystem::path dataDir_;
  std::ostringstream out_, err_, driverErr_;
  std::unique_ptr<platform::Console> console_;
  std::unique_ptr<platform::sdl::SdlResources> resources_;
  std::unique_ptr<platform::JsonStore> store_;
  std::unique_ptr<platform::Settings> settings_;
  FakeUrlOpener urls_;
  FakeAdService ads_;
  FakeRewardedVideoService rewarded_;
  platform::LocalAdService simulatedAds_;
  platform::LocalRewardedVideoService simulatedRewarded_;
  std::unique_ptr<platform::Runtime> runtime_;
  std::unique_ptr<app::ProfileStore> profiles_;
  std::unique_ptr<app::AppContext> ctx_;
  std::unique_ptr<platform::headless::Driver> driver_;
  std::shared_ptr<app::StartupBanner> banner_;
};

}  // namespace testing_support
