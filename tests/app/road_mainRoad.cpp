/*
 * Replays a later run of the app from the splash to a page of the Work chapter and back, checking
 * screen, console, stored profile and ads on the way. At its heart is a purchase: a tap on a
 * locked entry raises a question, the answer spends the points and saves, and the next tap opens
 * the chapter, whose ad client is then fed events by hand. Snapshots taken along the way (the
 * stored file, the client count, the console size) are what later checks compare with, so the
 * order of the steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_Taps.h"
#include "menu_TestScenes.h"

using platform::AdEvent;
using testing_support::AppHarness;
using testing_support::AppHarnessOptions;
using testing_support::FakeAdService;

using menu_taps::tapTextAndSettle;

namespace {

// The back button of the scene on show, whichever kind of framed screen it is.
void tapBack(AppHarness& app) {
  platform::Scene* scene = app.runtime().scenes().find(app.scene());
  ASSERT_NE(scene, nullptr);
  // Stays null when the scene is neither kind, and the check below reports that before the pointer
  // is followed. An ASSERT in a helper leaves just the helper; the test itself goes on.
  const app::ScreenFrame* frame = nullptr;
  if (auto* menu = dynamic_cast<app::MenuScreen*>(scene)) frame = &menu->frame();
  if (auto* page = dynamic_cast<app::PageScreen*>(scene)) frame = &page->frame();
  ASSERT_NE(frame, nullptr) << app.scene() << " has no frame";
  ASSERT_NE(frame->backButton, nullptr);
  const platform::Rect r = frame->backButton->stageBounds();
  // This only taps: the caller has to wait for the move to end before it reads the scene.
  app.driver().tap(r.x + r.width / 2, r.y + r.height / 2);
}

}  // namespace

TEST(Road, ALaterRunBuysWorkLifeAndLeisureWithItsPointsAndReadsAPageOfIt) {
  AppHarness app(
      AppHarnessOptions{.userJson = R"({"points": 500, "isWelcomeScreenEnabled": true})"});
  auto& d = app.driver();

  EXPECT_EQ(app.scene(), "aa");
  d.wait(500 + 5000);  // the fade into the splash, then its timer
  EXPECT_EQ(app.scene(), "menu");
  d.wait(600);

  tapTextAndSettle(app, "Question Bank");
  EXPECT_EQ(app.scene(), "questionbank/questionBank");
  tapTextAndSettle(app, "History");
  ASSERT_EQ(app.scene(), "questionbank/history");
  auto& history = test_scenes::built<app::MenuScreen>(app, "questionbank/history");
  EXPECT_EQ(history.pointsLabel()->text(), "Points:500");
  const auto& icon = history.entry("button3")->lock->icon();
  EXPECT_EQ(icon->alpha(), 1);

  // Locked: the tap asks.
  std::size_t from = app.console().size();
  tapTextAndSettle(app, "Work, Life and Leisure");
  EXPECT_EQ(test_scenes::linesSince(app, from),
            (std::vector<std::string>{"Transaction is being proceeding", "Srry, it is locked"}));
  const platform::Alerts::Request* alert = app.runtime().alerts().current();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->message, "Are you sure you want to unlock this content for 500 points??");

  // "Yes" with exactly the cost: bought, saved, and the screen stays.
  from = app.console().size();
  d.answerAlert(1);
  d.wait(600);
  EXPECT_EQ(test_scenes::linesSince(app, from),
            (std::vector<std::string>{"Enough points, you are unlocking the content"}));
  EXPECT_EQ(app.scene(), "questionbank/history");
  EXPECT_EQ(app.ctx().user.points(), 0);
  EXPECT_EQ(history.pointsLabel()->text(), "Points:0");
  EXPECT_EQ(icon->alpha(), 0);
  // Kept whole, because after the visit to the chapter the file must still equal this copy:
  // reading a page writes nothing to the profile.
  const auto stored = app.userFile();
  EXPECT_EQ(stored["points"], 0);
  EXPECT_EQ(stored["isWorkEnabled"], true);
  EXPECT_EQ(stored["isWelcomeScreenEnabled"], true);

  // Bought: the next tap opens the chapter, whose first load asks for an interstitial.
  const std::size_t clientsBefore = app.ads().clients().size();
  from = app.console().size();
  tapTextAndSettle(app, "Work, Life and Leisure");
  EXPECT_EQ(test_scenes::linesSince(app, from),
            (std::vector<std::string>{"Transaction is being proceeding", "it is unlocked"}));
  ASSERT_EQ(app.scene(), "questionbank/work/work");
  ASSERT_EQ(app.ads().clients().size(), clientsBefore + 1);
  // Clients are numbered from 0 in the order they are made, so the count before the chapter opened
  // is the new client's index: with 1 client before, the new one is number 1.
  const std::size_t chapterClient = clientsBefore;
  const auto& ads = app.ads().client(chapterClient);
  EXPECT_EQ(ads.appId, app.ctx().settings.appIDChapter);
  const std::string placement = app.ctx().settings.placementIDChapter;
  // The order of the two events matters: initialised makes the listener load, and loaded makes it
  // show.
  app.ads().emit(chapterClient, FakeAdService::event(AdEvent::Phase::initialised));
  EXPECT_EQ(ads.audiences.size(), 1u);
  EXPECT_EQ(ads.loads,
            (std::vector<FakeAdService::Load>{{platform::AdKind::interstitial, placement}}));
  from = app.console().size();
  app.ads().emit(chapterClient, FakeAdService::event(AdEvent::Phase::loaded, "interstitial"));
  EXPECT_EQ(test_scenes::linesSince(app, from), (std::vector<std::string>{"interstitial"}));
  // An interstitial is shown without an alignment, hence the nullopt.
  EXPECT_EQ(ads.shows, (std::vector<FakeAdService::Show>{{placement, std::nullopt}}));

  // A page and back, twice: the history menu as it was left, and no second interstitial.
  tapTextAndSettle(app, "London in the 19th and 20th Century");
  EXPECT_EQ(app.scene(), "questionbank/work/london");
  tapBack(app);
  d.wait(600);
  EXPECT_EQ(app.scene(), "questionbank/work/work");
  tapBack(app);
  d.wait(600);
  EXPECT_EQ(app.scene(), "questionbank/history");
  EXPECT_EQ(history.pointsLabel()->text(), "Points:0");
  EXPECT_EQ(icon->alpha(), 0);
  EXPECT_EQ(app.ads().clients().size(), clientsBefore + 1);
  EXPECT_EQ(ads.loads.size(), 1u);
  EXPECT_EQ(app.userFile(), stored);

  const std::string road = app.driverOutput();
  const std::vector<std::string> scenes = {"menu",
                                           "questionbank/questionBank",
                                           "questionbank/history",
                                           "questionbank/work/work",
                                           "questionbank/work/london",
                                           "questionbank/work/work",
                                           "questionbank/history"};
  std::size_t at = 0;
  for (const auto& s : scenes) {
    // The newline keeps a name from matching a longer one that begins with it. Each search starts
    // one character past the last hit, so a scene listed twice, such as the Work menu, needs two
    // separate moves in this order.
    at = road.find("scene: " + s + "\n", at);
    // This must stop the loop before the step below: npos + 1 wraps to 0, and the next search
    // would start from the top again.
    ASSERT_NE(at, std::string::npos) << "no move to " << s << " in order:\n" << road;
    ++at;
  }
  // Every scene and image of the road exists (the caption face may fall back; that is all).
  for (const auto& line : app.diagnostics()) {
    // A search by rfind from position 0 can match only at the start of the line, so this is a
    // prefix test.
    EXPECT_EQ(line.rfind("missing font:", 0), 0u) << line;
  }
}
