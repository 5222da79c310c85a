#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "menu_Taps.h"
#include "menu_TestScenes.h"

using platform::AdEvent;
using testing::HasSubstr;
using testing_support::AppHarness;
using testing_support::FakeAdService;

namespace {

struct Carrier {
  Carrier() {
    app::MenuScene m;
    m.sceneName = "test/chapter";
    m.backTarget = "test/subject";
    m.scrollArea = app::ScrollArea{0, 100, -100, 1.0, true};
    m.pointsLabel = app::PointsLabelPlacement::besideBack;
    m.chapterInterstitial = true;
    m.reloadsProfile = true;
    m.entries = {app::menuEntry("oneMark", {"Click here for one mark questions"}, 35, 60, 80, 650,
                                80, "test/subject")};
    test_scenes::add(h, app::menuSceneDef(m));
    test_scenes::addTarget(h, "test/subject", "test/chapter");
  }
  std::string appId() { return h.ctx().settings.appIDChapter; }
  std::string placement() { return h.ctx().settings.placementIDChapter; }
  AppHarness h{test_scenes::noStart(768, 1024, R"({"points": 500})")};
};

}  // namespace

TEST(ChapterInterstitial, TheFirstEntryAsksForOneInterstitialAndShowsItOnceLoaded) {
  Carrier t;
  // The carrier also reads the profile again at its first load.
  std::ofstream(t.h.dataDir() / "user.json") << R"({"points": 42})";
  t.h.goTo("test/chapter");
  EXPECT_EQ(test_scenes::built<app::MenuScreen>(t.h, "test/chapter").pointsLabel()->text(),
            "Points:42");

  auto& ads = t.h.ads();
  ASSERT_EQ(ads.initAppIds(), (std::vector<std::string>{t.appId()}));
  const auto& client = ads.client(0);
  EXPECT_TRUE(client.loads.empty());  // nothing before the service is ready

  ads.emit(0, FakeAdService::event(AdEvent::Phase::sessionStarted));
  ads.emit(0, FakeAdService::event(AdEvent::Phase::initialised));
  const std::vector<std::string> interests = {"programming", "computers", "studying", "cars",
                                              "watching tv", "football",  "cricket"};
  EXPECT_EQ(client.audiences, (std::vector<FakeAdService::Audience>{{13, 18, interests}}));
  EXPECT_EQ(client.loads,
            (std::vector<FakeAdService::Load>{{platform::AdKind::interstitial, t.placement()}}));
  EXPECT_TRUE(client.shows.empty());

  const std::size_t before = t.h.console().size();
  ads.emit(0, FakeAdService::event(AdEvent::Phase::loaded, "banner"));
  EXPECT_EQ(test_scenes::linesSince(t.h, before), (std::vector<std::string>{"banner"}));
  EXPECT_EQ(client.shows, (std::vector<FakeAdService::Show>{{t.placement(), std::nullopt}}));

  // Entering again in the run makes no call on the service.
  t.h.goTo("test/subject");
  t.h.goTo("test/chapter", platform::Effect::slideFromLeft);
  EXPECT_EQ(ads.clients().size(), 1u);
  EXPECT_EQ(client.loads.size(), 1u);
}

TEST(ChapterInterstitial, AFailureWritesTypeErrorFlagAndResponseAndShowsNothing) {
  Carrier t;
  t.h.goTo("test/chapter");
  const std::size_t before = t.h.console().size();
  t.h.ads().emit(0, FakeAdService::event(AdEvent::Phase::failed, "interstitial", true, "no fill"));
  EXPECT_EQ(test_scenes::linesSince(t.h, before),
            (std::vector<std::string>{"interstitial", "true", "no fill"}));
  EXPECT_TRUE(t.h.ads().client(0).shows.empty());
  EXPECT_TRUE(t.h.ads().client(0).loads.empty());
}

// A chapter's interstitial comes a moment after the menu is entered, so it may open over the
// unlock question; a question may also open over the interstitial. Whichever is on top takes
// the touches, closing it hands them to the other, and the purchase goes through as usual.
TEST(ChapterInterstitial, TheAdAndTheUnlockQuestionOverEachOtherEachTakeTheirOwnTouches) {
  using platform::headless::DriverError;
  const std::string agriculture = "questionbank/agriculture/agriculture";
  for (const bool questionFirst : {true, false}) {
    SCOPED_TRACE(questionFirst ? "the question first" : "the ad first");
    auto options = test_scenes::noStart(768, 1024, R"({"points": 400, "isMajorEnabled": false})");
    options.simulatedAds = true;
    AppHarness app(options);
    app.goTo(agriculture);
    auto& menu = test_scenes::built<app::MenuScreen>(app, agriculture);
    menu_taps::showEntry(menu, "button4");
    auto& d = app.driver();
    // What a script's tap on the text would land on instead.
    const auto coverOf = [&d](const std::string& text) -> std::string {
      try {
        d.tapText(text);
      } catch (const DriverError& e) {
        return e.what();
      }
      return "nothing";
    };
    const auto& ads = app.simulatedAds();
    const auto& alerts = app.runtime().alerts();
    if (questionFirst) {
      ASSERT_EQ(ads.interstitialsShowing(), 0);
      d.tapText("Major Crops ");
      ASSERT_TRUE(alerts.open());
      d.wait(400);
      ASSERT_EQ(ads.interstitialsShowing(), 1);
      EXPECT_THAT(coverOf("Yes"), HasSubstr("by \"Test interstitial\""));
      d.tapText("Close");
      ASSERT_EQ(ads.interstitialsShowing(), 0);
      ASSERT_TRUE(alerts.open());
      d.tapText("Yes");
    } else {
      d.wait(400);
      ASSERT_EQ(ads.interstitialsShowing(), 1);
      // As a tap on the entry that ended just as the ad came.
      menu.entry("button4")->lock->tap();
      ASSERT_TRUE(alerts.open());
      EXPECT_THAT(coverOf("Close"), HasSubstr("by \"alert Question Bank\""));
      d.tapText("Yes");
      d.wait(10);
      ASSERT_FALSE(alerts.open());
      d.tapText("Close");
    }
    d.wait(10);
    EXPECT_EQ(ads.interstitialsShowing(), 0);
    EXPECT_FALSE(alerts.open());
    EXPECT_EQ(app.scene(), agriculture);
    EXPECT_TRUE(app.ctx().user.flag("isMajorEnabled"));
    EXPECT_EQ(app.ctx().user.points(), 200);
    EXPECT_EQ(app.userFile()["points"], 200);
    EXPECT_EQ(app.userFile()["isMajorEnabled"], true);
  }
}
