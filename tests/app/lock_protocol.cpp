/*
 * Exercises the lock of a menu entry on a small menu of its own, from the tap through the question
 * to purchase, refusal or nothing. LockMenu registers the menu and its target pages, opens it on a
 * given profile and offers short ways to tap entries and to read the icons and the shared note.
 * Outcomes are read from the console, the points, the label, the icons and the user file, after a
 * short wait that lets the reply arrive.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "menu_TestScenes.h"

using testing_support::AppHarness;

namespace {

const std::string tapLine = "Transaction is being proceeding";

app::MenuScene lockMenu() {
  app::MenuScene m;
  m.sceneName = "test/locks";
  m.backTarget = "test/open";
  m.scrollArea = app::ScrollArea{0, 0, 0, std::nullopt, true};
  m.pointsLabel = app::PointsLabelPlacement::besideBack;
  m.notEnoughNote = app::NoteStyle::belowList;
  // The rows are 150 high and follow each other from y 260, so the last starts at 710. button1 has
  // no lock, only button2 writes the transaction line, and only button4 costs 200 instead of 500.
  m.entries = {
      app::menuEntry("button1", {"Open"}, 45, 0, 260, 780, 150, "test/open"),
      app::menuEntry("button2", {"Work, Life and Leisure"}, 45, 0, 410, 780, 150, "test/work",
                     app::LockedEntry{"isWorkEnabled", 500, 0.65, app::TapLine::yes}),
      app::menuEntry("button3", {"Novels"}, 45, 0, 560, 780, 150, "test/novels",
                     app::LockedEntry{"isNovelsEnabled", 500, 0.65, app::TapLine::no}),
      app::menuEntry("button4", {"How to Protect Workers ", "in the Unorganised Sector?   "}, 45, 0,
                     710, 780, 150, "test/how",
                     app::LockedEntry{"isHowEnabled", 200, 0.6, app::TapLine::no}),
  };
  return m;
}

// The menu on a stored profile; its `isNovelsEnabled` and `isHowEnabled` are absent unless the
// test gives them.
struct LockMenu {
  // The menu has to be registered before goTo can open it; the targets are needed once a tap opens
  // an entry.
  explicit LockMenu(const std::string& userJson) : h(test_scenes::noStart(768, 1024, userJson)) {
    test_scenes::add(h, app::menuSceneDef(lockMenu()));
    for (const char* target : {"test/open", "test/work", "test/novels", "test/how"}) {
      test_scenes::addTarget(h, target, "test/locks");
    }
    h.goTo("test/locks");
  }
  static std::string profile(int points, bool workBought = false) {
    return R"({"points": )" + std::to_string(points) + R"(, "isWorkEnabled": )" +
           (workBought ? "true" : "false") + "}";
  }
  app::MenuScreen& screen() { return test_scenes::built<app::MenuScreen>(h, "test/locks"); }
  const app::MenuScreen::Entry& entry(const std::string& name) { return *screen().entry(name); }
  double iconAlpha(const std::string& name) { return entry(name).lock->icon()->alpha(); }
  double noteAlpha() { return screen().note()->text()->alpha(); }
  // A touch at the middle of the entry, not a direct call on its lock.
  void tap(const std::string& name) {
    const platform::Vec2 p = test_scenes::middleOf(entry(name));
    h.driver().tap(p.x, p.y);
  }
  AppHarness h;
};

}  // namespace

TEST(LockedEntry, TheReplyDecidesBetweenPurchaseRefusalAndNothing) {
  struct Case {
    const char* what;
    int points;
    int answer;  // 1 "Yes", 2 "Cancel", 0 dismissed
    std::string lastLine;
    int pointsAfter;
    bool bought;
  };
  // The comparison is inclusive: 500 against a price of 500 buys and leaves 0, 499 is refused. The
  // last two have enough points and still buy nothing, as only Yes leads to a purchase.
  const Case cases[] = {
      {"exactly the cost buys and leaves 0", 500, 1, "Enough points, you are unlocking the content",
       0, true},
      {"one point short is refused", 499, 1, "Not enough points", 499, false},
      {"Cancel does nothing", 500, 2, "Srry, it is locked", 500, false},
      {"a dismissed alert does nothing", 500, 0, "Srry, it is locked", 500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LockMenu t(LockMenu::profile(c.points));
    const auto fileBefore = t.h.userFile();
    const std::size_t before = t.h.console().size();
    t.tap("button2");

    const platform::Alerts::Request* alert = t.h.runtime().alerts().current();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Question Bank");
    EXPECT_EQ(alert->message, "Are you sure you want to unlock this content for 500 points??");
    EXPECT_EQ(alert->buttons, (std::vector<std::string>{"Yes", "Cancel"}));
    t.h.driver().answerAlert(c.answer);
    t.h.driver().wait(10);

    const auto lines = test_scenes::linesSince(t.h, before);
    // Two lines come from the tap itself. After Cancel or a dismissal the last line is still the
    // text of the second, so the reply has added nothing new.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], tapLine);
    EXPECT_EQ(lines[1], "Srry, it is locked");
    EXPECT_EQ(lines.back(), c.lastLine);
    EXPECT_EQ(t.h.ctx().user.points(), c.pointsAfter);
    EXPECT_EQ(t.screen().pointsLabel()->text(), "Points:" + std::to_string(c.pointsAfter));
    EXPECT_EQ(t.h.ctx().user.flag("isWorkEnabled"), c.bought);
    EXPECT_EQ(t.iconAlpha("button2"), c.bought ? 0 : 1);
    EXPECT_EQ(t.h.scene(), "test/locks");  // a purchase does not move either
    if (c.bought) {
      EXPECT_EQ(t.h.userFile()["points"], 0);
      EXPECT_EQ(t.h.userFile()["isWorkEnabled"], true);
    } else {
      EXPECT_EQ(t.h.userFile(), fileBefore);
      // The next tap asks again.
      t.tap("button2");
      EXPECT_TRUE(t.h.runtime().alerts().open());
    }
  }
}

TEST(LockedEntry, ARefusalShowsTheNoteAtOnceAndFadesItAfterASecond) {
  LockMenu t(LockMenu::profile(499));
  EXPECT_EQ(t.noteAlpha(), 0);
  t.tap("button2");
  t.h.driver().answerAlert(1);
  t.h.driver().wait(1);
  EXPECT_EQ(t.noteAlpha(), 1);
  // Reaches 1000 in all, the end of the full second. The fade then takes 500: half gone at 1250,
  // nothing left at 1500.
  t.h.driver().wait(999);
  EXPECT_EQ(t.noteAlpha(), 1);
  t.h.driver().wait(250);
  EXPECT_NEAR(t.noteAlpha(), 0.5, 0.05);
  t.h.driver().wait(250);
  EXPECT_EQ(t.noteAlpha(), 0);
}

TEST(LockedEntry, RefusalsCloseTogetherEachRunTheirOwnTimerAndFade) {
  LockMenu t(LockMenu::profile(0));
  auto& d = t.h.driver();
  t.tap("button2");
  d.answerAlert(1);
  d.wait(400);
  t.tap("button3");
  d.answerAlert(1);
  d.wait(850);  // 1250 after the first refusal: its fade, not cancelled, is half way
  EXPECT_NEAR(t.noteAlpha(), 0.5, 0.05);
  d.wait(200);  // the second refusal's fade has begun beside the first
  // At about 1450 the first fade, from 1000 to 1500, is still running, and the second, from 1400
  // to 1900, has started.
  EXPECT_EQ(t.h.runtime().tweens().running(), 2u);
  // Goes past 1900, so both fades are over and gone from the running tweens.
  d.wait(1000);
  EXPECT_EQ(t.noteAlpha(), 0);
  EXPECT_EQ(t.h.runtime().tweens().running(), 0u);
}

TEST(LockedEntry, TheReplyReadsThePointsWhenItComes) {
  LockMenu t(LockMenu::profile(500));
  t.tap("button2");
  // Changed while the question is open. 500 would have been enough at the tap; the 100 at the
  // reply is what counts.
  t.h.ctx().user.setPoints(100);
  t.h.driver().answerAlert(1);
  t.h.driver().wait(1);
  EXPECT_EQ(t.h.console().back(), "Not enough points");
  EXPECT_EQ(t.noteAlpha(), 1);
}

TEST(LockedEntry, ABoughtEntryOpensOnTheNextTap) {
  LockMenu t(LockMenu::profile(500));
  t.tap("button2");
  t.h.driver().answerAlert(1);
  t.h.driver().wait(10);
  const std::size_t before = t.h.console().size();
  t.tap("button2");
  t.h.driver().wait(600);
  EXPECT_EQ(test_scenes::linesSince(t.h, before),
            (std::vector<std::string>{tapLine, "it is unlocked"}));
  EXPECT_EQ(t.h.scene(), "test/work");
}

TEST(LockedEntry, TwoLockedEntriesKeepTheirOwnIconsAndShareOneNote) {
  // isNovelsEnabled is absent from the stored profile: the entry asks to be bought.
  LockMenu t(LockMenu::profile(500));
  // Spends all 500, so the purchase of button3 is then refused.
  t.tap("button2");
  t.h.driver().answerAlert(1);
  t.h.driver().wait(10);
  EXPECT_EQ(t.iconAlpha("button2"), 0);
  EXPECT_EQ(t.iconAlpha("button3"), 1);

  t.tap("button3");
  EXPECT_EQ(t.h.console().back(), "Srry, it is locked");
  t.h.driver().answerAlert(1);
  t.h.driver().wait(10);
  EXPECT_EQ(t.noteAlpha(), 1);
  // A refusal does not even write the flag as false; the key stays absent.
  EXPECT_FALSE(t.h.userFile().contains("isNovelsEnabled"));

  // The note stands in the list's next row, below the last entry.
  const auto& note = *t.screen().note()->text();
  EXPECT_EQ(note.parent(), &t.screen().frame().scrollView->content());
  // 384 is the middle of the 768 wide stage. The last row starts at 710, its centre is 75 further
  // down, and one more row of 150 gives 935.
  EXPECT_EQ(note.position(), (platform::Vec2{384, 710 + 75 + 150}));
  EXPECT_EQ(note.color(), (platform::Color{1, 0.15, 0.8, 1}));
}

TEST(LockedEntry, ABoughtEntryInALaterRunHidesItsIconAtBuildSayingSoOnce) {
  LockMenu t(LockMenu::profile(0, /*workBought=*/true));
  EXPECT_EQ(t.iconAlpha("button2"), 0);
  EXPECT_EQ(t.iconAlpha("button3"), 1);
  // Counted over the whole run: the bought entry writes it once and the two locked ones not at
  // all.
  EXPECT_EQ(std::count(t.h.console().begin(), t.h.console().end(), "lock is invisible"), 1);
}

TEST(LockedEntry, TheIconStandsBesideTheFirstCaptionLineOnTheEntrysCentre) {
  LockMenu t(LockMenu::profile(500));
  const auto& e = t.entry("button4");
  const auto& first = *e.captions.at(0);
  // Makes sure the caption has a real width; with 0 the next check would pass for an icon that
  // ignores it.
  ASSERT_GT(first.size().width, 100);
  EXPECT_NEAR(e.lock->icon()->x(), 380 + first.size().width * 0.6, 1e-9);
  EXPECT_EQ(e.lock->icon()->y(), 710 + 75);
  EXPECT_EQ(e.lock->icon()->scale(), (platform::Vec2{0.5, 0.5}));
  // Drawn over its entry and caption.
  const auto& content = t.screen().frame().scrollView->content().children();
  // Place among the list's children, where a later one is drawn over an earlier one.
  const auto at = [&](const platform::DisplayObjectPtr& o) {
    return std::find(content.begin(), content.end(), o) - content.begin();
  };
  EXPECT_GT(at(e.lock->icon()), at(e.captions.at(1)));
}
