#pragma once

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/Runtime.h"

struct SDL_Surface;

namespace platform::sdl {
class SdlResources;
}

namespace platform::headless {

struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Drives a runtime without a display: the virtual clock, touches at canvas coordinates, alert
// replies, screenshots and scripts of these. Prints "scene: NAME" on `err` whenever a scene
// change begins (any callback installed on the scene manager before keeps running).
//
// Script commands, one a line (blank lines and lines starting with # are ignored):
//   screen WxH | wait MS | tap X Y | press X Y | move X Y | release X Y |
//   drag X1 Y1 X2 Y2 MS | tap-text "TEXT" | alert N | screenshot FILE.png | expect-scene NAME
class Driver {
 public:
  // The longest wait (a day) and drag (a minute) a script may ask for, in ms.
  static constexpr long long maxWaitMs = 86'400'000;
  static constexpr long long maxDragMs = 60'000;
  // The longest script, in bytes: far beyond one written by hand or by a tool that walks every
  // scene, and far short of what an endless input would take of memory.
  static constexpr std::size_t maxScriptBytes = 1 << 20;

  explicit Driver(Runtime& rt, std::ostream& err = std::cerr);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  void wait(Millis ms);
  void tap(double x, double y);
  void press(double x, double y);
  void move(double x, double y);
  void release(double x, double y);
  // Press, a move every frame (1000/60 ms) interpolated along the line, release at the end.
  void drag(double x1, double y1, double x2, double y2, Millis ms);
  // Taps the centre of the one shown text object whose text is exactly `text`; fails when
  // something else is drawn over that centre or would take the touch there.
  void tapText(const std::string& text);
  void answerAlert(int button);
  // Renders the stage with the SDL renderer in software, at the screen's pixel size.
  void screenshot(const std::filesystem::path& png);
  // Where screenshots go: by default each into the PNG file the script names. The frame is
  // the driver's and lives for the call only.
  using ScreenshotSink = std::function<void(SDL_Surface& frame, const std::filesystem::path& png)>;
  void setScreenshotSink(ScreenshotSink sink) { screenshotSink_ = std::move(sink); }
  void expectScene(const std::string& name);

  // Runs a script; an error writes "script line N: ..." on err and gives 1, the end gives 0.
  int runScript(std::istream& script);
  // The `screen WxH` line of a script, which must come before any other command. A size no
  // screen can be gives nullopt, with `error` naming the line and why.
  static std::optional<std::pair<int, int>> screenFromScript(const std::string& scriptText,
                                                             std::string* error = nullptr);

 private:
  void runLine(const std::string& line, bool firstCommand);
  void settle();

  Runtime& rt_;
  std::ostream& err_;
  // For screenshots when the runtime's resources are not the SDL ones (a test's fake).
  std::unique_ptr<sdl::SdlResources> ownResources_;
  ScreenshotSink screenshotSink_;
};

}  // namespace platform::headless
