#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menu_Taps.h"
#include "menu_TestScenes.h"
#include "notEnoughNote_Reads.h"

using note_reads::expectReadsWhole;
using testing_support::AppHarness;
using testing_support::AppHarnessOptions;

namespace {

constexpr const char* geography = "questionbank/geography";

// Geography on show, past the splash, with 499 points: one short of Water Resources.
AppHarnessOptions withTooFewPoints(int pixelWidth, int pixelHeight, bool simulatedAds) {
  return AppHarnessOptions{
      .pixelWidth = pixelWidth,
      .pixelHeight = pixelHeight,
      .userJson = menu_taps::profile(499, R"(, "isWelcomeScreenEnabled": true)"),
      .simulatedAds = simulatedAds};
}

app::MenuScreen& openGeography(AppHarness& app) {
  app.driver().wait(500 + 5000 + 600);  // the fade into the splash, its timer, the slide home
  EXPECT_EQ(app.scene(), "menu");
  app.goTo(geography);
  return test_scenes::built<app::MenuScreen>(app, geography);
}

}  // namespace

TEST(NotEnoughNote, ARefusalOnTheBottomBarReadsWholeAboveTheBannerOrRestsWhereItStood) {
  struct Case {
    int pixelWidth, pixelHeight;
    bool banner;  // the start-up banner of the local simulation, at the real screen's bottom
  };
  for (const Case c : {Case{768, 1024, true}, Case{1080, 1920, true}, Case{1080, 2340, true},
                       Case{1080, 1920, false}}) {
    SCOPED_TRACE(testing::Message() << c.pixelWidth << "x" << c.pixelHeight
                                    << (c.banner ? " with" : " without") << " the banner");
    AppHarness app(withTooFewPoints(c.pixelWidth, c.pixelHeight, c.banner));
    app::MenuScreen& menu = openGeography(app);
    const std::optional<platform::Rect> banner = app.runtime().ads().bannerBounds();
    ASSERT_EQ(banner.has_value(), c.banner);

    menu_taps::buy(app, "Water Resources");
    const platform::TextObject& note = *menu.note()->text();
    ASSERT_EQ(note.alpha(), 1);
    expectReadsWhole(app, note);
    const platform::RectShape& backing = *menu.note()->backing();
    if (banner) {
      // As low as the banner leaves it: its box stands on the banner's top edge.
      EXPECT_NEAR(note.stageBounds().bottom(), banner->y, 1e-9);
      // The tops of its letters reach past the bar: the bar's colour lies behind the whole
      // note, over the list, so that no letter ends on the white screen or under an entry.
      const platform::ScreenMetrics& s = app.runtime().screen();
      const platform::Rect box = note.stageBounds();
      const platform::Rect strip = backing.stageBounds();
      EXPECT_TRUE(backing.visible());
      EXPECT_EQ(backing.alpha(), 1);
      EXPECT_EQ(backing.fill(), app::barColor);
      EXPECT_NEAR(strip.y, box.y, 1e-9);
      EXPECT_NEAR(strip.bottom(), box.bottom(), 1e-9);
      EXPECT_NEAR(strip.x, s.left, 1e-9);
      EXPECT_NEAR(strip.width, s.width, 1e-9);
      EXPECT_EQ(backing.parent(), &menu.view());
      EXPECT_EQ(note.parent(), &menu.view());
      EXPECT_EQ(test_scenes::orderOf(menu.note()->backing()) + 1,
                test_scenes::orderOf(menu.note()->text()));
      EXPECT_LT(test_scenes::orderOf(menu.frame().scrollView),
                test_scenes::orderOf(menu.note()->backing()));
    } else {
      EXPECT_EQ(note.position().y, app.runtime().screen().bottom() - 50);
      EXPECT_FALSE(backing.visible());
    }
    app.driver().wait(1600);  // shown, then faded out: the strip goes with the note
    EXPECT_EQ(note.alpha(), 0);
    EXPECT_EQ(backing.alpha(), 0);
  }
}

// The banner comes and goes on the ad service's timing, so each refusal looks again, and the
// note on show follows at once, with the strip behind it; a banner that covers nothing of the
// note leaves it where it stands.
TEST(NotEnoughNote, EachRefusalPlacesTheNoteForTheBannerThenOnShowAndItFollowsWhileItShows) {
  AppHarness app(withTooFewPoints(1080, 1920, false));
  app::MenuScreen& menu = openGeography(app);
  const platform::ScreenMetrics& s = app.runtime().screen();
  const platform::TextObject& note = *menu.note()->text();
  const double resting = s.bottom() - 50;
  ASSERT_EQ(note.position().y, resting);

  struct Step {
    const char* what;
    std::optional<platform::Rect> banner;
    bool refusal;         // a new refusal after the banner changed, or the change while shown
    double bottomOfNote;  // of its box, on the stage
  };
  const double half = note.size().height / 2;
  const platform::Rect atBottom{64, s.bottom() - 100, 640, 100};
  const Step steps[] = {
      {"a banner shown after the menu was built", atBottom, true, atBottom.y},
      {"the banner gone", std::nullopt, true, resting + half},
      {"a banner at the top", platform::Rect{64, s.top, 640, 100}, true, resting + half},
      {"a banner that comes while the note shows", atBottom, false, atBottom.y},
      {"the banner going while the note shows", std::nullopt, false, resting + half},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.refusal) app.driver().wait(2000);  // the earlier refusal's note has faded
    app.ads().setBanner(step.banner);
    if (step.refusal) menu_taps::buy(app, "Water Resources");
    ASSERT_EQ(note.alpha(), 1);
    expectReadsWhole(app, note);
    EXPECT_NEAR(note.stageBounds().bottom(), step.bottomOfNote, 1e-9);
    EXPECT_EQ(menu.note()->backing()->visible(), step.bottomOfNote == atBottom.y);
  }
}

// The start-up banner of the local simulation, three seconds a step, arrives after the student
// has been refused: the note on the bar, shown with nothing below it, must move above it.
TEST(NotEnoughNote, TheStartupBannerArrivingWhileTheNoteShowsLiftsItAtOnce) {
  AppHarness app(
      AppHarnessOptions{.pixelWidth = 1080,
                        .pixelHeight = 1920,
                        .userJson = menu_taps::profile(100, R"(, "isWelcomeScreenEnabled": true)"),
                        .settings = {{"adSimulation.delayMs", 3000}},
                        .simulatedAds = true});
  app.driver().wait(600);
  app.driver().tap(384, 512);  // ends the splash
  app.driver().wait(600);
  menu_taps::tapTextAndSettle(app, "NCERT Solutions");
  auto& menu = test_scenes::built<app::MenuScreen>(app, "ncertSol/ncertSol");
  const platform::TextObject& note = *menu.note()->text();
  // Initialised after 3000 ms, loaded 3000 ms later, and shown at once.
  app.driver().wait(5800 - app.runtime().clock().now());
  app.driver().tapText("Economics");
  app.driver().answerAlert(1);
  ASSERT_EQ(app.runtime().ads().bannerBounds(), std::nullopt);
  ASSERT_EQ(note.alpha(), 1);

  app.driver().wait(300);
  const std::optional<platform::Rect> banner = app.runtime().ads().bannerBounds();
  ASSERT_TRUE(banner.has_value()) << "the banner came while the note shows";
  ASSERT_EQ(note.alpha(), 1);
  expectReadsWhole(app, note);
  EXPECT_NEAR(note.stageBounds().bottom(), banner->y, 1e-9);
  EXPECT_TRUE(menu.note()->backing()->visible());
}
