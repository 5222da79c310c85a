#include "AppWindow.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "app/SceneCatalogue.h"
#include "app/main/Startup.h"
#include "app/shared/AppContext.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/services/LocalRewardedVideoService.h"

namespace bench {
namespace {

// The process's CPU time so far, user + system, in ticks of 1/100 s.
long cpuTicks() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  long sum = 0;
  for (int i = 1; i <= 15 && stat >> field; ++i) {
    if (i == 14 || i == 15) sum += std::stol(field);
  }
  return sum;
}

// The app started as the app's own main starts it, in a window of 768 x 1024 pixels.
struct AppInWindow {
  // Without a window, prints -1 for the parent and gives nullptr.
  static std::unique_ptr<AppInWindow> start(const std::filesystem::path& assets,
                                            platform::Settings settings = {},
                                            platform::RewardedVideoService* video = nullptr) {
    std::string why;
    auto window = platform::sdl::SdlWindow::open("bench", std::pair{768, 1024}, &why);
    if (!window) {
      std::printf("-1\n");
      return nullptr;
    }
    return std::make_unique<AppInWindow>(std::move(window), assets, std::move(settings), video);
  }
  AppInWindow(std::unique_ptr<platform::sdl::SdlWindow> opened, const std::filesystem::path& assets,
              platform::Settings settings, platform::RewardedVideoService* video)
      : window(std::move(opened)),
        world(assets, window->metrics().pixelWidth, window->metrics().pixelHeight,
              std::move(settings), video),
        profiles(world.store, world.console),
        ctx{world.runtime,        profiles,           app::UserProfile{},
            app::StartupValues{}, app::AppSettings{}, {}} {
    app::registerScenes(ctx);
    banner = app::startUp(ctx);
  }
  void run() { window->run(world.runtime, world.resources); }

  std::unique_ptr<platform::sdl::SdlWindow> window;
  World world;
  app::ProfileStore profiles;
  app::AppContext ctx;
  std::shared_ptr<app::StartupBanner> banner;
};

// The home menu has settled by then.
constexpr platform::Millis settledMs = 8000;
constexpr platform::Millis spanMs = 10000;

}  // namespace

void firstPresent(const std::filesystem::path& assets, long long startedAt) {
  const auto start = Clock::time_point(std::chrono::nanoseconds(startedAt));
  const auto app = AppInWindow::start(assets);
  if (!app) return;
  int presents = 0;
  app->window->onPresented([&](platform::sdl::SdlRenderer&) {
    if (++presents == 1) {
      std::printf("%.1f\n", msSince(start));
      app->window->stop();
    }
  });
  app->run();
}

void idleOnHome(const std::filesystem::path& assets) {
  const auto app = AppInWindow::start(assets);
  if (!app) return;
  int presents = 0;
  app->window->onPresented([&](platform::sdl::SdlRenderer&) { ++presents; });
  auto& loop = app->world.runtime.loop();
  int presentsBefore = 0;
  long ticksBefore = 0;
  loop.after(settledMs, [&] {
    presentsBefore = presents;
    ticksBefore = cpuTicks();
  });
  loop.after(settledMs + spanMs, [&] {
    std::printf("%ld %d\n", cpuTicks() - ticksBefore, presents - presentsBefore);
    app->window->stop();
  });
  app->run();
}

void runningCountdown(const std::filesystem::path& assets) {
  // A video that outlasts the span, and init and load over in 10 ms each. Made before the
  // app, as in the app's own main, so that the runtime is gone before the video's overlay.
  platform::LocalRewardedVideoService video;
  const auto app =
      AppInWindow::start(assets,
                         platform::Settings::fromJson(
                             {{"rewardedVideo.durationMs", 12000}, {"adSimulation.delayMs", 10}}),
                         &video);
  if (!app) return;
  video.bind(app->world.runtime);
  auto& loop = app->world.runtime.loop();
  std::vector<platform::Millis> presentedAt;
  app->window->onPresented([&](platform::sdl::SdlRenderer&) { presentedAt.push_back(loop.now()); });

  platform::Millis spanStart = 0;
  std::size_t presentsBefore = 0;
  long ticksBefore = 0;
  bool printed = false;
  const auto report = [&] {
    std::vector<int> perSecond(static_cast<std::size_t>(spanMs / 1000), 0);
    for (std::size_t i = presentsBefore; i < presentedAt.size(); ++i) {
      const auto second = static_cast<long>((presentedAt[i] - spanStart) / 1000);
      ++perSecond[static_cast<std::size_t>(
          std::clamp(second, 0L, static_cast<long>(perSecond.size()) - 1))];
    }
    std::printf("%ld %zu", cpuTicks() - ticksBefore, presentedAt.size() - presentsBefore);
    for (const int n : perSecond) std::printf(" %d", n);
    std::printf("\n");
    printed = true;
    app->window->stop();
  };
  const auto listener = [&](const platform::RewardedEvent& e) {
    using Kind = platform::RewardedEvent::Kind;
    if (e.kind == Kind::initialised) {
      video.load();
    } else if (e.kind == Kind::loaded) {
      video.show();
    } else if (e.kind == Kind::playbackBegan) {
      // The overlay opens at once, without an animation: half a second on, it has long
      // been on screen, and the span is half a second off the grid the countdown keeps.
      spanStart = loop.now() + 500;
      loop.at(spanStart, [&] {
        presentsBefore = presentedAt.size();
        ticksBefore = cpuTicks();
      });
      loop.at(spanStart + spanMs, report);
    }
  };
  loop.after(settledMs, [&] { video.init("bench", false, listener); });
  // Should the video never play, the parent is not left waiting.
  loop.after(settledMs + 4 * spanMs, [&] {
    if (printed) return;
    std::printf("-1\n");
    app->window->stop();
  });
  app->run();
}

}  // namespace bench
