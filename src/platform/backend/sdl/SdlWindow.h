#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/display/ScreenMetrics.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {
class Runtime;
}

namespace platform::sdl {

class SdlResources;
class SdlRenderer;

// The desktop window and its loop. Real time drives the runtime's clock; the mouse is the
// finger (touch id 0); losing the window's focus mid-touch cancels the touch; Escape dismisses
// an open alert; closing the window ends run(). Nothing is drawn while nothing changes: the
// loop sleeps in the event queue until the next due timer or frame.
class SdlWindow {
 public:
  // Starts SDL's video. Without a display, nullptr and `error` says why (the app then
  // suggests --headless).
  static std::unique_ptr<SdlWindow> open(const std::string& title,
                                         std::optional<std::pair<int, int>> pixels,
                                         std::string* error);
  // The canvas's shape scaled to fit the desktop's usable area (needs video started).
  static std::pair<int, int> defaultPixelSize();
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  ScreenMetrics metrics() const { return ScreenMetrics::forPixels(width_, height_); }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // Runs until the window is closed (or stop() is called); returns the exit code, 0.
  int run(Runtime& runtime, SdlResources& resources);
  void stop() { stopping_ = true; }

  // Test hook: runs after each frame is drawn, before it is presented.
  void onFrameDrawn(std::function<void(SdlRenderer&)> cb) { frameDrawn_ = std::move(cb); }

 private:
  SdlWindow(SDL_Window* w, SDL_Renderer* r, int width, int height)
      : window_(w), renderer_(r), width_(width), height_(height) {}

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  int width_;
  int height_;
  bool stopping_ = false;
  std::function<void(SdlRenderer&)> frameDrawn_;
};

}  // namespace platform::sdl
