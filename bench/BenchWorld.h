#pragma once

// What every figure is measured in: the runtime and its services, what frames are drawn into,
// the 60-a-second pacing, and running this program again as a fresh process.
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/backend/sdl/SdlResources.h"
#include "platform/services/NullServices.h"

namespace bench {

using Clock = std::chrono::steady_clock;
constexpr double frameMs = 1000.0 / 60;

double msSince(Clock::time_point t);
// Sleeps out the rest of a frame that began at `frameStart`.
void paceFrom(Clock::time_point frameStart);

struct Stats {
  double median = 0;
  double slowest = 0;
  int over = 0;
};
Stats statsOf(std::vector<double> v);
double median(std::vector<double> v);

struct World {
  World(const std::filesystem::path& assets, int w, int h)
      : World(assets, w, h, platform::Settings{}, nullptr) {}
  // With these settings and, given `video`, rewarded videos from it instead of from nowhere.
  World(const std::filesystem::path& assets, int w, int h, platform::Settings s,
        platform::RewardedVideoService* video)
      : metrics(platform::ScreenMetrics::forPixels(w, h)),
        resources(assets, metrics.contentScale),
        settings(std::move(s)),
        runtime(metrics, platform::Services{resources, console, store, settings, urls, ads,
                                            video ? *video : rewarded}) {}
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
  Target(int w, int h, bool windowed = false);
  ~Target();
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  // The renderer's options as the headless driver and the window give them.
  platform::sdl::SdlRenderer::Options options(bool decodeInBackground = true) const;
  // Ends the frame: the renderer's queue carried out and, windowed, the frame on the screen.
  void present(const SDL_Rect* drawn = nullptr);
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// Draws until nothing is waiting to be decoded.
void warm(platform::sdl::SdlRenderer& r, platform::Group& stage);

// Runs this program again with `args` and reads the first line it prints.
std::string childLine(const std::filesystem::path& assets, const std::string& args);

// The demo content pack the build makes beside this program.
std::filesystem::path appAssets();

}  // namespace bench
