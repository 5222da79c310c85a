// Runs arbitrary bytes as a headless script on a small scene: no input may crash or hang the
// driver. Screenshot lines are dropped, as they would write files wherever the input says.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "platform/Runtime.h"
#include "platform/backend/headless/Driver.h"
#include "platform/backend/headless/ScriptTokens.h"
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

std::string withoutScreenshots(const std::string& script) {
  std::istringstream in(script);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    try {
      const auto tokens = platform::headless::tokenizeScriptLine(line);
      if (!tokens.empty() && tokens[0] == "screenshot") continue;
    } catch (const platform::headless::DriverError&) {
    }
    kept += line + "\n";
  }
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  platform::headless::Driver::screenFromScript(script);

  testing_support::FakeResources resources;
  std::ostringstream out, err;
  platform::Console console(out, err);
  platform::JsonStore store("/nonexistent/orvanta-script-fuzz");
  platform::Settings settings;
  platform::NullUrlOpener urls;
  platform::NullAdService ads;
  platform::NullRewardedVideoService rewarded;
  platform::Runtime runtime(
      platform::ScreenMetrics::forPixels(768, 1024),
      platform::Services{resources, console, store, settings, urls, ads, rewarded});
  runtime.scenes().registerScene("first",
                                 {{}, [&runtime] { return std::make_unique<Buttons>(runtime); }});
  runtime.scenes().gotoScene("first", platform::Effect::fade, 0);
  platform::headless::Driver driver(runtime, out, err);
  std::istringstream in(withoutScreenshots(script));
  driver.runScript(in);
  return 0;
}
