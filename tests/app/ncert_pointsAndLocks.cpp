/*
 * Buys locked entries of the NCERT menus and compares the balance kept in memory, the saved
 * profile file, the console lines and what the menu shows. The first test changes the points away
 * from an already built menu, then tries Economics there; the second plays a whole purchase as a
 * driver script, from the splash to the opened chapter. Both depend on the order of steps, since a
 * menu's label and the user's points can differ until an unlock on that menu succeeds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "menu_Taps.h"
#include "menu_TestScenes.h"

using testing_support::AppHarness;
using testing_support::AppHarnessOptions;

using menu_taps::buy;
using menu_taps::tapTextAndSettle;

namespace {

constexpr const char* solMenu = "ncertSol/ncertSol";

std::string profile(int points) {
  return R"({"points": )" + std::to_string(points) + R"(, "isWelcomeScreenEnabled": true})";
}

// The lowest entries of these lists rest below the bottom bar until the list is scrolled up.
void scrollToTheEnd(AppHarness& app) {
  app.driver().drag(20, 700, 20, 300, 500);
  app.driver().wait(3000);
}

}  // namespace

// Economics costs 800. The first case goes 500 + 400 = 900, unlocks and leaves 100; the second
// goes 900 - 200 = 700 and is refused. In both, the figure on the label would give the opposite
// answer, so the outcome shows which number the unlock reads.
TEST(Ncert, TheMenusLabelKeepsItsFirstPointsWhileTheUnlockReadsTheProfilesPoints) {
  struct Case {
    const char* what;
    int points;
    std::function<void(AppHarness&)> elsewhere;  // run after the first entry, back on the menu
    double pointsBeforeTheUnlock;
    bool unlocks;
    std::string labelAfter;
  };
  const Case cases[] = {
      {"400 earned on the points screen make 900, enough for 800", 500,
       [](AppHarness& app) {
         app.goTo("points");
         app.rewarded().emitReward(400, "points");
         app.driver().answerAlert(1);  // the reward's note
       },
       900, true, "Points:100"},
      {"200 spent on Agriculture leave 700, short of 800", 900,
       [](AppHarness& app) {
         tapTextAndSettle(app, "Geography");
         ASSERT_EQ(app.scene(), "ncertSol/geography");
         scrollToTheEnd(app);
         buy(app, "Agriculture");
         EXPECT_EQ(app.console().back(), "Enough points, you are unlocking the content");
       },
       700, false, "Points:900"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppHarness app(AppHarnessOptions{.userJson = profile(c.points), .start = false});
    app.goTo(solMenu);
    // This reference is taken before the detour and read after it, so the test relies on the menu
    // staying built while other scenes show.
    auto& menu = test_scenes::built<app::MenuScreen>(app, solMenu);
    const std::string firstLabel = "Points:" + std::to_string(c.points);
    EXPECT_EQ(menu.pointsLabel()->text(), firstLabel);

    // An ASSERT that fails inside the lambda leaves only the lambda. The check of the balance
    // below is what stops the test if the detour did not do its work.
    c.elsewhere(app);
    app.goTo(solMenu, platform::Effect::slideFromLeft);
    ASSERT_EQ(app.ctx().user.points(), c.pointsBeforeTheUnlock);
    EXPECT_EQ(menu.pointsLabel()->text(), firstLabel);
    const auto fileBefore = app.userFile();

    // Counted after the detour, because buying Agriculture has already logged the same unlocking
    // line that Economics could log.
    const std::size_t from = app.console().size();
    scrollToTheEnd(app);
    buy(app, "Economics");
    const auto lines = test_scenes::linesSince(app, from);
    ASSERT_FALSE(lines.empty());
    const auto& icon = *menu.entry("button4")->lock->icon();
    const auto& note = *menu.note()->text();
    // A successful unlock rewrites the label, here to 100. A refusal leaves it at 900 although 700
    // points remain.
    EXPECT_EQ(menu.pointsLabel()->text(), c.labelAfter);
    EXPECT_EQ(app.scene(), solMenu);
    if (c.unlocks) {
      EXPECT_EQ(lines.back(), "Enough points, you are unlocking the content");
      EXPECT_EQ(app.ctx().user.points(), c.pointsBeforeTheUnlock - 800);
      EXPECT_EQ(app.userFile()["points"], c.pointsBeforeTheUnlock - 800);
      EXPECT_EQ(app.userFile()["isEcoEnabled"], true);
      EXPECT_EQ(icon.alpha(), 0);
      EXPECT_EQ(note.alpha(), 0);
    } else {
      EXPECT_EQ(lines.back(), "Not enough points");
      EXPECT_EQ(note.alpha(), 1);
      EXPECT_EQ(app.ctx().user.points(), c.pointsBeforeTheUnlock);
      EXPECT_FALSE(app.ctx().user.flag("isEcoEnabled"));
      // The whole file is compared, so a refusal may not alter any other saved value either.
      EXPECT_EQ(app.userFile(), fileBefore);
      EXPECT_EQ(icon.alpha(), 1);
    }
  }
}

TEST(Ncert, AScriptBuysAgricultureAndOpensIt) {
  AppHarness app(AppHarnessOptions{.userJson = profile(500)});
  std::istringstream script(R"(screen 768x1024
# the splash, then the home menu on its timer
wait 5500
expect-scene menu
wait 600
drag 20 700 20 300 500
wait 3000
tap-text "NCERT Solutions"
wait 600
expect-scene ncertSol/ncertSol
tap-text "Geography"
wait 600
expect-scene ncertSol/geography
drag 20 700 20 300 500
wait 3000
tap-text "Agriculture"
alert 1
wait 100
expect-scene ncertSol/geography
tap-text "Agriculture"
wait 600
expect-scene ncertSol/agriculture/agriculture
)");
  const std::size_t from = app.console().size();
  // A result other than 0 means that a script step failed; the driver's output then tells which
  // one.
  ASSERT_EQ(app.driver().runScript(script), 0) << app.driverOutput();

  // The first tap on Agriculture gives three lines and stays on the menu; the second finds it
  // unlocked, gives two and opens the chapter. Only one payment is taken: 500 - 200 = 300.
  EXPECT_EQ(test_scenes::linesSince(app, from),
            (std::vector<std::string>{"Transaction is being proceeding", "Srry, it is locked",
                                      "Enough points, you are unlocking the content",
                                      "Transaction is being proceeding", "it is unlocked"}));
  EXPECT_EQ(app.userFile()["points"], 300);
  EXPECT_EQ(app.userFile()["isAgriEnabled"], true);
  auto& geography = test_scenes::built<app::MenuScreen>(app, "ncertSol/geography");
  EXPECT_EQ(geography.pointsLabel()->text(), "Points:300");
  EXPECT_EQ(geography.entry("button4")->lock->icon()->alpha(), 0);
}
