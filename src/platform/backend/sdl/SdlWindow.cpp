#include "platform/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Runtime.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/backend/sdl/SdlResources.h"

namespace platform::sdl {
namespace {

constexpr double frameMs = 1000.0 / ScreenMetrics::framesPerSecond;

Uint32 wakeEventType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title,
                                           std::optional<std::pair<int, int>> pixels,
                                           std::string* error) {
  const auto fail = [error](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return std::unique_ptr<SdlWindow>();
  };
  // A desktop app keeps the screen saver's habits.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // With neither an X nor a Wayland display named there is nothing to open a window on, and
  // probing for one only makes the display libraries complain on stderr.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    if (error) *error = "no display";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display");
  // Without a display SDL falls back to drivers that draw nowhere; a window there would run
  // unseen, so it counts as no display unless someone asked for that driver by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (error) *error = "no display";
    return nullptr;
  }
  const auto [w, h] = pixels ? *pixels : defaultPixelSize();
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  if (!window) {
    auto out = fail("cannot open a window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return out;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    auto out = fail("cannot make a renderer");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return out;
  }
  int rw = w;
  int rh = h;
  SDL_GetRendererOutputSize(renderer, &rw, &rh);
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, rw, rh));
}

std::pair<int, int> SdlWindow::defaultPixelSize() {
  SDL_Rect usable{0, 0, 768, 1024};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return {768, 1024};
  }
  // Leave room for the window's frame.
  const double availW = usable.w * 0.95;
  const double availH = usable.h * 0.92;
  const double scale =
      std::min(availW / ScreenMetrics::contentWidth, availH / ScreenMetrics::contentHeight);
  return {std::max(1, static_cast<int>(ScreenMetrics::contentWidth * scale)),
          std::max(1, static_cast<int>(ScreenMetrics::contentHeight * scale))};
}

SdlWindow::~SdlWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last user of SDL: also lets go of what video brought up (the session bus).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

int SdlWindow::run(Runtime& runtime, SdlResources& resources) {
  const ScreenMetrics metrics = runtime.screen();
  SdlRenderer drawer(renderer_, resources, metrics);
  const Uint32 wake = wakeEventType();
  drawer.setOnImageDecoded([wake] {
    SDL_Event e{};
    e.type = wake;
    SDL_PushEvent(&e);
  });
  int windowW = width_;
  int windowH = height_;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  // Window coordinates -> renderer pixels (they differ on high-density displays).
  const double sx = windowW > 0 ? static_cast<double>(width_) / windowW : 1;
  const double sy = windowH > 0 ? static_cast<double>(height_) / windowH : 1;
  const auto toContent = [&](int x, int y) { return metrics.toContent({x * sx, y * sy}); };

  const Uint64 startTicks = SDL_GetPerformanceCounter();
  const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  const Millis base = runtime.clock().now();
  const auto realNow = [&] {
    return base + static_cast<double>(SDL_GetPerformanceCounter() - startTicks) / ticksPerMs;
  };

  bool touching = false;
  bool forceDraw = true;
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
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          forceDraw = true;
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
      if (frameDrawn_) frameDrawn_(drawer);
      SDL_RenderPresent(renderer_);
      forceDraw = false;
    }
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
