/*
 * Buys locked topics in the Geography and Agriculture menus and scrolls the map page, working
 * through driver touches. A tap on a locked caption raises a question, answerYes checks its price
 * and accepts it, and the console, label, icon and user file then show whether the points
 * sufficed. The map test also counts ad clients, which may grow on the first visit only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu_Taps.h"
#include "menu_TestScenes.h"

using testing_support::AppHarness;

using menu_taps::showEntry;
using menu_taps::tapTextAndSettle;

namespace {

constexpr const char* geography = "questionbank/geography";
constexpr const char* agriculture = "questionbank/agriculture/agriculture";
constexpr const char* transaction = "Transaction is being proceeding";

// "Yes" to the unlock question on show, asking `cost` points.
void answerYes(AppHarness& app, int cost) {
  // The ASSERT leaves only this helper when no alert is open; the calling test goes on.
  const platform::Alerts::Request* alert = app.runtime().alerts().current();
  ASSERT_NE(alert, nullptr) << "no unlock question";
  EXPECT_EQ(alert->message, "Are you sure you want to unlock this content for " +
                                std::to_string(cost) + " points??");
  app.driver().answerAlert(1);
  // Gives the app a moment to act on the reply before the caller reads points, icon or file.
  app.driver().wait(10);
}

}  // namespace

TEST(Geography, WaterResourcesOpensOnceBoughtAndSellsForExactlyItsPrice) {
  struct Case {
    const char* what;
    const char* profile;
    bool boughtWhenBuilt;
    std::vector<std::string> replyLines;  // after "Yes", where the tap asks
    bool unlocks;
    std::string labelAfter;
  };
  // The price is 500: with 500 the purchase leaves 0, with 499 nothing changes. The bought case
  // has 0 points, which shows that opening a bought topic costs nothing.
  const Case cases[] = {
      {"bought when built", R"({"points": 0, "isWaterEnabled": true})", true, {}, true, "Points:0"},
      {"exactly 500",
       R"({"points": 500, "isWaterEnabled": false})",
       false,
       {"Enough points, you are unlocking the content"},
       true,
       "Points:0"},
      {"499",
       R"({"points": 499, "isWaterEnabled": false})",
       false,
       {"Not enough points"},
       false,
       "Points:499"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppHarness app(test_scenes::noStart(768, 1024, c.profile));
    app.goTo(geography);
    auto& menu = test_scenes::built<app::MenuScreen>(app, geography);
    const auto& icon = *menu.entry("button3")->lock->icon();
    EXPECT_EQ(icon.alpha(), c.boughtWhenBuilt ? 0 : 1);
    // Snapshot for the refused case, where the whole file has to stay as it is, not only the
    // points.
    const auto fileBefore = app.userFile();

    std::size_t from = app.console().size();
    tapTextAndSettle(app, "Water Resources");
    if (c.boughtWhenBuilt) {
      EXPECT_EQ(test_scenes::linesSince(app, from),
                (std::vector<std::string>{transaction, "it is unlocked"}));
      EXPECT_EQ(app.scene(), "questionbank/water/water");
      // Already on the Water page; no question was raised that the rest could answer.
      continue;
    }
    EXPECT_EQ(test_scenes::linesSince(app, from),
              (std::vector<std::string>{transaction, "Srry, it is locked"}));
    // Marked anew so that the lines of the tap are left out and only those of the reply are
    // compared.
    from = app.console().size();
    answerYes(app, 500);
    EXPECT_EQ(test_scenes::linesSince(app, from), c.replyLines);
    EXPECT_EQ(app.scene(), geography);
    EXPECT_EQ(menu.pointsLabel()->text(), c.labelAfter);
    if (c.unlocks) {
      EXPECT_EQ(icon.alpha(), 0);
      EXPECT_EQ(app.userFile()["points"], 0);
      EXPECT_EQ(app.userFile()["isWaterEnabled"], true);
    } else {
      EXPECT_EQ(icon.alpha(), 1);
      EXPECT_EQ(menu.note()->text()->alpha(), 1);
      EXPECT_EQ(app.userFile(), fileBefore);
    }

    // The purchase opens nothing by itself; the next tap does, or asks again.
    tapTextAndSettle(app, "Water Resources");
    EXPECT_EQ(app.scene(), c.unlocks ? "questionbank/water/water" : geography);
    EXPECT_EQ(app.runtime().alerts().open(), !c.unlocks);
  }
}

TEST(Geography, TheMapStopsDeadAtBothEndsAndAsksForOneInterstitialOverTwoVisits) {
  AppHarness app(test_scenes::noStart(768, 1024, R"({"points": 0})"));
  app.goTo(geography);
  showEntry(test_scenes::built<app::MenuScreen>(app, geography), "button5");
  // The count so far, so that only clients made by opening the map are measured.
  const std::size_t clients = app.ads().clients().size();
  tapTextAndSettle(app, "Maps");
  ASSERT_EQ(app.scene(), "questionbank/map/map");
  ASSERT_EQ(app.ads().clients().size(), clients + 1);
  EXPECT_EQ(app.ads().initAppIds().back(), app.ctx().settings.appIDChapter);

  auto& page = test_scenes::built<app::PageScreen>(app, "questionbank/map/map");
  platform::ScrollView& area = *page.frame().scrollView;
  // The largest offset is the list's top; scrolling towards the end lowers the offset down to
  // minOffset.
  const double top = area.maxOffset();
  ASSERT_EQ(top, 200);
  ASSERT_LT(area.minOffset(), top - 1000);  // the tall map leaves a long way to go
  // The finger moves `by` in a tenth of a second and lets go at once; every offset seen on the
  // way and for two seconds after stays within the page's ends.
  auto& d = app.driver();
  // Shared by all the swipes below, so the extremes hold for the whole journey and not just the
  // last swipe.
  double lowest = area.contentOffset(), highest = lowest;
  const auto swipe = [&](double by) {
    // Both directions start where the full way fits on the screen: 200 + 600 = 800 down, 850 - 650
    // = 200 up.
    const double y0 = by > 0 ? 200 : 850;
    d.press(384, y0);
    // Six steps of a sixtieth of a second make the tenth. Nothing waits between the last move and
    // the release, so the finger still has speed when it lifts.
    for (int i = 1; i <= 6; ++i) {
      d.wait(1000.0 / 60);
      d.move(384, y0 + by * i / 6);
      lowest = std::min(lowest, area.contentOffset());
      highest = std::max(highest, area.contentOffset());
    }
    d.release(384, y0 + by);
    // 120 frames are the two seconds in which the list may run on or spring back; sampling after
    // each frame would catch a short overshoot.
    for (int t = 0; t < 120; ++t) {
      d.wait(1000.0 / 60);
      lowest = std::min(lowest, area.contentOffset());
      highest = std::max(highest, area.contentOffset());
    }
  };
  swipe(600);  // pulled down at the top
  EXPECT_EQ(highest, top);
  // Eight swipes are a ceiling that keeps the loop finite. It stops earlier once the lower end is
  // reached, and the next check fails if it never is.
  for (int i = 0; i < 8 && area.contentOffset() > area.minOffset(); ++i) swipe(-650);
  EXPECT_EQ(area.contentOffset(), area.minOffset());
  EXPECT_EQ(lowest, area.minOffset());
  EXPECT_EQ(highest, top);

  const platform::Rect back = page.frame().backButton->stageBounds();
  d.tap(back.x + back.width / 2, back.y + back.height / 2);
  d.wait(600);
  ASSERT_EQ(app.scene(), geography);
  tapTextAndSettle(app, "Maps");
  EXPECT_EQ(app.scene(), "questionbank/map/map");
  EXPECT_EQ(app.ads().clients().size(), clients + 1);
}

TEST(Geography, AgricultureSellsItsTwoTopicsApart) {
  struct Topic {
    std::string caption, entry, flag, page;
    bool announces;  // writes the transaction line before its lock test
  };
  const Topic topics[] = {
      {"Major Crops ", "button4", "isMajorEnabled", "questionbank/agriculture/major", true},
      {"Food Security", "button8", "isFoodEnabled", "questionbank/agriculture/food", false},
  };
  const auto withLine = [](const Topic& t, std::vector<std::string> lines) {
    if (t.announces) lines.insert(lines.begin(), transaction);
    return lines;
  };

  // Each icon follows its own flag when the menu is built.
  for (const bool majorBought : {true, false}) {
    SCOPED_TRACE(majorBought ? "major bought" : "food bought");
    // Exactly one of the flags is true in each round, so an icon tied to the wrong flag would show
    // up.
    AppHarness app(test_scenes::noStart(
        768, 1024,
        std::string(R"({"points": 0, "isMajorEnabled": )") + (majorBought ? "true" : "false") +
            R"(, "isFoodEnabled": )" + (majorBought ? "false" : "true") + "}"));
    app.goTo(agriculture);
    auto& menu = test_scenes::built<app::MenuScreen>(app, agriculture);
    EXPECT_EQ(menu.entry("button4")->lock->icon()->alpha(), majorBought ? 0 : 1);
    EXPECT_EQ(menu.entry("button8")->lock->icon()->alpha(), majorBought ? 1 : 0);
  }

  // 400 points buy both, one after the other; neither purchase touches the other's lock.
  AppHarness app(test_scenes::noStart(
      768, 1024, R"({"points": 400, "isMajorEnabled": false, "isFoodEnabled": false})"));
  app.goTo(agriculture);
  auto& menu = test_scenes::built<app::MenuScreen>(app, agriculture);
  int points = 400;
  for (const Topic& t : topics) {
    SCOPED_TRACE(t.caption);
    showEntry(menu, t.entry);
    std::size_t from = app.console().size();
    tapTextAndSettle(app, t.caption);
    EXPECT_EQ(test_scenes::linesSince(app, from), withLine(t, {"Srry, it is locked"}));
    answerYes(app, 200);
    points -= 200;
    EXPECT_EQ(app.scene(), agriculture);
    EXPECT_EQ(menu.pointsLabel()->text(), "Points:" + std::to_string(points));
    EXPECT_EQ(app.userFile()["points"], points);
    for (const Topic& other : topics) {
      // Compares places in the topics array, which works because both loops bind references to its
      // elements. In the first round this is true for Major Crops only, in the second for both.
      const bool bought = &other <= &t;
      EXPECT_EQ(app.userFile()[other.flag], bought) << other.flag;
      EXPECT_EQ(menu.entry(other.entry)->lock->icon()->alpha(), bought ? 0 : 1) << other.entry;
    }
  }
  for (const Topic& t : topics) {
    SCOPED_TRACE(t.caption);
    showEntry(menu, t.entry);
    const std::size_t from = app.console().size();
    tapTextAndSettle(app, t.caption);
    EXPECT_EQ(test_scenes::linesSince(app, from), withLine(t, {"it is unlocked"}));
    EXPECT_EQ(app.scene(), t.page);
    // The tap left the menu, so it has to be opened again before the next topic can be tapped.
    app.goTo(agriculture, platform::Effect::slideFromLeft);
  }
}
