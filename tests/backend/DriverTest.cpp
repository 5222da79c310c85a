/*
 * Runs scripts and direct calls through a headless Driver on a BackendRuntime and checks what
 * comes back: exit code, error text, scene changes, alert replies and touch events. DriverRun ties
 * the pieces together for script tests: two registered scenes, a list of scene names and a Driver
 * that reports into a string stream. Script failures show up as exit code 1 with a message that
 * names the line, while direct calls such as tapText throw DriverError. Time moves only through
 * the runtime's own clock, by advanceBy, waits and drags, so a test sees the same frames on each
 * run.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "backend/BackendFixture.h"
#include "platform/backend/headless/Driver.h"

using backend_test::BackendRuntime;
using platform::headless::Driver;
using platform::headless::DriverError;

namespace {

// A scene with a text button that goes to "second" when tapped.
class First : public platform::Scene {
 public:
  explicit First(platform::Runtime& rt) : rt_(rt) {}
  void create() override {
    auto go = rt_.display().newText("Go on", platform::Font::system(), 40);
    go->setPosition(384, 500);
    go->setTouchHandler([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::ended) {
        // The fade takes 500, which is why the scripts below wait 600 before they expect "second".
        rt_.scenes().gotoScene("second", platform::Effect::fade, 500);
      }
      return true;
    });
    view().insert(go);
  }

 private:
  platform::Runtime& rt_;
};

// Both lambdas that use the run capture this, so a DriverRun has to stay where it was built. The
// driver is declared last and is therefore destroyed first, while the runtime and the stream it
// was given still exist.
struct DriverRun {
  DriverRun() {
    b.runtime.scenes().registerScene("first",
                                     {{}, [this] { return std::make_unique<First>(b.runtime); }});
    b.runtime.scenes().registerScene("second",
                                     {{}, [] { return std::make_unique<platform::Scene>(); }});
    // Hooked up before the Driver is built, so that a Driver that replaced existing hooks instead
    // of adding its own would leave changes empty.
    b.runtime.scenes().onSceneChange([this](const std::string& n) { changes.push_back(n); });
    driver.emplace(b.runtime, err);
  }
  int run(const std::string& script) {
    std::istringstream in(script);
    return driver->runScript(in);
  }
  BackendRuntime b;
  std::vector<std::string> changes;
  std::ostringstream err;
  std::optional<Driver> driver;
};

}  // namespace

TEST(Driver, AScriptTapsTextWaitsAndChecksScenesPrintingEachSceneChange) {
  DriverRun d;
  d.b.runtime.scenes().gotoScene("first", platform::Effect::fade, 0);
  // Lets a frame pass so that "first" is the current scene when the script starts. The driver
  // already exists by then, so its "scene: first" line is in err too.
  d.b.runtime.advanceBy(20);
  const int code = d.run(
      "# comment\n"
      "screen 768x1024\n"
      "\n"
      "expect-scene first\n"
      "tap-text \"Go on\"\n"
      "wait 600\n"
      "expect-scene second\n");
  EXPECT_EQ(code, 0) << d.err.str();
  EXPECT_EQ(d.err.str(), "scene: first\nscene: second\n");
  EXPECT_EQ(d.changes,
            (std::vector<std::string>{"first", "second"}));  // the earlier hook still runs
}

TEST(Driver, AScriptErrorNamesItsLineAndEndsTheRunWithOne) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"wait 10\nfly 1 2\nwait 10\n", "script line 2: unknown command \"fly\""},
      {"\n# c\ntap 10 abc\n", "script line 3: not a number: \"abc\""},
      {"wait 1\nscreen 768x1024\n", "script line 2: screen must come before any other command"},
      {"screen 12by4\n", "script line 1: not a screen size"},
      {"tap-text \"Go on\n", "script line 1: unclosed quote"},
      {"drag 1 2 3 4\n", "script line 1: usage: drag X1 Y1 X2 Y2 MS"},
      {"expect-scene nowhere\n", "script line 1: expected scene nowhere"},
      {"alert 1\n", "script line 1: no alert is open"},
      {"wait 1.6e17\n", "script line 1: cannot wait more than 86400000 ms"},
      {"wait 86400001\n", "script line 1: cannot wait more than 86400000 ms"},
      {"drag 1 2 3 4 1e9\n", "script line 1: a drag cannot take more than 60000 ms"},
      {"wait 1\nscreenshot /dev/full\n",
       "script line 2: cannot write /dev/full: it is not a regular file"},
  };
  for (const auto& [script, message] : cases) {
    // A new run for each case, because the clock and the "any command so far" state must not carry
    // over.
    DriverRun d;
    EXPECT_EQ(d.run(script), 1) << script;
    // With position 0, rfind matches only at the start, so the message must come first in err but
    // more text may follow it.
    EXPECT_EQ(d.err.str().rfind(message, 0), 0u) << d.err.str();
  }
}

TEST(Driver, TheScriptsClockStopsShortOfTimesWhereAFrameWouldNoLongerAdvanceIt) {
  std::string script;
  // 1000000000000 / 86400000 is 11574 in whole waits, which reach 999993600000 ms. One more would
  // make 1000080000000, so wait 11575, the last line of the script, is the one that must fail.
  const long long waits = 1'000'000'000'000 / Driver::maxWaitMs + 1;
  for (long long n = 0; n < waits; ++n) script += "wait 86400000\n";
  DriverRun d;
  EXPECT_EQ(d.run(script), 1);
  EXPECT_EQ(d.err.str().rfind("script line " + std::to_string(waits) +
                                  ": the script's clock cannot pass 1000000000000 ms",
                              0),
            0u)
      << d.err.str().substr(0, 200);
}

TEST(Driver, ScreenSizeIsReadFromTheScriptsFirstCommandOnly) {
  EXPECT_EQ(Driver::screenFromScript("# x\n\nscreen 960x1024\nwait 5\n"),
            (std::pair<int, int>{960, 1024}));
  // A screen command that comes second is not picked up, in line with the script error for a late
  // "screen" above.
  EXPECT_EQ(Driver::screenFromScript("wait 5\nscreen 960x1024\n"), std::nullopt);
  EXPECT_EQ(Driver::screenFromScript("screen 0x1024\n"), std::nullopt);
  EXPECT_EQ(Driver::screenFromScript(""), std::nullopt);
  // The limits themselves are screens; one pixel beyond either is refused, naming the line.
  EXPECT_EQ(Driver::screenFromScript("screen 8192x64\n"), (std::pair<int, int>{8192, 64}));
  // The first is one pixel too wide, the second one pixel too low; the other side is within limits
  // in both.
  for (const char* size : {"8193x1024", "768x63"}) {
    std::string error;
    EXPECT_EQ(Driver::screenFromScript("\n# odd\nscreen " + std::string(size) + "\n", &error),
              std::nullopt);
    EXPECT_EQ(error, "script line 3: screen " + std::string(size) +
                         " is not a size a screen can be (each side must be 64 to 8192 pixels)");
  }
}

// A text is found by its whole string, among shown objects only, and has to be the only match. An
// object hidden by setVisible or by alpha 0 does not count as shown.
TEST(Driver, TapTextFailsWhenNoneOrSeveralShownTextsMatch) {
  BackendRuntime b;
  Driver driver(b.runtime);
  auto& layer = b.runtime.sceneLayer();
  int tapped = 0;
  for (double y : {100.0, 300.0}) {
    auto t = b.runtime.display().newText("Close", platform::Font::system(), 30);
    t->setPosition(200, y);
    t->setTouchHandler([&tapped](const platform::TouchEvent& e) {
      // Adds 1 for the ended phase and 0 for the others, so a whole tap counts once.
      tapped += e.phase == platform::TouchPhase::ended;
      return true;
    });
    layer.insert(t);
  }
  auto hidden = b.runtime.display().newText("Gone", platform::Font::system(), 30);
  hidden->setVisible(false);
  layer.insert(hidden);
  auto faded = b.runtime.display().newText("Faded", platform::Font::system(), 30);
  faded->setAlpha(0);
  layer.insert(faded);

  EXPECT_THROW(driver.tapText("Close"), DriverError);
  // A prefix of both texts must match neither.
  EXPECT_THROW(driver.tapText("Clos"), DriverError);
  EXPECT_THROW(driver.tapText("Gone"), DriverError);
  EXPECT_THROW(driver.tapText("Faded"), DriverError);
  layer.children().back()->removeSelf();
  // Hiding one of the two "Close" texts leaves a single match. The final count of 1 also shows
  // that the refused taps above never reached a handler.
  layer.children()[0]->setVisible(false);
  driver.tapText("Close");
  EXPECT_EQ(tapped, 1);
}

// Buttons are numbered from 1, so 2 answers "No" and the handler gets 2. Answering 0 closes the
// alert without a choice, which arrives as nullopt.
TEST(Driver, AlertRepliesReachTheHandlerAndABadButtonIsAnError) {
  BackendRuntime b;
  Driver driver(b.runtime);
  std::vector<std::optional<int>> replies;
  const auto ask = [&] {
    b.runtime.alerts().show({"Unlock", "Spend 10 points?", {"Yes", "No"}},
                            [&](std::optional<int> r) { replies.push_back(r); });
  };
  ask();
  // A number past the last button throws but leaves the alert open, so the next line can still
  // answer it.
  EXPECT_THROW(driver.answerAlert(3), DriverError);
  driver.answerAlert(2);
  ask();
  driver.answerAlert(0);
  EXPECT_EQ(replies, (std::vector<std::optional<int>>{2, std::nullopt}));
  EXPECT_THROW(driver.answerAlert(1), DriverError);
}

TEST(Driver, ADragMovesEveryFrameAndEndsWhereItWasAimed) {
  BackendRuntime b;
  Driver driver(b.runtime);
  std::vector<platform::TouchEvent> seen;
  b.runtime.input().addScreenListener([&](const platform::TouchEvent& e) { seen.push_back(e); });
  const double start = b.runtime.clock().now();
  driver.drag(100, 100, 100, 400, 100);
  // The drag itself runs the clock, by exactly its duration.
  EXPECT_DOUBLE_EQ(b.runtime.clock().now(), start + 100);
  ASSERT_EQ(seen.size(), 1u + 6u + 1u);  // began, a move at each of 6 frames, ended
  EXPECT_EQ(seen.front().phase, platform::TouchPhase::began);
  // 300 units over 6 frames is 50 a frame, so the first move lands at 100 + 50 = 150. The last
  // move is compared exactly, because it must hit the aim without rounding error.
  EXPECT_NEAR(seen[1].position.y, 150, 1e-9);
  EXPECT_EQ(seen[6].position, (platform::Vec2{100, 400}));
  EXPECT_EQ(seen.back().phase, platform::TouchPhase::ended);
}

// What matters is the point that would be tapped, the text's centre. Something there covers the
// text if it is visible or if it handles touches, even at alpha 0; with neither, the tap goes
// through.
TEST(Driver, TapTextFailsOnItsLineWhenSomethingOverTheTextWouldTakeTheTap) {
  const struct {
    const char* what;
    double alpha;
    bool takesTouches;
    double x;  // the text's centre is at (384, 500)
    bool covered;
  } cases[] = {
      {"an advertisement drawn over it", 1, false, 384, true},
      {"an invisible catcher of touches over it", 0, true, 384, true},
      {"a fully transparent rectangle over it", 0, false, 384, false},
      {"an advertisement beside it", 1, true, 700, false},
  };
  for (const auto& c : cases) {
    DriverRun d;
    d.b.runtime.scenes().gotoScene("first", platform::Effect::fade, 0);
    d.b.runtime.advanceBy(20);
    auto ad = platform::RectShape::make(100, 100);
    ad->setName("advert");
    ad->setPosition(c.x, 500);
    ad->setAlpha(c.alpha);
    if (c.takesTouches) ad->setTouchHandler([](const platform::TouchEvent&) { return true; });
    // The overlay layer lies above the scene, so the rectangle is over the text although the scene
    // was built first.
    d.b.runtime.overlayLayer().insert(ad);

    const int code =
        d.run("expect-scene first\ntap-text \"Go on\"\nwait 600\nexpect-scene second\n");
    if (c.covered) {
      EXPECT_EQ(code, 1) << c.what;
      EXPECT_NE(d.err.str().find("script line 2: \"Go on\" is covered at its centre (384, 500) by "
                                 "\"advert\""),
                std::string::npos)
          << c.what << ": " << d.err.str();
      // The refused tap must not have been sent: the scene is still "first".
      EXPECT_EQ(d.changes, std::vector<std::string>{"first"}) << c.what;
    } else {
      EXPECT_EQ(code, 0) << c.what << ": " << d.err.str();
    }
  }
}
