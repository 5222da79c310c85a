/*
 * Runs app::startUp against services that take a Snapshot of the fixture when they are called, so
 * the order of steps can be read from what had already happened by then. One snapshot comes from
 * the ad service's init, the other from the load callback of scene "aa"; between them they place
 * the steps before or after those two moments. The clock is then advanced frame by frame to watch
 * the splash come in. A second test starts the app through AppHarness on several screen sizes and
 * checks the values start-up computes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/main/Startup.h"
#include "support/AppHarness.h"
#include "support/FakeResources.h"
#include "support/FakeRewardedVideoService.h"
#include "support/FakeUrlOpener.h"

namespace fs = std::filesystem;

namespace {

// What start-up had done when the ads were initialised and when the splash began to load.
struct Snapshot {
  bool statusBarHidden = false;
  // The -1s cannot pass for the expected 768 and 1024, so a snapshot that was never taken fails
  // the checks.
  app::StartupValues values{-1, -1, -1};
  bool purge = false;
  bool profileOnDisk = false;
  std::vector<std::string> console;
  std::size_t adInits = 0;
};

// A Runtime of its own, with services that look at the start-up's progress as it calls them.
class StartupOrder : public ::testing::Test {
 protected:
  class ProbeAds : public platform::AdService {
   public:
    explicit ProbeAds(StartupOrder& t) : t_(t) {}
    std::shared_ptr<platform::AdClient> init(const std::string& appId, Listener) override {
      // Recorded before the snapshot, so atInit.adInits already counts this call.
      appIds.push_back(appId);
      atInit = t_.snapshot();
      return std::make_shared<NullClient>();
    }
    std::optional<platform::Rect> bannerBounds() const override { return std::nullopt; }
    std::vector<std::string> appIds;
    Snapshot atInit;

   private:
    struct NullClient : platform::AdClient {
      void setAudience(int, int, std::vector<std::string>) override {}
      void load(platform::AdKind, const std::string&) override {}
      void show(const std::string&, std::optional<platform::AdAlign>) override {}
    };
    StartupOrder& t_;
  };

  class ProbeSplash : public platform::Scene {};

  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's directory.
    dir_ = fs::temp_directory_path() / ("orvanta-startup-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Dereferences runtime and ctx unchecked, so both must be set before startUp can reach a probe.
  Snapshot snapshot() {
    Snapshot s;
    s.statusBarHidden = runtime->display().statusBarHidden();
    s.values = ctx->startup;
    s.purge = runtime->scenes().purgeOnSceneChange();
    s.profileOnDisk = fs::exists(dir_ / "user.json");
    s.console = console.lines();
    s.adInits = ads.appIds.size();
    return s;
  }

  fs::path dir_;
  std::ostringstream out_, err_;
  platform::Console console{out_, err_};
  testing_support::FakeResources resources;
  std::unique_ptr<platform::JsonStore> store;
  platform::Settings settings = platform::Settings::fromJson({});
  testing_support::FakeUrlOpener urls;
  ProbeAds ads{*this};
  testing_support::FakeRewardedVideoService rewarded;
  // Members are destroyed in reverse order, so ctx, profiles and runtime go before the store and
  // services that runtime was given.
  std::unique_ptr<platform::Runtime> runtime;
  std::unique_ptr<app::ProfileStore> profiles;
  std::unique_ptr<app::AppContext> ctx;
};

TEST_F(StartupOrder, StepsRunInOrderAndTheSplashFadesInOverHalfASecond) {
  // Built here and not in a member initialiser, because dir_ has no value until SetUp has run.
  store = std::make_unique<platform::JsonStore>(dir_);
  runtime = std::make_unique<platform::Runtime>(
      platform::ScreenMetrics::forPixels(960, 1024),
      platform::Services{resources, console, *store, settings, urls, ads, rewarded});
  profiles = std::make_unique<app::ProfileStore>(*store, console);
  // make_unique cannot forward the bare {} initialisers, hence the plain new.
  ctx = std::unique_ptr<app::AppContext>(
      new app::AppContext{*runtime, *profiles, {}, {}, app::AppSettings{}, {}});
  ctx->settings.appIDStartup = "startup-id";

  Snapshot atSplashLoad;
  runtime->scenes().registerScene(
      "aa", {[&] { atSplashLoad = snapshot(); }, [] { return std::make_unique<ProbeSplash>(); }});

  auto banner = app::startUp(*ctx);

  // Steps 1-3 come before the banner, the profile after it.
  EXPECT_EQ(ads.appIds, std::vector<std::string>{"startup-id"});
  EXPECT_TRUE(ads.atInit.statusBarHidden);
  EXPECT_EQ(ads.atInit.values._x, 768);
  EXPECT_EQ(ads.atInit.values._y, 1024);
  // At 960 x 1024 the scale is 1, so 960 - 768 = 192 units are spare, 96 on each side of the
  // canvas.
  EXPECT_EQ(ads.atInit.values.screenLeft, -96);
  EXPECT_TRUE(ads.atInit.purge);
  EXPECT_FALSE(ads.atInit.profileOnDisk);
  EXPECT_TRUE(ads.atInit.console.empty());
  // The splash loads last, after the profile was saved and the console line written.
  EXPECT_TRUE(atSplashLoad.profileOnDisk);
  EXPECT_EQ(atSplashLoad.console, std::vector<std::string>{"768\t1024"});
  EXPECT_EQ(atSplashLoad.adInits, 1u);

  ASSERT_EQ(runtime->scenes().currentName(), "aa");
  auto* splash = runtime->scenes().current();
  ASSERT_NE(splash, nullptr);
  double lowestAlpha = 1;
  double farthest = 0;
  // The 2000 ms bound ends the loop if the transition never does; the time check below then fails.
  while (runtime->scenes().transitioning() && runtime->clock().now() < 2000) {
    lowestAlpha = std::min(lowestAlpha, splash->view().alpha());
    farthest = std::max(farthest, std::fabs(splash->view().x()));
    runtime->advanceBy(1000.0 / 60);
  }
  EXPECT_LT(lowestAlpha, 0.5) << "a fade";
  EXPECT_EQ(farthest, 0) << "not a slide";
  // Time moves in whole frames: 30 of them make 500 ms, and one frame of slack covers rounding.
  EXPECT_NEAR(runtime->clock().now(), 500, 1000.0 / 60);
}

TEST(StartupValues, TheConsoleLineIsTheCanvasWhateverTheScreenAndScreenLeftIsItsLeftEdge) {
  struct Case {
    int w, h;
    double screenLeft;
  };
  // On 1920 x 1080 the 1024 units of height give a width of 1024 * 1920 / 1080 = 1820.4; the
  // 1052.4 beyond the canvas split evenly, so the left edge is near -526.2. On 768 x 2048 the
  // spare room is vertical and the edge stays at 0.
  for (const Case& c :
       {Case{768, 1024, 0}, Case{1536, 2048, 0}, Case{960, 1024, -96}, Case{768, 2048, 0},
        Case{1920, 1080, -0.5 * (1024.0 * 1920 / 1080 - 768)}}) {
    testing_support::AppHarness h({.pixelWidth = c.w, .pixelHeight = c.h});
    ASSERT_FALSE(h.console().empty());
    EXPECT_EQ(h.console().front(), "768\t1024") << c.w << "x" << c.h;
    EXPECT_NEAR(h.ctx().startup.screenLeft, c.screenLeft, 1e-9) << c.w << "x" << c.h;
    EXPECT_EQ(h.ctx().startup._x, 768);
    EXPECT_EQ(h.ctx().startup._y, 1024);
  }
}

}  // namespace
