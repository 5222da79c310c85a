/*
 * Checks when the splash leaves, where to and how: by its timer or by a finished touch, to the
 * menu or to the tour, sliding or fading. Start-up's fade takes 500 ms and the timer 5000 ms more,
 * so an untouched run moves on at 5500 ms. Counts of scene changes and "saved" lines show that one
 * run makes one move and at most one save. The two arrival helpers advance the clock themselves,
 * so they must be called just as the move begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/AppHarness.h"

using testing_support::AppHarness;
using testing_support::AppHarnessOptions;

namespace {

constexpr const char* tour = "welcomeScreen/screen_first";

long count(const std::vector<std::string>& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

long sceneChanges(const AppHarness& app, const std::string& scene) {
  const std::string out = app.driverOutput();
  const std::string needle = "scene: " + scene + "\n";
  long n = 0;
  // Starting again at + 1 steps past the last hit; without it the same line would be found for
  // ever.
  for (auto at = out.find(needle); at != std::string::npos; at = out.find(needle, at + 1)) ++n;
  return n;
}

platform::Group& viewOf(AppHarness& app, const std::string& scene) {
  platform::Scene* s = app.runtime().scenes().find(scene);
  if (s == nullptr) throw std::runtime_error(scene + " is not built");
  return s->view();
}

// Half-way through a move: a slide has the incoming view off to the side, a fade has it
// in place and still see-through.
bool arrivesSliding(AppHarness& app, const std::string& scene) {
  app.driver().wait(250);
  return viewOf(app, scene).x() > 0 && viewOf(app, scene).alpha() == 1;
}
bool arrivesFading(AppHarness& app, const std::string& scene) {
  app.driver().wait(375);
  return viewOf(app, scene).x() == 0 && viewOf(app, scene).alpha() < 1;
}

std::string profileWithWelcome(const char* value) {
  // The value goes in without quotes, so "true" becomes the JSON boolean and not a string.
  return std::string(R"({"points": 500, "isWelcomeScreenEnabled": )") + value + "}";
}

}  // namespace

TEST(Splash, AnUntouchedFirstRunSlidesToTheTourFiveSecondsAfterTheFadeInAndRecordsIt) {
  AppHarness app;
  auto& image = *viewOf(app, "aa").children().at(0);
  EXPECT_EQ(image.alpha(), 0);
  app.driver().wait(500);  // start-up's fade into the splash
  // The image has its own fade, which begins only when start-up's has ended.
  EXPECT_EQ(image.alpha(), 0);
  app.driver().wait(700);
  EXPECT_EQ(image.alpha(), 1);

  // 700 of the timer's 5000 ms are gone, so this wait ends at 500 + 700 + 4299 = 5499 ms, one
  // short of the move.
  app.driver().wait(5000 - 700 - 1);
  EXPECT_EQ(app.scene(), "aa");
  EXPECT_EQ(count(app.console(), "saved"), 0);
  app.driver().wait(1);
  EXPECT_EQ(app.scene(), tour);
  EXPECT_TRUE(arrivesSliding(app, tour));
  EXPECT_EQ(count(app.console(), "saved"), 1);
  EXPECT_EQ(app.userFile()["isWelcomeScreenEnabled"], true);
  EXPECT_EQ(app.userFile()["points"], 500);
}

TEST(Splash, ATapDuringTheImageFadeInFadesToTheTourAndNoTimerFiresLater) {
  AppHarness app;
  app.driver().wait(500 + 300);
  app.driver().tap(100, 100);
  EXPECT_EQ(app.scene(), tour);
  EXPECT_TRUE(arrivesFading(app, tour));
  EXPECT_EQ(app.userFile()["isWelcomeScreenEnabled"], true);

  // Runs well past 5500 ms, where the timer would have ended; a late firing would show as a second
  // move or save.
  app.driver().wait(10000);
  EXPECT_EQ(app.scene(), tour);
  EXPECT_EQ(sceneChanges(app, tour), 1);
  EXPECT_EQ(count(app.console(), "saved"), 1);
}

TEST(Splash, ATapDuringStartUpsFadeStillDecidesAndStartsNoTimer) {
  AppHarness app;
  app.driver().wait(200);
  app.driver().tap(100, 100);
  EXPECT_EQ(app.scene(), "aa");  // the move waits for the fade into the splash to end
  // The choice is saved at the tap itself, at 200 ms, although the move can begin only at 500 ms.
  EXPECT_EQ(count(app.console(), "saved"), 1);
  app.driver().wait(300);
  EXPECT_EQ(app.scene(), tour);
  EXPECT_TRUE(arrivesFading(app, tour));

  app.driver().wait(10000);
  EXPECT_EQ(app.scene(), tour);
  EXPECT_EQ(sceneChanges(app, tour), 1);
  EXPECT_EQ(viewOf(app, "aa").children().at(0)->alpha(), 0);  // no fade-in began either
  EXPECT_EQ(count(app.console(), "saved"), 1);
}

TEST(Splash, TheFlagDecidesTheRoadOnTheTimerAndOnATouchAlike) {
  struct Case {
    std::string profile;
    bool byTouch;
    std::string scene;
    bool saves;
  };
  const Case cases[] = {
      {profileWithWelcome("true"), false, "menu", false},
      {profileWithWelcome("true"), true, "menu", false},
      // A profile that never heard of the tour has not been offered it.
      {R"({"points": 500})", false, tour, true},
      {R"({"points": 500})", true, tour, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile + (c.byTouch ? " touch" : " timer"));
    AppHarness app(AppHarnessOptions{.userJson = c.profile});
    app.driver().wait(500);
    if (c.byTouch) {
      app.driver().wait(1000);
      app.driver().tap(700, 900);
    } else {
      app.driver().wait(5000);
    }
    EXPECT_EQ(app.scene(), c.scene);
    EXPECT_EQ(count(app.console(), "saved"), c.saves ? 1 : 0);
    // The flag is true on both roads: just saved on the way to the tour, or already set on the way
    // to the menu.
    EXPECT_EQ(app.userFile().value("isWelcomeScreenEnabled", false), c.saves || c.scene == "menu");
    // Only a touch that leads to the tour fades; the menu slides in after a touch as well.
    if (c.scene == "menu" || !c.byTouch) {
      EXPECT_TRUE(arrivesSliding(app, c.scene));
    } else {
      EXPECT_TRUE(arrivesFading(app, c.scene));
    }
  }
}

TEST(Splash, TheTimerAndATouchAtNearlyTheSameMomentMakeOneMove) {
  // The timer ends at 5500 ms, so one tap comes half a millisecond before it and the other when it
  // has just fired and the move is under way.
  for (const double tapAt : {5500.0 - 0.5, 5500.0}) {
    SCOPED_TRACE(tapAt);
    AppHarness app;
    app.driver().wait(tapAt);
    app.driver().press(10, 10);
    app.driver().release(10, 10);
    app.driver().wait(5000);
    EXPECT_EQ(app.scene(), tour);
    EXPECT_EQ(sceneChanges(app, tour), 1);
    EXPECT_EQ(count(app.console(), "saved"), 1);
  }
}

TEST(Splash, OnlyTheEndOfATouchCounts) {
  AppHarness app;
  app.driver().wait(1000);
  app.driver().press(100, 100);
  app.driver().move(200, 300);
  EXPECT_EQ(app.scene(), "aa");
  // At 1100 ms the timer is still far off, so a move seen here could come only from the touch.
  app.runtime().input().touchCancelled(0);
  app.driver().wait(100);
  EXPECT_EQ(app.scene(), "aa");
  EXPECT_EQ(count(app.console(), "saved"), 0);
}
