#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/display/ScreenMetrics.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;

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
//
// Frames are drawn by the same software renderer as the headless driver's, into a frame of
// the screen's pixel size, and shown through the window's surface without GL, presenting only
// the rows that changed. The screen's size is fixed when the window opens; a window that the
// desktop resizes shows the whole frame letterboxed into its new size.
class SdlWindow {
 public:
  // Starts SDL's video and opens the window: without `pixels` at a phone's 9 by 16, fitted to
  // the desktop, the screen then being the window's own pixels; with `pixels` the screen has
  // that size, and the window shows it scaled down where it does not fit the desktop. Without
  // a display, or with `pixels` no screen can be, nullptr and `error` says why; `noDisplay`
  // tells the first (where the app suggests --headless) from the others.
  static std::unique_ptr<SdlWindow> open(const std::string& title,
                                         std::optional<std::pair<int, int>> pixels,
                                         std::string* error, bool* noDisplay = nullptr);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  ScreenMetrics metrics() const { return ScreenMetrics::forPixels(width_, height_); }
  SDL_Window* window() const { return window_; }
  // Draws into the frame, which holds the screen's pixels once a frame is drawn.
  SDL_Renderer* renderer() const { return renderer_; }

  // Runs until the window is closed (or stop() is called); returns the exit code, 0.
  int run(Runtime& runtime, SdlResources& resources);
  void stop() { stopping_ = true; }

  // Test hook: runs after each present, of a new frame or of the last one again.
  void onPresented(std::function<void(SdlRenderer&)> cb) { presented_ = std::move(cb); }

 private:
  SdlWindow(SDL_Window* w, SDL_Surface* frame, SDL_Renderer* r);
  // Copies the frame onto the window; `whole` after the window's pixels were lost or resized.
  // `drawn`: the box drawn since the last present, when known.
  void present(bool whole, const SDL_Rect* drawn = nullptr);
  // A point in window coordinates -> a pixel of the frame.
  std::pair<double, double> toFramePixels(int x, int y) const;

  SDL_Window* window_;
  SDL_Surface* frame_;
  SDL_Renderer* renderer_;
  int width_;
  int height_;
  bool stopping_ = false;
  std::function<void(SdlRenderer&)> presented_;
};

}  // namespace platform::sdl
