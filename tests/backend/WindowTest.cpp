#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "backend/BackendFixture.h"
#include "platform/backend/sdl/FramePresenter.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/backend/sdl/SdlWindow.h"

using backend_test::TempDir;

namespace {

constexpr const char* childMarker = "ORVANTA_WINDOW_TEST_CHILD";

class FilledScene : public platform::Scene {
 public:
  FilledScene(platform::Runtime& rt, platform::Color fill, std::string next)
      : rt_(rt), fill_(fill), next_(std::move(next)) {}
  void create() override {
    auto r = platform::RectShape::make(768, 1024);
    r->setAnchor(0, 0);
    r->setFill(fill_);
    if (!next_.empty()) {
      r->setTouchHandler([this](const platform::TouchEvent& e) {
        if (e.phase == platform::TouchPhase::ended) {
          rt_.scenes().gotoScene(next_, platform::Effect::fade, 200);
        }
        return true;
      });
    }
    view().insert(r);
  }

 private:
  platform::Runtime& rt_;
  platform::Color fill_;
  std::string next_;
};

SDL_Color centrePixel(SDL_Renderer* r, int w, int h) {
  Uint32 px = 0;
  SDL_Rect one{w / 2, h / 2, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  return SDL_Color{static_cast<Uint8>(px >> 16), static_cast<Uint8>(px >> 8),
                   static_cast<Uint8>(px), 255};
}

void pushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

// A runtime on empty assets and null services, for the window to run.
struct WindowedApp {
  explicit WindowedApp(const platform::ScreenMetrics& m)
      : resources(assets.path, m.contentScale),
        console(out, err),
        store(storage.path),
        rt(m, platform::Services{resources, console, store, settings, urls, ads, rewarded}) {}

  TempDir assets;
  platform::sdl::SdlResources resources;
  platform::NullUrlOpener urls;
  platform::NullAdService ads;
  platform::NullRewardedVideoService rewarded;
  std::ostringstream out;
  std::ostringstream err;
  platform::Console console;
  TempDir storage;
  platform::JsonStore store;
  platform::Settings settings;
  platform::Runtime rt;
};

// The windowed run itself, on a real X display.
void windowedRun() {
  std::string error;
  auto window = platform::sdl::SdlWindow::open("window test", std::pair{384, 512}, &error);
  ASSERT_TRUE(window) << error;
  ASSERT_EQ(window->pixelWidth(), 384);
  WindowedApp app(window->metrics());
  platform::Runtime& rt = app.rt;
  rt.scenes().registerScene(
      "red", {{}, [&] {
                return std::make_unique<FilledScene>(rt, platform::Color{1, 0, 0, 1}, "green");
              }});
  rt.scenes().registerScene(
      "green", {{}, [&] {
                  return std::make_unique<FilledScene>(rt, platform::Color{0, 1, 0, 1}, "");
                }});
  rt.scenes().gotoScene("red", platform::Effect::fade, 0);

  enum class Step { waitRed, waitGreen, idle } step = Step::waitRed;
  int drawsWhileIdle = 0;
  bool sawRed = false;
  bool sawGreen = false;
  rt.loop().after(10000, [&] { window->stop(); });  // a hung loop fails instead of blocking
  window->onPresented([&](platform::sdl::SdlRenderer&) {
    const SDL_Color c = centrePixel(window->renderer(), 384, 512);
    switch (step) {
      case Step::waitRed:
        if (c.r == 255 && c.g == 0) {
          sawRed = true;
          step = Step::waitGreen;
          pushMouse(SDL_MOUSEBUTTONDOWN, 192, 256);
          pushMouse(SDL_MOUSEBUTTONUP, 192, 256);
        }
        break;
      case Step::waitGreen:
        if (c.g == 255 && c.r == 0 && !rt.scenes().transitioning()) {
          sawGreen = true;
          step = Step::idle;
          rt.loop().after(300, [] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
          });
        }
        break;
      case Step::idle:
        ++drawsWhileIdle;
        break;
    }
  });
  EXPECT_EQ(window->run(rt, app.resources), 0);
  EXPECT_TRUE(sawRed);
  EXPECT_TRUE(sawGreen);
  EXPECT_EQ(rt.scenes().currentName(), "green");
  EXPECT_LE(drawsWhileIdle, 1);  // a still screen is not drawn again
}

std::string selfPath() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

// A stand-in for the frame's back button: 80 x 80 at (L + 20, T + 30), on a white screen.
class BackButtonScene : public platform::Scene {
 public:
  explicit BackButtonScene(platform::Runtime& rt) : rt_(rt) {}
  void create() override {
    const platform::ScreenMetrics& m = rt_.screen();
    auto ground = platform::RectShape::make(m.width, m.height);
    ground->setAnchor(0, 0);
    ground->setPosition(m.left, m.top);
    ground->setFill({1, 1, 1, 1});
    view().insert(ground);
    auto back = platform::RectShape::make(80, 80);
    back->setAnchor(0, 0);
    back->setPosition(m.left + 20, m.top + 30);
    back->setFill({1, 0, 0, 1});
    back->setTouchHandler([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::ended) {
        rt_.scenes().gotoScene("green", platform::Effect::fade, 0);
      }
      return true;
    });
    view().insert(back);
  }

 private:
  platform::Runtime& rt_;
};

struct ShapeCase {
  const char* name;
  std::optional<std::pair<int, int>> screen;  // --screen
  std::optional<std::pair<int, int>> resizeTo;
};

const ShapeCase shapeCases[] = {
    {"the default 9 by 16", std::nullopt, std::nullopt},
    {"a screen larger than the desktop", std::pair{1080, 1920}, std::nullopt},
    {"a window the desktop resizes", std::nullopt, std::pair{900, 500}},
};

SDL_Color surfacePixel(SDL_Surface* s, int x, int y) {
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b);
  return SDL_Color{r, g, b, 255};
}

void shapedRun(const ShapeCase& c) {
  std::string error;
  auto window = platform::sdl::SdlWindow::open("window test", c.screen, &error);
  ASSERT_TRUE(window) << error;
  SDL_Rect desktop{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &desktop), 0);
  if (c.screen) {
    EXPECT_EQ(window->pixelWidth(), c.screen->first);
    EXPECT_EQ(window->pixelHeight(), c.screen->second);
  } else {
    // A phone's 9 by 16, to the pixel that rounding costs.
    EXPECT_NEAR(window->pixelWidth() * 16.0 / window->pixelHeight(), 9, 16.0 / 900);
    EXPECT_GT(window->pixelHeight(), desktop.h / 2);
  }
  const platform::ScreenMetrics start = window->metrics();

  WindowedApp app(start);
  platform::Runtime& rt = app.rt;
  rt.scenes().registerScene("back", {{}, [&] { return std::make_unique<BackButtonScene>(rt); }});
  rt.scenes().registerScene(
      "green", {{}, [&] {
                  return std::make_unique<FilledScene>(rt, platform::Color{0, 1, 0, 1}, "");
                }});
  rt.scenes().gotoScene("back", platform::Effect::fade, 0);

  enum class Step {
    resize,
    findBack,
    waitGreen,
    done
  } step = c.resizeTo ? Step::resize : Step::findBack;
  bool sawBack = false;
  bool sawGreen = false;
  rt.loop().after(10000, [&] { window->stop(); });  // a hung loop fails instead of blocking
  // Content point -> frame pixel -> the window surface's pixel, through the letterbox.
  const auto onSurface = [&](SDL_Surface* s, double x, double y) {
    const platform::Vec2 p = start.toPixels({x, y});
    const SDL_Rect box =
        platform::sdl::letterboxRect(start.pixelWidth, start.pixelHeight, s->w, s->h);
    return std::pair{static_cast<int>(box.x + p.x * box.w / start.pixelWidth),
                     static_cast<int>(box.y + p.y * box.h / start.pixelHeight)};
  };
  window->onPresented([&](platform::sdl::SdlRenderer&) {
    SDL_Surface* s = SDL_GetWindowSurface(window->window());
    if (!s) return;
    int winW = 0, winH = 0, winX = 0, winY = 0;
    SDL_GetWindowSize(window->window(), &winW, &winH);
    SDL_GetWindowPosition(window->window(), &winX, &winY);
    switch (step) {
      case Step::resize:
        SDL_SetWindowSize(window->window(), c.resizeTo->first, c.resizeTo->second);
        step = Step::findBack;
        break;
      case Step::findBack: {
        if (c.resizeTo && (winW != c.resizeTo->first || winH != c.resizeTo->second)) break;
        EXPECT_GE(winX, desktop.x);
        EXPECT_GE(winY, desktop.y);
        EXPECT_LE(winX + winW, desktop.x + desktop.w);
        EXPECT_LE(winY + winH, desktop.y + desktop.h);
        const auto [x0, y0] = onSurface(s, start.left + 22, start.top + 32);
        const auto [x1, y1] = onSurface(s, start.left + 98, start.top + 108);
        ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x1 < s->w && y1 < s->h)
            << "the back button is off the window: " << x0 << "," << y0 << " .. " << x1 << "," << y1
            << " of " << s->w << "x" << s->h;
        // And so on the desktop, where the window lies.
        EXPECT_GE(winX + x0 * winW / s->w, desktop.x);
        EXPECT_GE(winY + y0 * winH / s->h, desktop.y);
        for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x1, y1}, std::pair{x0, y1}}) {
          const SDL_Color px = surfacePixel(s, x, y);
          if (px.r != 255 || px.g != 0) return;  // not shown yet
        }
        sawBack = true;
        step = Step::waitGreen;
        const auto [cx, cy] = onSurface(s, start.left + 60, start.top + 70);
        pushMouse(SDL_MOUSEBUTTONDOWN, cx * winW / s->w, cy * winH / s->h);
        pushMouse(SDL_MOUSEBUTTONUP, cx * winW / s->w, cy * winH / s->h);
        break;
      }
      case Step::waitGreen: {
        const SDL_Color px = surfacePixel(s, s->w / 2, s->h / 2);
        if (rt.scenes().currentName() == "green" && px.g == 255 && px.r == 0) {
          sawGreen = true;
          step = Step::done;
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
        }
        break;
      }
      case Step::done:
        break;
    }
  });
  EXPECT_EQ(window->run(rt, app.resources), 0);
  EXPECT_TRUE(sawBack);
  EXPECT_TRUE(sawGreen) << "a click on the back button was not taken";
  EXPECT_EQ(window->metrics().pixelWidth, start.pixelWidth);
  EXPECT_EQ(window->metrics().pixelHeight, start.pixelHeight);
}

// A virtual X display of 1280 x 1024 of this run's own. With -displayfd the server picks a free
// display number itself and tells it back, so runs that start together never share a display
// (xvfb-run -a can hand two of them the same number, and the later one then talks to the
// other's server). -noreset keeps the server up between the windows of one run: by default it
// resets when its last client leaves, and a window opened during the reset finds no display.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(fds[1]);
    std::string number;
    char c = 0;
    while (pid_ > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  const std::string& name() const { return name_; }  // empty: the server did not start

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// Runs this test again inside a virtual X display and reports its result.
void underXvfb(const std::string& testName) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "Xvfb is not installed; the windowed path is not tested";
  }
  VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  TempDir logDir;
  const auto log = logDir.path / "child.log";
  // The X and session-bus libraries that SDL loads and unloads keep a few blocks to the end,
  // which the leak checker of a sanitizer build would count; memory errors are still caught.
  const std::string cmd = "env DISPLAY=" + display.name() + " " + std::string(childMarker) +
                          "=1 SDL_VIDEODRIVER=x11 LSAN_OPTIONS=detect_leaks=0 '" + selfPath() +
                          "' --gtest_filter='Window." + testName + "' >'" + log.string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  std::ifstream in(log);
  const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

}  // namespace

TEST(Window, OpensDrawsChangesSceneOnAClickAndClosesCleanlyUnderXvfb) {
  if (std::getenv(childMarker)) {
    windowedRun();
    return;
  }
  underXvfb("OpensDrawsChangesSceneOnAClickAndClosesCleanlyUnderXvfb");
}

TEST(Window, FitsTheDesktopLetterboxesWhenResizedAndKeepsTheBackButtonInReach) {
  if (std::getenv(childMarker)) {
    // The app opens one window per process. Here three come one after another: holding the
    // video subsystem for the whole run keeps one connection to the display, where closing
    // and reopening it between windows sometimes finds the busy server not ready.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (const ShapeCase& c : shapeCases) {
      SCOPED_TRACE(c.name);
      shapedRun(c);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  underXvfb("FitsTheDesktopLetterboxesWhenResizedAndKeepsTheBackButtonInReach");
}

// With a display there, a screen too large for any frame is still refused, and before SDL is
// asked for anything: its renderer would crash on such a frame, and the refusal is not a
// missing display.
TEST(Window, AScreenNoFrameCanHoldIsRefusedBeforeSdlIsAskedAndNotAsAMissingDisplay) {
  if (std::getenv(childMarker)) {
    std::string error;
    bool noDisplay = true;
    EXPECT_FALSE(
        platform::sdl::SdlWindow::open("window test", std::pair{20000, 30000}, &error, &noDisplay));
    EXPECT_EQ(error, platform::ScreenMetrics::sizeProblem(20000, 30000));
    EXPECT_FALSE(noDisplay);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    return;
  }
  underXvfb("AScreenNoFrameCanHoldIsRefusedBeforeSdlIsAskedAndNotAsAMissingDisplay");
}
