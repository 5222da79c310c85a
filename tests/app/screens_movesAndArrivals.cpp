/*
 * Builds small menus and pages in the harness and checks on them the start of the ad, the show
 * line, the direction of a slide and the place of the note. Each test first registers the scene
 * under test and the scenes it will visit or lead back to, then moves between them. Checks in
 * mid-move advance the driver's clock by part of the move and read the console or a view's x
 * before letting it finish.
 */
#include <gtest/gtest.h>

#include "app/shared/MenuRule.h"
#include "menu_TestScenes.h"

using testing_support::AppHarness;

// Behaviours of the generic screens that only some menus and pages rely on, each pinned on test
// scenes so that a fault in the screen kind shows here whatever the content tables hold.

namespace {

// Call this only for a scene that is already built, since find gives null for one that is not. The
// callers below do so once the move to the scene has begun.
platform::Group& viewOf(AppHarness& h, const std::string& scene) {
  return h.runtime().scenes().find(scene)->view();
}

// The entries share one target, and button3 leaves the common rule for its own top of 660, so the
// end of the list does not follow from the number of rows. A test has to add "test/page" itself
// before it taps an entry.
app::MenuScene listMenu(const std::string& name, std::optional<app::NoteStyle> note) {
  app::MenuScene m;
  m.sceneName = name;
  m.backTarget = "test/subject";
  m.scrollArea = app::ScrollArea{0, 0, 0, app::defaultFriction, true};
  m.pointsLabel = app::PointsLabelPlacement::besideBack;
  m.notEnoughNote = note;
  m.showLine = "Hey";
  m.entries = app::entriesByRule(m.sceneName, {.left = 30, .width = 710},
                                 {
                                     {"button1", {"First"}, -4, "test/page"},
                                     {"button2", {"Second"}, -4, "test/page"},
                                     {"button3", {"Far below"}, -4, "test/page"},
                                 },
                                 {{{"button3"}, {.top = 660}}});
  return m;
}

}  // namespace

TEST(ScreenKinds, APageCarryingTheInterstitialStartsItOnceBeforeItIsBuilt) {
  AppHarness h{test_scenes::noStart()};
  app::PageScene map;
  map.sceneName = "test/map";
  map.backTarget = "test/subject";
  map.images = {{"questionbank/map/map.png", -10, 1350, 1.8, 2}};
  map.chapterInterstitial = true;
  test_scenes::add(h, app::pageSceneDef(map));
  test_scenes::addTarget(h, "test/subject", "test/map");

  std::vector<bool> builtAtInit;
  // Records at each ad start whether the scene exists yet. The single false expected below says
  // two things: the start came before the build, and the second visit started nothing.
  h.ads().onInit = [&](const std::string&) {
    builtAtInit.push_back(h.runtime().scenes().find("test/map") != nullptr);
  };
  h.goTo("test/map");
  h.goTo("test/subject", platform::Effect::slideFromLeft);
  h.goTo("test/map");
  EXPECT_EQ(builtAtInit, std::vector<bool>{false});
  EXPECT_EQ(h.ads().initAppIds(), std::vector<std::string>{h.ctx().settings.appIDChapter});
}

TEST(ScreenKinds, TheShowLineIsWrittenBeforeTheTransitionInAndOnlyThen) {
  AppHarness h{test_scenes::noStart()};
  test_scenes::add(h, app::menuSceneDef(listMenu("test/list", std::nullopt)));
  test_scenes::addTarget(h, "test/subject", "test/list");
  h.goTo("test/subject");
  const std::size_t before = h.console().size();
  // Started on the scene manager itself, which leaves the clock to the test, so it can look inside
  // the 500 ms move.
  h.runtime().scenes().gotoScene("test/list", platform::Effect::slideFromRight, 500);
  h.driver().wait(1);  // the move has begun: only its before-phase has run
  EXPECT_EQ(test_scenes::linesSince(h, before), std::vector<std::string>{"Hey"});
  h.driver().wait(600);
  EXPECT_EQ(test_scenes::linesSince(h, before), std::vector<std::string>{"Hey"});
}

TEST(ScreenKinds, AForwardMoveSlidesInFromTheRightAndABackMoveFromTheLeft) {
  AppHarness h{test_scenes::noStart()};
  test_scenes::add(h, app::menuSceneDef(listMenu("test/list", std::nullopt)));
  test_scenes::addTarget(h, "test/subject", "test/list");
  test_scenes::addTarget(h, "test/page", "test/list");
  h.goTo("test/list");
  auto& d = h.driver();

  // An entry opens its target going forward.
  const platform::Vec2 p =
      test_scenes::middleOf(*test_scenes::built<app::MenuScreen>(h, "test/list").entry("button1"));
  d.tap(p.x, p.y);
  d.wait(125);
  // In mid-move the sign of x tells the side: above 0 the page is still to the right of its place,
  // below 0 it would be coming from the left.
  EXPECT_GT(viewOf(h, "test/page").x(), 0);
  d.wait(500);
  ASSERT_EQ(h.scene(), "test/page");

  // The back button brings the list back from the left.
  const platform::Rect back =
      test_scenes::built<app::PageScreen>(h, "test/page").frame().backButton->stageBounds();
  d.tap(back.x + back.width / 2, back.y + back.height / 2);
  d.wait(125);
  EXPECT_LT(viewOf(h, "test/list").x(), 0);
  d.wait(500);
  EXPECT_EQ(h.scene(), "test/list");
}

TEST(ScreenKinds, ABelowListNoteSitsOneRowBelowTheLastEntryOnEveryShape) {
  // The shapes are 3:4, 9:16 and 9:19.5. The gap from the last entry's middle to the note's middle
  // must be 150 on each.
  for (const auto& [w, hgt] : {std::pair{768, 1024}, {1080, 1920}, {1080, 2340}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    AppHarness h{test_scenes::noStart(w, hgt)};
    test_scenes::add(h, app::menuSceneDef(listMenu("test/list", app::NoteStyle::belowList)));
    test_scenes::addTarget(h, "test/subject", "test/list");
    h.goTo("test/list");
    auto& screen = test_scenes::built<app::MenuScreen>(h, "test/list");
    const platform::Vec2 last = test_scenes::middleOf(*screen.entry("button3"));
    const platform::Rect note = screen.note()->text()->stageBounds();
    EXPECT_DOUBLE_EQ(note.y + note.height / 2, last.y + 150);
  }
}
