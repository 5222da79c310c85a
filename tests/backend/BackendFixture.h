/*
 * Gives rendering tests a Runtime that loads its images through SdlResources from a temporary
 * directory. A test builds a BackendRuntime, puts files under assets.path, often with writeImage,
 * draws, and reads the screenshot back through Picture. Messages from the resources collect in
 * diagnostics, where a test can compare them. The directories are deleted when their owners go out
 * of scope.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/backend/sdl/SdlResources.h"
#include "platform/services/NullServices.h"

namespace backend_test {

// A fresh directory under the system's temp dir, removed at the end.
struct TempDir {
  TempDir() {
    // The counter tells apart directories of one process (-0, -1 and so on), the process id those
    // of different ones.
    path = std::filesystem::temp_directory_path() /
           ("orvanta-backend-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    // With an error code, remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path;
};

// Writes a w x h image of one colour (PNG, or JPEG for a ".jpg" name).
inline void writeImage(const std::filesystem::path& file, int w, int h, SDL_Color c) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  // The match is exact: ".jpeg" or ".JPG" gets PNG bytes. JPEG is lossy, so its colours may come
  // back slightly changed.
  if (file.extension() == ".jpg") {
    IMG_SaveJPG(s, file.string().c_str(), 95);
  } else {
    IMG_SavePNG(s, file.string().c_str());
  }
  SDL_FreeSurface(s);
}

// A PNG read back for its pixels.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& png) {
    if (SDL_Surface* loaded = IMG_Load(png.string().c_str())) {
      // One fixed 32-bit format lets at() read a pixel as a Uint32 whatever the file held. A file
      // that fails to load leaves surface_ null.
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  // A copy would free the same surface a second time.
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_ ? surface_->w : 0; }
  // Outside the picture, or with none loaded, the answer is transparent black and not an error.
  SDL_Color at(int x, int y) const {
    SDL_Color c{0, 0, 0, 0};
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return c;
    // pitch is in bytes and may exceed 4 * w, so the row is found by bytes before the cast to
    // pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// A runtime on the SDL resources over a temporary asset directory; diagnostics are kept.
struct BackendRuntime {
  explicit BackendRuntime(int pixelWidth = 768, int pixelHeight = 1024)
      : metrics(platform::ScreenMetrics::forPixels(pixelWidth, pixelHeight)),
        resources(assets.path, metrics.contentScale,
                  [this](const std::string& line) { diagnostics.push_back(line); }),
        runtime(metrics,
                platform::Services{resources, console, store, settings, urls, ads, rewarded}) {}

  platform::ScreenMetrics metrics;
  // Declaration order matters: resources reads assets.path when built and reports into
  // diagnostics, so both come first. runtime is last because it takes all the services, and so it
  // is also destroyed first.
  TempDir assets;
  std::vector<std::string> diagnostics;
  platform::sdl::SdlResources resources;
  std::ostringstream out;
  std::ostringstream err;
  platform::Console console{out, err};
  TempDir storage;
  platform::JsonStore store{storage.path};
  platform::Settings settings;
  platform::NullUrlOpener urls;
  platform::NullAdService ads;
  platform::NullRewardedVideoService rewarded;
  platform::Runtime runtime;
};

}  // namespace backend_test
