/*
 * Times, paces and shows frames for the benchmarks, and starts this program again as a child.
 * Frames are drawn in software into Target's surface; present flushes the queue and, with a window
 * open, brings the frame onto the window's own surface. Callers take a frame's time first and call
 * paceFrom last, so the sleep stays out of the figures.
 */
#include "BenchWorld.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/backend/sdl/FramePresenter.h"

namespace bench {

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void paceFrom(Clock::time_point frameStart) {
  const double left = frameMs - msSince(frameStart);
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
}

Stats statsOf(std::vector<double> v) {
  Stats s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  // An even count takes the upper of the two middle values: 1, 2, 3, 4 gives index 2, so 3.
  s.median = v[v.size() / 2];
  s.slowest = v.back();
  s.over =
      static_cast<int>(std::count_if(v.begin(), v.end(), [](double x) { return x > frameMs; }));
  return s;
}

double median(std::vector<double> v) {
  // -1 marks an empty list, where statsOf would give 0.
  return v.empty() ? -1 : statsOf(std::move(v)).median;
}

Target::Target(int w, int h, bool windowed) {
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

Target::~Target() {
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  if (window) SDL_DestroyWindow(window);
}

platform::sdl::SdlRenderer::Options Target::options(bool decodeInBackground) const {
  platform::sdl::SdlRenderer::Options o;
  o.decodeInBackground = decodeInBackground;
  o.target = surface;
  return o;
}

void Target::present(const SDL_Rect* drawn) {
  // SDL batches draw calls: before this flush the surface may lack the frame's last ones.
  SDL_RenderFlush(renderer);
  if (!window) return;
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  const auto rects = platform::sdl::presentFrame(surface, shown, drawn == nullptr, drawn);
  if (!rects.empty()) {
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
  }
  SDL_PumpEvents();
}

void warm(platform::sdl::SdlRenderer& r, platform::Group& stage) {
  for (int i = 0; i < 120; ++i) {
    const auto s = Clock::now();
    r.draw(stage);
    paceFrom(s);
  }
}

std::string childLine(const std::filesystem::path& assets, const std::string& args) {
  // The pid is spelled out because popen goes through a shell, where /proc/self would mean another
  // process.
  const std::string cmd =
      "/proc/" + std::to_string(getpid()) + "/exe '" + assets.string() + "' " + args;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return "";
  char buf[256] = {0};
  if (!std::fgets(buf, sizeof buf, p)) buf[0] = 0;
  pclose(p);
  return buf;
}

std::filesystem::path appAssets() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace bench
