// Runs arbitrary bytes as a headless script on a small scene: no input may crash or hang the
// driver, nor the renderer its screenshots draw with. The screen is the one the script asks
// for, as in the app; screenshots stay in memory, as they would otherwise write files wherever
// the input says.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "platform/Runtime.h"
#include "platform/backend/headless/Driver.h"
#include "platform/display/Shapes.h"
#include "platform/services/NullServices.h"
#include "support/FakeResources.h"

namespace {

class Buttons : public platform::Scene {
 public:
  explicit Buttons(platform::Runtime& rt) : rt_(rt) {}
  void create() override {
    auto go = rt_.display().newText("Go on", platform::Font::system(), 40);
    go->setPosition(384, 500);
    go->setTouchHandler([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::ended) {
        rt_.alerts().show({"Note", "Tapped", {"OK", "Cancel"}}, [](std::optional<int>) {});
        rt_.scenes().gotoScene("first", platform::Effect::fade, 500);
      }
      return true;
    });
    view().insert(go);
  }

 private:
  platform::Runtime& rt_;
};

// Any side a screen can have, but no more pixels than a phone's screen in all: a frame of
// the largest accepted screen takes seconds to draw here, and the shapes are what matter.
constexpr long long maxFuzzedPixels = 2048LL * 1024;

}  // namespace

// Screenshots find fonts through fontconfig, whose cache lives as long as the process: the
// leak is the library's, and the same the tests let pass.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  std::string refusal;
  const auto pixels =
      platform::headless::Driver::screenFromScript(script, &refusal).value_or(std::pair{768, 1024});
  if (!refusal.empty() || static_cast<long long>(pixels.first) * pixels.second > maxFuzzedPixels) {
    return 0;
  }

  testing_support::FakeResources resources;
  std::ostringstream out, err;
  platform::Console console(out, err);
  platform::JsonStore store("/nonexistent/orvanta-script-fuzz");
  platform::Settings settings;
  platform::NullUrlOpener urls;
  platform::NullAdService ads;
  platform::NullRewardedVideoService rewarded;
  platform::Runtime runtime(
      platform::ScreenMetrics::forPixels(pixels.first, pixels.second),
      platform::Services{resources, console, store, settings, urls, ads, rewarded});
  runtime.scenes().registerScene("first",
                                 {{}, [&runtime] { return std::make_unique<Buttons>(runtime); }});
  runtime.scenes().gotoScene("first", platform::Effect::fade, 0);
  platform::headless::Driver driver(runtime, err);
  driver.setScreenshotSink([](SDL_Surface& frame, const std::filesystem::path&) {
    // Read what was drawn, so that a frame the renderer left short shows under the sanitizers.
    volatile std::uint32_t last =
        static_cast<const std::uint32_t*>(frame.pixels)[frame.h * (frame.pitch / 4) - 1];
    (void)last;
  });
  std::istringstream in(script);
  driver.runScript(in);
  return 0;
}
