#include "AppWindow.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "BenchWorld.h"
#include "app/SceneCatalogue.h"
#include "app/main/Startup.h"
#include "app/shared/AppContext.h"
#include "platform/backend/sdl/SdlWindow.h"

namespace bench {

void appWindow(const std::filesystem::path& assets, long long startedAt, bool idle) {
  const auto start = Clock::time_point(std::chrono::nanoseconds(startedAt));
  std::string why;
  auto window = platform::sdl::SdlWindow::open("bench", std::pair{768, 1024}, &why);
  if (!window) {
    std::printf("-1\n");
    return;
  }
  const auto metrics = window->metrics();
  World world(assets, metrics.pixelWidth, metrics.pixelHeight);
  app::ProfileStore profiles(world.store, world.console);
  app::AppContext ctx{world.runtime,        profiles,           app::UserProfile{},
                      app::StartupValues{}, app::AppSettings{}, {}};
  app::registerScenes(ctx);
  const auto banner = app::startUp(ctx);
  int presents = 0;
  window->onPresented([&](platform::sdl::SdlRenderer&) {
    ++presents;
    if (!idle && presents == 1) {
      std::printf("%.1f\n", msSince(start));
      window->stop();
    }
  });
  if (idle) {
    auto& loop = world.runtime.loop();
    int presentsBefore = 0;
    long ticksBefore = 0;
    const auto ticks = [] {
      std::ifstream stat("/proc/self/stat");
      std::string field;
      long sum = 0;
      for (int i = 1; i <= 15 && stat >> field; ++i) {
        if (i == 14 || i == 15) sum += std::stol(field);
      }
      return sum;
    };
    loop.after(8000, [&] {
      presentsBefore = presents;
      ticksBefore = ticks();
    });
    loop.after(18000, [&] {
      std::printf("%ld %d\n", ticks() - ticksBefore, presents - presentsBefore);
      window->stop();
    });
  }
  window->run(world.runtime, world.resources);
}

}  // namespace bench
