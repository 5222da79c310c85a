/*
 * Walks one long road through the app by taps: past the splash, down to the Geography menu,
 * through a purchase that spends all 500 points, into the bought chapter and one of its pages,
 * then back up. Each step starts on the scene the last one left, so a wrong scene on the way in
 * stops the test. The Geography screen is looked up once and read again after the return, so its
 * label and lock must still hold what the purchase set.
 */
#include <gtest/gtest.h>

#include <string>

#include "menu_Taps.h"
#include "menu_TestScenes.h"

using testing_support::AppHarness;
using testing_support::AppHarnessOptions;

using menu_taps::tapTextAndSettle;

namespace {

void tapBackAndSettle(AppHarness& app, const app::ScreenFrame& frame) {
  const platform::Rect r = frame.backButton->stageBounds();
  app.driver().tap(r.x + r.width / 2, r.y + r.height / 2);
  app.driver().wait(600);
}

}  // namespace

TEST(Road, FromHomeBuysWaterResourcesReadsOneOfItsPagesAndComesBack) {
  AppHarness app(
      AppHarnessOptions{.userJson = R"({"points": 500, "isWelcomeScreenEnabled": true})"});
  auto& d = app.driver();
  d.wait(500 + 5000);  // the fade into the splash, then its timer
  ASSERT_EQ(app.scene(), "menu");
  d.wait(600);

  tapTextAndSettle(app, "Question Bank");
  ASSERT_EQ(app.scene(), "questionbank/questionBank");
  tapTextAndSettle(app, "Geography");
  ASSERT_EQ(app.scene(), "questionbank/geography");
  auto& geography = test_scenes::built<app::MenuScreen>(app, "questionbank/geography");
  EXPECT_EQ(geography.pointsLabel()->text(), "Points:500");

  tapTextAndSettle(app, "Water Resources");
  d.answerAlert(1);
  d.wait(600);
  EXPECT_EQ(app.scene(), "questionbank/geography");
  EXPECT_EQ(geography.pointsLabel()->text(), "Points:0");
  EXPECT_EQ(app.userFile()["isWaterEnabled"], true);

  // Counted before the chapter is first opened: that opening adds one client, and the way back
  // must add none.
  const std::size_t clients = app.ads().clients().size();
  tapTextAndSettle(app, "Water Resources");
  ASSERT_EQ(app.scene(), "questionbank/water/water");
  EXPECT_EQ(app.ads().clients().size(), clients + 1);
  auto& water = test_scenes::built<app::MenuScreen>(app, "questionbank/water/water");
  // The same caption now names an entry of the chapter's own menu, so this tap opens a page.
  tapTextAndSettle(app, "Water Resources");
  ASSERT_EQ(app.scene(), "questionbank/water/res");

  tapBackAndSettle(app, test_scenes::built<app::PageScreen>(app, "questionbank/water/res").frame());
  EXPECT_EQ(app.scene(), "questionbank/water/water");
  tapBackAndSettle(app, water.frame());
  EXPECT_EQ(app.scene(), "questionbank/geography");
  EXPECT_EQ(geography.pointsLabel()->text(), "Points:0");
  EXPECT_EQ(geography.entry("button3")->lock->icon()->alpha(), 0);
  EXPECT_EQ(app.ads().clients().size(), clients + 1);
  tapBackAndSettle(app, geography.frame());
  EXPECT_EQ(app.scene(), "questionbank/questionBank");
}
