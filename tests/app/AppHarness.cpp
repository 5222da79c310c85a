/*
 * Assembles a whole app for one test, with a temporary data directory, settings from the source
 * tree and a headless driver, then gives access to what the app wrote and which scene it is in.
 * The services are built first, the runtime on references to them, and the profile store, context
 * and driver after that. Scenes are registered before the app starts, and the destructor ends the
 * driver, banner and runtime before it deletes the directory.
 */
#include "support/AppHarness.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "app/SceneCatalogue.h"
#include "app/config/SettingsReader.h"
#include "app/main/Startup.h"
#include "platform/backend/sdl/SdlResources.h"
#include "support/Files.h"

namespace fs = std::filesystem;

namespace testing_support {

namespace {

nlohmann::json shippedSettings() {
  std::ifstream in(fs::path(ORVANTA_SOURCE_DIR) / "config" / "settings.json");
  if (!in) throw std::runtime_error("config/settings.json is missing from the source tree");
  return nlohmann::json::parse(in);
}

}  // namespace

AppHarness::AppHarness(AppHarnessOptions o) : dataDir_(makeTempDir("orvanta-app-")) {
  // Written before the profile is first loaded; the temporary stream closes at the end of this
  // statement, so the later read finds the bytes on disk.
  if (o.userJson) std::ofstream(dataDir_ / app::profileFileName, std::ios::binary) << *o.userJson;

  const auto metrics = platform::ScreenMetrics::forPixels(o.pixelWidth, o.pixelHeight);
  console_ = std::make_unique<platform::Console>(out_, err_);
  auto diagnostic = [c = console_.get()](const std::string& line) { c->diagnostic(line); };
  resources_ = std::make_unique<platform::sdl::SdlResources>(
      o.assets.value_or(fs::path(ORVANTA_BUILD_DIR) / "assets"), metrics.contentScale, diagnostic);
  store_ = std::make_unique<platform::JsonStore>(dataDir_);
  auto values = shippedSettings();
  // A JSON merge patch: nested objects merge key by key, arrays are replaced whole, and a null in
  // o.settings removes the shipped key.
  values.merge_patch(o.settings);
  settings_ = std::make_unique<platform::Settings>(platform::Settings::fromJson(values));
  settings_->setDiagnostics(diagnostic);

  platform::AdService& ads =
      o.simulatedAds ? static_cast<platform::AdService&>(simulatedAds_) : ads_;
  platform::RewardedVideoService& rewarded =
      o.simulatedAds ? static_cast<platform::RewardedVideoService&>(simulatedRewarded_) : rewarded_;
  runtime_ = std::make_unique<platform::Runtime>(
      metrics,
      platform::Services{*resources_, *console_, *store_, *settings_, urls_, ads, rewarded});
  // The simulated services need the runtime, which itself takes references to them, so they are
  // bound only once it exists.
  if (o.simulatedAds) {
    simulatedAds_.bind(*runtime_);
    simulatedRewarded_.bind(*runtime_);
  }
  profiles_ = std::make_unique<app::ProfileStore>(*store_, *console_);
  ctx_ = std::unique_ptr<app::AppContext>(
      new app::AppContext{*runtime_,
                          *profiles_,
                          app::UserProfile{},
                          app::StartupValues{},
                          app::readAppSettings(*settings_, *console_),
                          {}});
  driver_ = std::make_unique<platform::headless::Driver>(*runtime_, driverErr_);
  app::registerScenes(*ctx_);

  if (o.start) {
    banner_ = app::startUp(*ctx_);
  } else {
    ctx_->startup.screenLeft = metrics.left;
    auto stored = profiles_->load();
    ctx_->user = stored ? *stored : app::UserProfile::created();
  }
}

AppHarness::~AppHarness() {
  driver_.reset();
  banner_.reset();
  runtime_.reset();
  // With an error_code a file error is reported instead of thrown; an exception leaving a
  // destructor would end the process.
  std::error_code ec;
  fs::remove_all(dataDir_, ec);
}

const std::vector<std::string>& AppHarness::console() const {
  return console_->lines();
}

const std::vector<std::string>& AppHarness::diagnostics() const {
  return console_->diagnostics();
}

std::string AppHarness::scene() const {
  return runtime_->scenes().currentName();
}

nlohmann::ordered_json AppHarness::userFile() const {
  std::ifstream in(dataDir_ / app::profileFileName, std::ios::binary);
  // A missing file gives JSON null, so a test can tell it from an empty object.
  if (!in) return nullptr;
  return nlohmann::ordered_json::parse(in);
}

void AppHarness::goTo(const std::string& scene, platform::Effect e) {
  auto& scenes = runtime_->scenes();
  scenes.gotoScene(scene, e, 500);
  if (!scenes.registered(scene)) return;  // the manager has said so on stderr
  // A move asked for during a transition waits for it to end, so allow for two.
  constexpr double frame = 1000.0 / 60;
  // Gives up after 2000 ms of driver time, about 120 frames, without an error, so a test must
  // still check scene().
  for (double waited = 0;
       (scenes.transitioning() || scenes.currentName() != scene) && waited < 2000;
       waited += frame) {
    driver_->wait(frame);
  }
}

}  // namespace testing_support
