#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "backend/BackendFixture.h"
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

// The windowed run itself, on a real X display.
void windowedRun() {
  std::string error;
  auto window = platform::sdl::SdlWindow::open("window test", std::pair{384, 512}, &error);
  ASSERT_TRUE(window) << error;
  ASSERT_EQ(window->pixelWidth(), 384);
  TempDir assets;
  platform::sdl::SdlResources resources(assets.path, window->metrics().contentScale);
  platform::NullUrlOpener urls;
  platform::NullAdService ads;
  platform::NullRewardedVideoService rewarded;
  std::ostringstream out;
  std::ostringstream err;
  platform::Console console(out, err);
  TempDir storage;
  platform::JsonStore store(storage.path);
  platform::Settings settings;
  platform::Runtime rt(window->metrics(), platform::Services{resources, console, store, settings,
                                                             urls, ads, rewarded});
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
  window->onFrameDrawn([&](platform::sdl::SdlRenderer&) {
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
  EXPECT_EQ(window->run(rt, resources), 0);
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

}  // namespace

TEST(Window, OpensDrawsChangesSceneOnAClickAndClosesCleanlyUnderXvfb) {
  if (std::getenv(childMarker)) {
    windowedRun();
    return;
  }
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "xvfb-run is not installed; the windowed path is not tested";
  }
  TempDir logDir;
  const auto log = logDir.path / "child.log";
  // The X and session-bus libraries that SDL loads and unloads keep a few blocks to the end,
  // which the leak checker of a sanitizer build would count; memory errors are still caught.
  const std::string cmd = "xvfb-run -a env " + std::string(childMarker) +
                          "=1 SDL_VIDEODRIVER=x11 LSAN_OPTIONS=detect_leaks=0 '" + selfPath() +
                          "' --gtest_filter='Window.*' >'" + log.string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  std::ifstream in(log);
  const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}
