// Renderer and memory figures for bench/README.md. Not a test: it runs for a few minutes and
// prints tables.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "BenchAssets.h"
#include "HeavyPage.h"
#include "app/SceneCatalogue.h"
#include "app/main/Startup.h"
#include "app/shared/AppContext.h"
#include "platform/Runtime.h"
#include "platform/backend/sdl/FramePresenter.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/backend/sdl/SdlResources.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/services/NullServices.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double frameMs = 1000.0 / 60;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void paceFrom(Clock::time_point frameStart) {
  const double left = frameMs - msSince(frameStart);
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
}

struct Stats {
  double median = 0;
  double slowest = 0;
  int over = 0;
};
Stats statsOf(std::vector<double> v) {
  Stats s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  s.median = v[v.size() / 2];
  s.slowest = v.back();
  s.over =
      static_cast<int>(std::count_if(v.begin(), v.end(), [](double x) { return x > frameMs; }));
  return s;
}

struct World {
  World(const std::filesystem::path& assets, int w, int h)
      : metrics(platform::ScreenMetrics::forPixels(w, h)),
        resources(assets, metrics.contentScale),
        runtime(metrics,
                platform::Services{resources, console, store, settings, urls, ads, rewarded}) {}
  platform::ScreenMetrics metrics;
  platform::sdl::SdlResources resources;
  std::ostringstream out, err;
  platform::Console console{out, err};
  platform::JsonStore store{std::filesystem::temp_directory_path() / "orvanta-bench-store"};
  platform::Settings settings;
  platform::NullUrlOpener urls;
  platform::NullAdService ads;
  platform::NullRewardedVideoService rewarded;
  platform::Runtime runtime;
};

// What frames are drawn into: a surface, or (windowed) the frame of a window opened as the
// app's is, without GL, shown by copying what changed onto the window's surface.
struct Target {
  Target(int w, int h, bool windowed = false) {
    if (windowed) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        window = SDL_CreateWindow("bench", 0, 0, w, h, 0);
      }
      if (!window) {
        std::fprintf(stderr, "bench: no window (%s); run it under an X display\n", SDL_GetError());
        std::exit(2);
      }
    }
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
  }
  // The renderer's options as the headless driver and the window give them.
  platform::sdl::SdlRenderer::Options options(bool decodeInBackground = true) const {
    platform::sdl::SdlRenderer::Options o;
    o.decodeInBackground = decodeInBackground;
    o.target = surface;
    return o;
  }
  // Ends the frame: the renderer's queue carried out and, windowed, the frame on the screen.
  void present(const SDL_Rect* drawn = nullptr) {
    SDL_RenderFlush(renderer);
    if (!window) return;
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    const auto rects = platform::sdl::presentFrame(surface, shown, drawn == nullptr, drawn);
    if (!rects.empty()) {
      SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
    }
    SDL_PumpEvents();
  }
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// The floor: one full-screen clear. Hot, 200 back to back on memory still in cache; paced,
// one a frame at 60 frames a second as the frames below are drawn, each starting out of cache.
struct Floor {
  double hot = 0;
  double paced = 0;
  double memsetHot = 0;
  double memsetPaced = 0;
};

Floor floorOf(Target& t) {
  Floor f;
  std::vector<double> hot, paced;
  for (int i = 0; i < 200; ++i) {
    const auto s = Clock::now();
    SDL_SetRenderDrawColor(t.renderer, static_cast<Uint8>(i), 0, 0, 255);
    SDL_RenderClear(t.renderer);
    SDL_RenderFlush(t.renderer);
    hot.push_back(msSince(s));
  }
  for (int i = 0; i < 120; ++i) {
    const auto s = Clock::now();
    SDL_SetRenderDrawColor(t.renderer, static_cast<Uint8>(i), 0, 0, 255);
    SDL_RenderClear(t.renderer);
    SDL_RenderFlush(t.renderer);
    paced.push_back(msSince(s));
    paceFrom(s);
  }
  f.hot = statsOf(hot).median;
  f.paced = statsOf(paced).median;
  // The bare memory bandwidth, the same way: a memset of the screen's bytes.
  const std::size_t bytes = static_cast<std::size_t>(t.surface->pitch) * t.surface->h;
  std::vector<unsigned char> block(bytes);
  hot.clear();
  paced.clear();
  for (int i = 0; i < 200; ++i) {
    const auto s = Clock::now();
    std::memset(block.data(), i, bytes);
    hot.push_back(msSince(s));
  }
  for (int i = 0; i < 120; ++i) {
    const auto s = Clock::now();
    std::memset(block.data(), i, bytes);
    paced.push_back(msSince(s));
    paceFrom(s);
  }
  f.memsetHot = statsOf(hot).median;
  f.memsetPaced = statsOf(paced).median;
  return f;
}

// Draws until nothing is waiting to be decoded.
void warm(platform::sdl::SdlRenderer& r, platform::Group& stage) {
  for (int i = 0; i < 120; ++i) {
    const auto s = Clock::now();
    r.draw(stage);
    paceFrom(s);
  }
}

struct ScrollFigures {
  Stats draw;
  Stats present;
};

ScrollFigures scrolling(const std::filesystem::path& assets, int w, int h, bool windowed) {
  World world(assets, w, h);
  Target target(w, h, windowed);
  auto view = bench::buildHeavyPage(world.runtime, world.runtime.sceneLayer(), 12, 0);
  platform::sdl::SdlRenderer r(target.renderer, world.resources, world.metrics, target.options());
  warm(r, world.runtime.stage());
  target.present();
  std::vector<double> frames, presents;
  // 40 units a frame (2400 a second, a brisk flick) for 10 s: through about 3.5 images.
  for (int i = 0; i < 600; ++i) {
    const auto s = Clock::now();
    view->scrollToOffset(-40.0 * i);
    r.draw(world.runtime.stage());
    SDL_RenderFlush(target.renderer);
    frames.push_back(msSince(s));
    const auto p = Clock::now();
    const SDL_Rect drawn = r.damage();
    target.present(&drawn);
    presents.push_back(msSince(p));
    paceFrom(s);
  }
  return {statsOf(frames), statsOf(presents)};
}

class PageScene : public platform::Scene {
 public:
  explicit PageScene(platform::Runtime& rt) : rt_(rt) {}
  void create() override { bench::buildHeavyPage(rt_, view(), 12, 100); }

 private:
  platform::Runtime& rt_;
};

class MenuScene : public platform::Scene {
 public:
  explicit MenuScene(platform::Runtime& rt) : rt_(rt) {}
  void create() override {
    auto r = rt_.display().newRect(768, 1024);
    r->setAnchor(0, 0);
    r->setFill({0.9, 0.9, 0.8, 1});
    r->setTouchHandler([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::ended) {
        rt_.scenes().gotoScene("page", platform::Effect::slideLeft, 500);
      }
      return true;
    });
    view().insert(r);
  }

 private:
  platform::Runtime& rt_;
};

struct TapFigures {
  double tapToFirstFrame = 0;
  double tapToImages = -1;  // until no white stand-in is left on screen
  Stats transition;
};

TapFigures tapToTransition(const std::filesystem::path& assets, int w, int h) {
  World world(assets, w, h);
  Target target(w, h);
  auto& rt = world.runtime;
  rt.scenes().registerScene("menu", {{}, [&] { return std::make_unique<MenuScene>(rt); }});
  rt.scenes().registerScene("page", {{}, [&] { return std::make_unique<PageScene>(rt); }});
  rt.scenes().gotoScene("menu", platform::Effect::fade, 0);
  platform::sdl::SdlRenderer r(target.renderer, world.resources, world.metrics, target.options());
  rt.advanceBy(frameMs);
  warm(r, rt.stage());
  TapFigures out;
  const auto tap = Clock::now();
  rt.input().touchBegan(0, {384, 512});
  rt.input().touchEnded(0, {384, 512});
  rt.loop().runDue();
  rt.advanceBy(frameMs);
  r.draw(rt.stage());
  SDL_RenderFlush(target.renderer);
  out.tapToFirstFrame = msSince(tap);
  std::vector<double> frames;
  for (int i = 0; i < 40; ++i) {
    const auto s = Clock::now();
    rt.advanceBy(frameMs);
    r.draw(rt.stage());
    SDL_RenderFlush(target.renderer);
    frames.push_back(msSince(s));
    if (out.tapToImages < 0 && r.standIns() == 0) out.tapToImages = msSince(tap);
    paceFrom(s);
  }
  out.transition = statsOf(frames);
  return out;
}

class ImagesScene : public platform::Scene {
 public:
  ImagesScene(platform::Runtime& rt, int first, int count)
      : rt_(rt), first_(first), count_(count) {}
  void create() override {
    platform::ScrollView::Options o;
    o.top = 100;
    o.height = 824;
    auto view = rt_.display().newScrollView(o);
    this->view().insert(view);
    for (int i = 0; i < count_; ++i) {
      auto img = rt_.display().newImageRect(bench::pageName(first_ + i), 765, 6900);
      img->setAnchor(0, 0);
      img->setPosition(1.5, 6900.0 * i);
      view->insert(img);
    }
  }

 private:
  platform::Runtime& rt_;
  int first_;
  int count_;
};

std::string sceneName(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "s%d", i);
  return buf;
}

// 191 scenes holding 403 images in all, entered one after another; with `draw`, every frame
// is drawn (each image decoded as soon as it shows), else the run is headless.
void manyScenes(const std::filesystem::path& assets, bool draw, int w, int h) {
  World world(assets, w, h);
  auto& rt = world.runtime;
  int image = 0;
  for (int s = 0; s < 191; ++s) {
    const int count = s < 21 ? 3 : 2;
    rt.scenes().registerScene(
        sceneName(s),
        {{}, [&rt, image, count] { return std::make_unique<ImagesScene>(rt, image, count); }});
    image += count;
  }
  std::unique_ptr<Target> target;
  std::unique_ptr<platform::sdl::SdlRenderer> r;
  if (draw) {
    target = std::make_unique<Target>(w, h);
    r = std::make_unique<platform::sdl::SdlRenderer>(target->renderer, world.resources,
                                                     world.metrics, target->options(false));
  }
  for (int s = 0; s < 191; ++s) {
    rt.scenes().gotoScene(sceneName(s), platform::Effect::fade, 500);
    for (int f = 0; f < 36; ++f) {
      rt.advanceBy(frameMs);
      if (r) r->draw(rt.stage());
    }
  }
}

// The app itself over the demo content pack: every scene of its catalogue entered in turn, 36
// frames each, every frame drawn.
void appScenes(const std::filesystem::path& assets, int w, int h, bool windowed) {
  World world(assets, w, h);
  app::ProfileStore profiles(world.store, world.console);
  app::AppContext ctx{world.runtime,        profiles,           app::UserProfile{},
                      app::StartupValues{}, app::AppSettings{}, {}};
  app::registerScenes(ctx);
  Target target(w, h, windowed);
  platform::sdl::SdlRenderer r(target.renderer, world.resources, world.metrics,
                               target.options(false));
  for (const auto& def : app::sceneCatalogue()) {
    world.runtime.scenes().gotoScene(def.name, platform::Effect::fade, 500);
    for (int f = 0; f < 36; ++f) {
      world.runtime.advanceBy(frameMs);
      r.draw(world.runtime.stage());
      const SDL_Rect drawn = r.damage();
      target.present(&drawn);
    }
  }
}

// The app in its own window, as a student starts it. `startedAt`: the steady clock when the
// parent started this process, in ns. Prints the milliseconds from then to the first present,
// or with `idle`, the CPU ticks and presents over 10 s once the home menu has settled (the
// splash hands over to it at about 6 s).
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

// The high-water mark of this process's memory (VmHWM), in MB.
double ownPeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return -1;
}

// Peak memory of the run in a fresh process, which reports its own high-water mark (the
// kernel's figure for a child would count the pages it shared with this one before exec).
double peakMegabytesOf(const std::filesystem::path& assets, const std::string& run, int w, int h) {
  const std::string cmd = "/proc/" + std::to_string(getpid()) + "/exe '" + assets.string() + "' " +
                          run + " " + std::to_string(w) + " " + std::to_string(h);
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return -1;
  double mb = -1;
  if (std::fscanf(p, "%lf", &mb) != 1) mb = -1;
  pclose(p);
  return mb;
}

// The demo content pack the build makes beside this program.
std::filesystem::path appAssets() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace

// Runs this program again with `args` and reads the first line it prints.
std::string childLine(const std::filesystem::path& assets, const std::string& args) {
  const std::string cmd =
      "/proc/" + std::to_string(getpid()) + "/exe '" + assets.string() + "' " + args;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return "";
  char buf[256] = {0};
  if (!std::fgets(buf, sizeof buf, p)) buf[0] = 0;
  pclose(p);
  return buf;
}

double median(std::vector<double> v) {
  return v.empty() ? -1 : statsOf(std::move(v)).median;
}

int main(int argc, char** argv) {
  const std::filesystem::path assets =
      argc > 1 ? std::filesystem::path(argv[1])
               : std::filesystem::temp_directory_path() / "orvanta-bench-assets";
  std::filesystem::create_directories(assets);
  if (argc > 3 && (std::string(argv[2]) == "--app-window" || std::string(argv[2]) == "--idle")) {
    appWindow(appAssets(), std::atoll(argv[3]), std::string(argv[2]) == "--idle");
    return 0;
  }
  if (argc > 4) {
    const std::string run = argv[2];
    const int w = std::atoi(argv[3]);
    const int h = std::atoi(argv[4]);
    // One figure alone, for a profiler.
    if (run == "--tap") {
      bench::linkPageImages(assets, 403);
      bench::writeButtonImages(assets);
      const TapFigures t = tapToTransition(assets, w, h);
      std::printf("tap to first frame %.2f ms, to images %.2f ms, transition slowest %.2f ms\n",
                  t.tapToFirstFrame, t.tapToImages, t.transition.slowest);
      return 0;
    }
    if (run == "--scroll") {
      bench::linkPageImages(assets, 403);
      bench::writeButtonImages(assets);
      const ScrollFigures s = scrolling(assets, w, h, false);
      std::printf("scroll median %.2f ms, slowest %.2f ms\n", s.draw.median, s.draw.slowest);
      return 0;
    }
    if (run == "--app-scenes" || run == "--app-scenes-windowed") {
      appScenes(appAssets(), w, h, run == "--app-scenes-windowed");
    } else {
      manyScenes(assets, run == "--scenes-drawn", w, h);
    }
    std::printf("%.1f\n", ownPeakMegabytes());
    return 0;
  }
  bench::linkPageImages(assets, 403);
  bench::writeButtonImages(assets);
  std::printf("cores: %u\n\n", std::thread::hardware_concurrency());
  std::printf(
      "| screen | clear hot | clear paced (floor) | memset hot / paced | scroll median | / floor "
      "| scroll slowest | frames > 16.7 ms | tap to first frame | tap to images | transition "
      "slowest |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
  const std::pair<int, int> sizes[] = {{768, 1024}, {1536, 2048}};
  for (auto [w, h] : sizes) {
    Floor floor;
    {
      Target t(w, h);
      floor = floorOf(t);
    }
    const Stats s = scrolling(assets, w, h, false).draw;
    const TapFigures tap = tapToTransition(assets, w, h);
    std::printf(
        "| %dx%d | %.2f ms | %.2f ms | %.2f / %.2f ms | %.2f ms | %.2f | %.2f ms | %d of 600 | "
        "%.1f ms | %.1f ms | %.2f ms |\n",
        w, h, floor.hot, floor.paced, floor.memsetHot, floor.memsetPaced, s.median,
        s.median / floor.paced, s.slowest, s.over, tap.tapToFirstFrame, tap.tapToImages,
        tap.transition.slowest);
    std::fflush(stdout);
  }
  const bool display = std::getenv("DISPLAY") != nullptr;
  if (display) {
    std::printf(
        "\nwindowed (the frame shown through the window's surface):\n\n| screen | draw median | "
        "present median | present slowest | frame slowest |\n|---|---|---|---|---|\n");
    for (auto [w, h] : sizes) {
      const ScrollFigures f = scrolling(assets, w, h, true);
      std::printf("| %dx%d | %.2f ms | %.2f ms | %.2f ms | %.2f ms |\n", w, h, f.draw.median,
                  f.present.median, f.present.slowest, f.draw.slowest + f.present.slowest);
      std::fflush(stdout);
    }
    std::vector<double> startups;
    for (int i = 0; i < 7; ++i) {
      const auto started = Clock::now().time_since_epoch();
      const std::string line = childLine(
          assets, "--app-window " +
                      std::to_string(
                          std::chrono::duration_cast<std::chrono::nanoseconds>(started).count()));
      startups.push_back(std::atof(line.c_str()));
    }
    std::sort(startups.begin(), startups.end());
    std::printf("\nthe app, process start to first present: median %.1f ms, slowest %.1f ms\n",
                median(startups), startups.back());
    const std::string idle = childLine(assets, "--idle 0");
    long ticks = -1;
    int presents = -1;
    std::sscanf(idle.c_str(), "%ld %d", &ticks, &presents);
    std::printf("the app idle on its home menu for 10 s: %ld CPU ticks, %d presents\n", ticks,
                presents);
  }
  std::printf("\npeak memory (MB):\n\n");
  std::printf("| run | 768x1024 | 1536x2048 |\n|---|---|---|\n");
  std::vector<std::pair<const char*, const char*>> runs = {
      {"191 scenes / 403 images, headless", "--scenes-headless"},
      {"191 scenes / 403 images, drawing every frame", "--scenes-drawn"},
      {"the app's own scenes, drawing every frame", "--app-scenes"}};
  if (display) runs.push_back({"the app's own scenes, windowed", "--app-scenes-windowed"});
  for (const auto& [label, run] : runs) {
    std::printf("| %s | %.0f | %.0f |\n", label, peakMegabytesOf(assets, run, 768, 1024),
                peakMegabytesOf(assets, run, 1536, 2048));
    std::fflush(stdout);
  }
  return 0;
}
