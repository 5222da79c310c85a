/*
 * Plays purchases in the Economics menus through a whole app. A harness gets a stored profile,
 * captions are tapped, and the outcome is read back from the console lines, the saved user file,
 * the points label and the alpha of the lock icons. A menu has to be built and scrolled before its
 * lower entries are tapped, and the console size is noted beforehand where exact lines are
 * compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "menu_Taps.h"

using menu_taps::buy;
using menu_taps::profile;
using menu_taps::tapTextAndSettle;
using testing_support::AppHarness;
using testing_support::AppHarnessOptions;

namespace {

constexpr const char* developmentMenu = "questionbank/development/development";
constexpr const char* sectorsMenu = "questionbank/sectors/sectors";

// The lower entries of a chapter menu rest below the bottom bar until the list is scrolled up.
void scrollToTheEnd(AppHarness& app) {
  // The finger goes up 600 units along x 20, near the left edge. The wait lets the list come to
  // rest, so that the taps that follow meet entries that no longer move.
  app.driver().drag(20, 700, 20, 100, 500);
  app.driver().wait(3000);
}

}  // namespace

// The label shows the points of when the menu was built; an unlock is judged on the profile.
TEST(Economics, DevelopmentJudgesAnUnlockOnTheProfilesPointsNotOnItsLabel) {
  struct Case {
    const char* what;
    int points;
    bool unlocks;
    std::string labelAfter;
  };
  // Both topics cost 200. From 500 the first purchase leaves 300 and the second 100, which the
  // label then shows. From 300 only 100 is left, the second is refused, and the label keeps the
  // 300 it was built with.
  const Case cases[] = {
      {"200 spent on Sectors leave 300, enough", 500, true, "Points:100"},
      {"200 spent on Sectors leave 100, short", 300, false, "Points:300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppHarness app(AppHarnessOptions{.userJson = profile(c.points), .start = false});
    app.goTo(developmentMenu);
    // Held across the visit to Sectors: the test needs this same built screen again, with its old
    // label, when the app slides back.
    auto& menu = test_scenes::built<app::MenuScreen>(app, developmentMenu);
    const std::string firstLabel = "Points:" + std::to_string(c.points);
    EXPECT_EQ(menu.pointsLabel()->text(), firstLabel);

    app.goTo(sectorsMenu);
    scrollToTheEnd(app);
    buy(app, "Sectors in terms of ownership: ");
    ASSERT_EQ(app.ctx().user.points(), c.points - 200);
    app.goTo(developmentMenu, platform::Effect::slideFromLeft);
    EXPECT_EQ(menu.pointsLabel()->text(), firstLabel);

    // Taken after the Sectors purchase, so that a refusal is measured against a file that already
    // lacks those 200 points.
    const auto fileBefore = app.userFile();
    scrollToTheEnd(app);
    buy(app, "Income and other Criteria");
    EXPECT_EQ(menu.pointsLabel()->text(), c.labelAfter);
    const auto& income = *menu.entry("button5")->lock->icon();
    EXPECT_EQ(menu.entry("button8")->lock->icon()->alpha(), 1);
    if (c.unlocks) {
      EXPECT_EQ(app.console().back(), "Enough points, you are unlocking the content");
      EXPECT_EQ(app.userFile()["points"], c.points - 400);
      EXPECT_EQ(app.userFile()["isIncomeEnabled"], true);
      EXPECT_EQ(income.alpha(), 0);
    } else {
      EXPECT_EQ(app.console().back(), "Not enough points");
      EXPECT_EQ(menu.note()->text()->alpha(), 1);
      EXPECT_EQ(app.userFile(), fileBefore);
      EXPECT_EQ(income.alpha(), 1);
    }
  }
}

// The two locked topics of Sectors share one note; only "button9" writes the transaction line.
TEST(Economics, SectorsSellsEachLockedTopicOnceAndKeepsItBoughtInALaterRun) {
  struct Case {
    const char* entry;
    const char* caption;
    const char* flag;
    const char* other;
    const char* otherCaption;
    bool writesLine;
    const char* page;
  };
  const Case cases[] = {
      {"button9", "How to Protect Workers ", "isHowEnabled", "button10",
       "Sectors in terms of ownership: ", true, "questionbank/sectors/pro"},
      {"button10", "Sectors in terms of ownership: ", "isPublicEnabled", "button9",
       "How to Protect Workers ", false, "questionbank/sectors/own"},
  };
  // Takes the lines by value so that it can put the transaction line in front. The entry bought
  // passes writesLine and the other one its negation, since just one of the two writes it.
  auto withLine = [](bool line, std::vector<std::string> rest) {
    if (line) rest.insert(rest.begin(), "Transaction is being proceeding");
    return rest;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    nlohmann::ordered_json stored;
    {
      // 200 points pay for exactly one topic, so the first purchase ends at 0 and the other topic
      // is refused, whichever of the two comes first.
      AppHarness app(AppHarnessOptions{.userJson = profile(200), .start = false});
      app.goTo(sectorsMenu);
      auto& menu = test_scenes::built<app::MenuScreen>(app, sectorsMenu);
      const auto& icon = *menu.entry(c.entry)->lock->icon();
      const auto& otherIcon = *menu.entry(c.other)->lock->icon();
      scrollToTheEnd(app);

      std::size_t from = app.console().size();
      buy(app, c.caption);
      EXPECT_EQ(test_scenes::linesSince(app, from),
                withLine(c.writesLine,
                         {"Srry, it is locked", "Enough points, you are unlocking the content"}));
      EXPECT_EQ(menu.pointsLabel()->text(), "Points:0");
      EXPECT_EQ(app.userFile()["points"], 0);
      EXPECT_EQ(app.userFile()[c.flag], true);
      EXPECT_EQ(icon.alpha(), 0);
      EXPECT_EQ(otherIcon.alpha(), 1);

      const auto fileBefore = app.userFile();
      from = app.console().size();
      buy(app, c.otherCaption);
      EXPECT_EQ(test_scenes::linesSince(app, from),
                withLine(!c.writesLine, {"Srry, it is locked", "Not enough points"}));
      EXPECT_EQ(menu.note()->text()->alpha(), 1);
      EXPECT_EQ(otherIcon.alpha(), 1);
      EXPECT_EQ(app.userFile(), fileBefore);

      from = app.console().size();
      tapTextAndSettle(app, c.caption);
      EXPECT_EQ(test_scenes::linesSince(app, from), withLine(c.writesLine, {"it is unlocked"}));
      EXPECT_EQ(app.scene(), c.page);
      // Copied out before the block ends and the first app is destroyed; the second app gets
      // nothing from the first but this profile.
      stored = app.userFile();
    }
    AppHarness later(AppHarnessOptions{.userJson = stored.dump(), .start = false});
    later.goTo(sectorsMenu);
    auto& menu = test_scenes::built<app::MenuScreen>(later, sectorsMenu);
    EXPECT_EQ(menu.entry(c.entry)->lock->icon()->alpha(), 0);
    EXPECT_EQ(menu.entry(c.other)->lock->icon()->alpha(), 1);
  }
}

TEST(Economics, AScriptBuysHowToProtectWorkersAndOpensIt) {
  AppHarness app(
      AppHarnessOptions{.userJson = R"({"points": 500, "isWelcomeScreenEnabled": true})"});
  // The first tap lands on the second line of the caption and brings the question, `alert 1`
  // answers Yes, and the tap on the first line then opens the page. That the scene is still
  // Sectors in between shows that buying does not navigate.
  std::istringstream script(R"(screen 768x1024
# the splash, then the home menu on its timer
wait 5500
expect-scene menu
wait 600
tap-text "Question Bank"
wait 600
drag 20 700 20 300 500
wait 3000
tap-text "Economics"
wait 600
expect-scene questionbank/economics
tap-text "Sectors of the Indian Economy"
wait 600
expect-scene questionbank/sectors/sectors
drag 20 700 20 100 500
wait 3000
tap-text "in the Unorganised Sector?   "
alert 1
wait 100
expect-scene questionbank/sectors/sectors
tap-text "How to Protect Workers "
wait 600
expect-scene questionbank/sectors/pro
)");
  // Noted before the splash, so the five lines below are all that the whole walk from start to
  // page may write.
  const std::size_t from = app.console().size();
  ASSERT_EQ(app.driver().runScript(script), 0) << app.driverOutput();

  EXPECT_EQ(test_scenes::linesSince(app, from),
            (std::vector<std::string>{"Transaction is being proceeding", "Srry, it is locked",
                                      "Enough points, you are unlocking the content",
                                      "Transaction is being proceeding", "it is unlocked"}));
  EXPECT_EQ(app.userFile()["points"], 300);
  EXPECT_EQ(app.userFile()["isHowEnabled"], true);
  auto& menu = test_scenes::built<app::MenuScreen>(app, sectorsMenu);
  EXPECT_EQ(menu.pointsLabel()->text(), "Points:300");
}
