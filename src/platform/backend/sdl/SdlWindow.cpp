#include "platform/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/backend/sdl/FramePresenter.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/backend/sdl/SdlResources.h"

namespace platform::sdl {
namespace {

constexpr double frameMs = 1000.0 / ScreenMetrics::framesPerSecond;

Uint32 wakeEventType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// The desktop's usable area less room for the window's frame, in window coordinates.
std::pair<double, double> roomOnDesktop() {
  SDL_Rect usable{0, 0, 768, 1024};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    usable = SDL_Rect{0, 0, 768, 1024};
  }
  return {usable.w * 0.95, usable.h * 0.92};
}

// A window of the shape w by h: at that size where it fits (`grow` false), else as large as
// the desktop allows.
std::pair<int, int> fitted(double w, double h, bool grow) {
  const auto [roomW, roomH] = roomOnDesktop();
  double scale = std::min(roomW / w, roomH / h);
  if (!grow) scale = std::min(scale, 1.0);
  return {std::max(1, static_cast<int>(w * scale)), std::max(1, static_cast<int>(h * scale))};
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title,
                                           std::optional<std::pair<int, int>> pixels,
                                           std::string* error, bool* noDisplay) {
  if (noDisplay) *noDisplay = false;
  const auto fail = [error](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return std::unique_ptr<SdlWindow>();
  };
  // Before SDL is asked: a frame beyond the limits would be refused by it at best, and crash
  // the renderer's geometry at worst.
  if (pixels) {
    if (auto problem = ScreenMetrics::sizeProblem(pixels->first, pixels->second);
        !problem.empty()) {
      if (error) *error = std::move(problem);
      return nullptr;
    }
  }
  // A desktop app keeps the screen saver's habits.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The window's surface lives in plain memory, so that no GL stands between the software
  // renderer's frame and the screen.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // With neither an X nor a Wayland display named there is nothing to open a window on, and
  // probing for one only makes the display libraries complain on stderr.
  const auto missingDisplay = [error, noDisplay](const std::string& why) {
    if (error) *error = "no display available: " + why;
    if (noDisplay) *noDisplay = true;
    return std::unique_ptr<SdlWindow>();
  };
  const char* x11 = SDL_getenv("DISPLAY");
  if (!SDL_getenv("SDL_VIDEODRIVER") && !x11 && !SDL_getenv("WAYLAND_DISPLAY")) {
    return missingDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  SDL_ClearError();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return missingDisplay(SDL_GetError());
  // Without a display SDL falls back to drivers that draw nowhere; a window there would run
  // unseen, so it counts as no display unless someone asked for that driver by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::string why = "SDL could use only its \"" + driver + "\" video driver";
    // SDL keeps its reason for passing over X11 to itself unless asked for that driver alone.
    if (x11 && SDL_VideoInit("x11") != 0) {
      why += " (" + std::string(SDL_GetError()) + " on DISPLAY " + x11 + ")";
    }
    SDL_VideoQuit();
    return missingDisplay(why);
  }
  const auto [w, h] = pixels ? fitted(pixels->first, pixels->second, false) : fitted(9, 16, true);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  const auto quit = [&](const std::string& what) {
    auto out = fail(what);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return out;
  };
  if (!window) return quit("cannot open a window");
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return quit("cannot reach the window's pixels");
  if (pixels && surface->w > w) {
    // A scaled desktop: a given screen is shown one pixel to a pixel where it fits.
    const double ratio = static_cast<double>(surface->w) / w;
    const auto [pw, ph] = fitted(pixels->first / ratio, pixels->second / ratio, false);
    SDL_SetWindowSize(window, pw, ph);
    surface = SDL_GetWindowSurface(window);
    if (!surface) return quit("cannot reach the window's pixels");
  }
  // On a scaled desktop the surface has more pixels than the window has points: the screen
  // is those pixels, sharp, with the @2x images where the scale reaches 2.
  const int frameW = pixels ? pixels->first : surface->w;
  const int frameH = pixels ? pixels->second : surface->h;
  const Uint32 format = SDL_BITSPERPIXEL(surface->format->format) == 32
                            ? surface->format->format
                            : static_cast<Uint32>(SDL_PIXELFORMAT_RGB888);
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, frameW, frameH, 32, format);
  if (!frame) return quit("cannot make the frame");
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
  if (!renderer) {
    SDL_FreeSurface(frame);
    return quit("cannot make a renderer");
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, frame, renderer));
}

SdlWindow::SdlWindow(SDL_Window* w, SDL_Surface* frame, SDL_Renderer* r)
    : window_(w), frame_(frame), renderer_(r), width_(frame->w), height_(frame->h) {}

SdlWindow::~SdlWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(frame_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last user of SDL: also lets go of what video brought up (the session bus).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlWindow::present(bool whole, const SDL_Rect* drawn) {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return;
  const std::vector<SDL_Rect> changed = presentFrame(frame_, target, whole, drawn);
  if (!changed.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
  }
}

std::pair<double, double> SdlWindow::toFramePixels(int x, int y) const {
  int windowW = 0;
  int windowH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target || windowW <= 0 || windowH <= 0) return {x, y};
  // Window coordinates -> the surface's pixels (more of them on a scaled desktop), then out
  // of the letterbox into the frame.
  const double px = x * static_cast<double>(target->w) / windowW;
  const double py = y * static_cast<double>(target->h) / windowH;
  const SDL_Rect box = letterboxRect(width_, height_, target->w, target->h);
  return {(px - box.x) * width_ / box.w, (py - box.y) * height_ / box.h};
}

int SdlWindow::run(Runtime& runtime, SdlResources& resources) {
  const ScreenMetrics metrics = runtime.screen();
  SdlRenderer::Options options;
  options.target = frame_;
  SdlRenderer drawer(renderer_, resources, metrics, options);
  const Uint32 wake = wakeEventType();
  drawer.setOnImageDecoded([wake] {
    SDL_Event e{};
    e.type = wake;
    SDL_PushEvent(&e);
  });
  const auto toContent = [&](int x, int y) {
    const auto [px, py] = toFramePixels(x, y);
    return metrics.toContent({px, py});
  };

  const Uint64 startTicks = SDL_GetPerformanceCounter();
  const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  const Millis base = runtime.clock().now();
  const auto realNow = [&] {
    return base + static_cast<double>(SDL_GetPerformanceCounter() - startTicks) / ticksPerMs;
  };

  bool touching = false;
  bool forceDraw = true;
  bool presentWhole = true;
  const auto handle = [&](const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        stopping_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !touching) {
          touching = true;
          runtime.input().touchBegan(0, toContent(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (touching) runtime.input().touchMoved(0, toContent(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && touching) {
          touching = false;
          runtime.input().touchEnded(0, toContent(e.button.x, e.button.y));
        }
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && touching) {
          touching = false;
          runtime.input().touchCancelled(0);
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                   e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          // The frame still stands; only the window's pixels are to be made again.
          presentWhole = true;
        }
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE && runtime.alerts().open()) runtime.alerts().answer(0);
        break;
      default:
        break;
    }
  };

  stopping_ = false;
  while (!stopping_) {
    runtime.advanceTo(realNow());
    if (forceDraw || runtime.needsRedraw() || drawer.wantsRedraw()) {
      drawer.draw(runtime.stage());
      runtime.markDrawn();
      // Carries out what the renderer has queued, so that the frame holds it.
      SDL_RenderPresent(renderer_);
      const SDL_Rect drawn = drawer.damage();
      present(presentWhole, &drawn);
      presentWhole = false;
      forceDraw = false;
      if (presented_) presented_(drawer);
    } else if (presentWhole) {
      present(true);
      presentWhole = false;
      if (presented_) presented_(drawer);
    }
    // A task run above may have asked to stop; waiting now could wait for ever.
    if (stopping_) break;
    // Sleep until the next frame while anything moves, else until the next due task.
    const Millis now = realNow();
    std::optional<Millis> until;
    if (!runtime.idle() || drawer.wantsRedraw()) {
      until = (std::floor(now / frameMs) + 1) * frameMs;
    }
    if (auto due = runtime.loop().nextDue()) until = until ? std::min(*until, *due) : *due;
    SDL_Event e;
    bool got = false;
    if (until) {
      const int timeout = std::max(0, static_cast<int>(std::ceil(*until - now)));
      got = SDL_WaitEventTimeout(&e, timeout) != 0;
    } else {
      got = SDL_WaitEvent(&e) != 0;
    }
    if (!got) continue;
    runtime.advanceTo(realNow());
    handle(e);
    while (SDL_PollEvent(&e)) handle(e);
    runtime.loop().runDue();
  }
  if (touching) runtime.input().touchCancelled(0);
  return 0;
}

}  // namespace platform::sdl
