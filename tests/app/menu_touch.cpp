/*
 * Checks what a finger's press, moves and release do to a menu's entries, in a list that scrolls
 * and on a screen that does not. Two fixtures each register a menu and an empty target page, then
 * open the menu. The tests send touches through the harness's driver and judge the result by the
 * scene on show, the list's offset, the console lines and the open alert. Slides take time, so a
 * test waits before it reads which scene a tap led to.
 */
#include <gtest/gtest.h>

#include "menu_TestScenes.h"

using testing_support::AppHarness;

namespace {

// A scrolling list long enough to scroll: an open entry, a heading, then more open entries.
app::MenuScene scrollingMenu() {
  app::MenuScene m;
  m.sceneName = "test/menu";
  m.backTarget = "test/target";
  m.scrollArea = app::ScrollArea{0, 100, 0, 1.0, true};
  m.entries.push_back(app::menuEntry("button1", {"Open"}, 45, 85, 260, 600, 150, "test/target"));
  m.entries.push_back(app::menuEntry("button2", {"Heading"}, 45, 85, 410, 600, 150, std::nullopt));
  // Continues the 150 spacing: button3 has its top at 560 and button8 at 1310, ending at 1460,
  // well past the canvas's height of 1024.
  for (int i = 3; i <= 8; ++i) {
    m.entries.push_back(app::menuEntry("button" + std::to_string(i), {"More"}, 45, 85,
                                       260 + 150.0 * (i - 1), 600, 150, "test/target"));
  }
  return m;
}

// The harness has a default initializer, so it exists before the constructor's body uses it. Both
// scenes are registered before the menu opens, as its entries lead to the target. Each test makes
// a fixture of its own and so starts from a list at rest.
struct ScrollingMenu {
  ScrollingMenu() {
    test_scenes::add(h, app::menuSceneDef(scrollingMenu()));
    test_scenes::addTarget(h, "test/target", "test/menu");
    h.goTo("test/menu");
  }
  app::MenuScreen& screen() { return test_scenes::built<app::MenuScreen>(h, "test/menu"); }
  AppHarness h{test_scenes::noStart()};
};

}  // namespace

TEST(MenuTouch, OnlyVerticalTravelOfMoreThanTenUnitsHandsTheTouchToTheList) {
  struct Case {
    const char* what;
    std::vector<platform::Vec2> moves;  // offsets from the start, in order
    platform::Vec2 release;
    bool opens;
  };
  // The second case releases at its starting point, over the entry, and still must open nothing,
  // because the list keeps a touch once it has taken it. In the last case the entry reaches 300 to
  // each side of its middle, so 320 is 20 past its edge.
  const Case cases[] = {
      {"10 units down opens", {{0, 10}}, {0, 10}, true},
      {"11 units down scrolls and opens nothing", {{0, 11}}, {0, 0}, false},
      {"11 units up scrolls and opens nothing", {{0, -11}}, {0, -11}, false},
      {"40 sideways and back opens", {{40, 0}, {0, 0}}, {0, 0}, true},
      {"a release beside the entry opens nothing", {{320, 0}}, {320, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScrollingMenu t;
    auto& d = t.h.driver();
    const platform::Vec2 start = test_scenes::middleOf(*t.screen().entry("button1"));
    d.press(start.x, start.y);
    for (const auto& m : c.moves) d.move(start.x + m.x, start.y + m.y);
    // Read while the finger is still down, since the release ends the touch.
    const bool listHasTheTouch =
        t.h.runtime().input().focus(0) == t.screen().frame().scrollView.get();
    // The sideways miss opens nothing without the list having taken the touch, so a case that does
    // not open counts here only if its first move was vertical.
    EXPECT_EQ(listHasTheTouch, !c.opens && c.moves.front().y != 0);
    d.release(start.x + c.release.x, start.y + c.release.y);
    d.wait(600);
    EXPECT_EQ(t.h.scene(), c.opens ? "test/target" : "test/menu");
  }
}

TEST(MenuTouch, AHeadingOpensNothingAndWritesNothingButADragOnItScrolls) {
  ScrollingMenu t;
  auto& d = t.h.driver();
  const platform::Vec2 p = test_scenes::middleOf(*t.screen().entry("button2"));
  const std::size_t before = t.h.console().size();
  d.tap(p.x, p.y);
  d.wait(600);
  EXPECT_EQ(t.h.scene(), "test/menu");
  EXPECT_TRUE(test_scenes::linesSince(t.h, before).empty());

  // Dragging up moves the content up, which lowers the offset. The long wait gives any motion
  // after the release time to run.
  const double offset = t.screen().frame().scrollView->contentOffset();
  d.drag(p.x, p.y, p.x, p.y - 200, 300);
  d.wait(3000);
  EXPECT_LT(t.screen().frame().scrollView->contentOffset(), offset);
  EXPECT_EQ(t.h.scene(), "test/menu");
}

TEST(MenuTouch, ATapOnACaptionActsOnTheEntryBeneath) {
  ScrollingMenu t;
  t.h.driver().tapText("Open");
  t.h.driver().wait(600);
  EXPECT_EQ(t.h.scene(), "test/target");
}

namespace {

// Entries standing on the screen, each with a handler of its own.
app::MenuScene standingMenu() {
  // No scroll area is set, so the entries stand on the screen itself and no list can take a touch
  // from them.
  app::MenuScene m;
  m.sceneName = "test/standing";
  m.backTarget = "test/target";
  m.pointsLabel = app::PointsLabelPlacement::besideBack;
  m.notEnoughNote = app::NoteStyle::belowList;
  m.captionXOffset = 0;
  m.showLine = "Hey";
  m.entries.push_back(app::menuEntry("button1", {"Open"}, 45, 50, 260, 680, 150, "test/target"));
  // The lock costs 700, more than the 500 points of a new profile, and its tap line is to be
  // written at every touch event.
  m.entries.push_back(
      app::menuEntry("button2", {"Bought once"}, 45, 50, 410, 680, 150, "test/target",
                     app::LockedEntry{"isSolEnabled", 700, 0.65, app::TapLine::everyEvent}));
  return m;
}

struct StandingMenu {
  StandingMenu() {
    test_scenes::add(h, app::menuSceneDef(standingMenu()));
    test_scenes::addTarget(h, "test/target", "test/standing");
    h.goTo("test/standing");
  }
  app::MenuScreen& screen() { return test_scenes::built<app::MenuScreen>(h, "test/standing"); }
  AppHarness h{test_scenes::noStart()};
};

}  // namespace

TEST(MenuTouch, AStandingEntryOpensWhenItsTouchEndsOverItHoweverFarItMoved) {
  StandingMenu t;
  auto& d = t.h.driver();
  const platform::Vec2 p = test_scenes::middleOf(*t.screen().entry("button1"));
  // The middle is at 335, so the finger lifts at 535, over button2. That entry must not react
  // either, as the touch began on another one.
  d.drag(p.x, p.y, p.x, p.y + 200, 300);  // ends beside the entry: nothing
  d.wait(600);
  EXPECT_EQ(t.h.scene(), "test/standing");
  EXPECT_EQ(t.screen().entry("button1")->button->y(), 260);  // nothing scrolls

  // Ends at 375, still inside the entry's 260 to 410. In a scrolling list 40 units of vertical
  // travel would have handed the touch over.
  d.drag(p.x, p.y, p.x, p.y + 40, 300);
  d.wait(600);
  EXPECT_EQ(t.h.scene(), "test/target");
}

TEST(MenuTouch, AnEveryEventEntryWritesItsLineAtEachEventAndAsksOnlyAtTheEnd) {
  StandingMenu t;
  auto& d = t.h.driver();
  const platform::Vec2 p = test_scenes::middleOf(*t.screen().entry("button2"));
  const std::size_t before = t.h.console().size();
  d.press(p.x, p.y);
  d.move(p.x + 5, p.y);
  EXPECT_FALSE(t.h.runtime().alerts().open());
  d.release(p.x + 5, p.y);
  // Press, move and release write the line once each. The locked message follows the release
  // alone, together with the alert.
  EXPECT_EQ(test_scenes::linesSince(t.h, before),
            (std::vector<std::string>{"Transaction is being proceeding",
                                      "Transaction is being proceeding",
                                      "Transaction is being proceeding", "Srry, it is locked"}));
  EXPECT_TRUE(t.h.runtime().alerts().open());
}

TEST(MenuTouch, TheShowLineIsWrittenAtEveryEntry) {
  StandingMenu t;
  t.h.goTo("test/target");
  t.h.goTo("test/standing", platform::Effect::slideFromLeft);
  // Counts over the whole console: the fixture's own opening of the menu wrote the first line, and
  // the return from the target writes the second.
  int heys = 0;
  for (const auto& line : t.h.console()) heys += line == "Hey";
  EXPECT_EQ(heys, 2);
}
