/*
 * Feeds rewarded-video events and taps to the points screen and checks the two buttons, the status
 * line, the figure, the restart note, the alert and the saved profile. PointsView finds the pieces
 * afresh on each call, and the fixture opens the screen before a test body runs. Tests that need
 * another screen shape or other settings build their own harness. Within a test the steps build on
 * one another, as points, button states and timers carry over.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/display/Shapes.h"
#include "platform/widget/ImageButton.h"
#include "support/AppHarness.h"

using platform::RewardedEvent;
using testing_support::AppHarness;
using testing_support::AppHarnessOptions;
using Kind = platform::RewardedEvent::Kind;

namespace {

constexpr const char* profile500 = R"({"points": 500, "isWelcomeScreenEnabled": true})";

// The points screen's pieces, found in its view by name or by text.
struct PointsView {
  // Only the reference is kept and nothing is looked up yet, so a PointsView may be made before
  // the screen exists. The harness must outlive it.
  explicit PointsView(AppHarness& app) : app_(app) {}

  // The result of the lookup is used unchecked: the points scene has to be opened before any piece
  // is asked for.
  platform::Group& view() { return app_.runtime().scenes().find("points")->view(); }
  platform::ImageButton& button(const std::string& name) {
    for (const auto& c : view().children()) {
      if (c->name() == name) return dynamic_cast<platform::ImageButton&>(*c);
    }
    throw std::runtime_error("no button " + name);
  }
  platform::ImageButton& load() { return button("button1"); }
  platform::ImageButton& show() { return button("button2"); }
  // Matches the start of the text only and returns the first such child. Searching by prefix still
  // finds the figure after "Points:500" has become "Points:525".
  platform::TextObject& textStarting(const std::string& prefix) {
    for (const auto& c : view().children()) {
      auto* t = dynamic_cast<platform::TextObject*>(c.get());
      if (t != nullptr && t->text().rfind(prefix, 0) == 0) return *t;
    }
    throw std::runtime_error("no text starting " + prefix);
  }
  platform::TextObject& figure() { return textStarting("Points:"); }
  platform::TextObject& status() { return textStarting("STATUS:"); }
  platform::TextObject& note() { return textStarting("Restart your app"); }

  // Enabled and alpha of Load, then of Show.
  std::string buttons() {
    // An alpha other than 1 is printed as 0.5. A loaded video, for example, reads "off 0.5 / on
    // 1": Load disabled and dimmed, Show enabled and bright.
    auto state = [](platform::ImageButton& b) {
      return std::string(b.enabled() ? "on " : "off ") + (b.alpha() == 1 ? "1" : "0.5");
    };
    return state(load()) + " / " + state(show());
  }

  AppHarness& app_;
};

struct PointsScreenTest : ::testing::Test {
  // The harness must stay declared above the view, which binds to it when the fixture is
  // constructed.
  AppHarness app{AppHarnessOptions{.userJson = profile500, .start = false}};
  PointsView screen{app};

  void SetUp() override { app.goTo("points"); }
  std::string lastLine() const { return app.console().empty() ? "" : app.console().back(); }
  void tapLoad() { app.driver().tapText("Load video"); }
  void tapShow() { app.driver().tapText("Show video"); }
};

}  // namespace

TEST_F(PointsScreenTest, TheServiceIsInitialisedOnceWithTheKeyAndBothButtonsStartBright) {
  // An ASSERT, because the lines below index the first entry.
  ASSERT_EQ(app.rewarded().inits().size(), 1u);
  EXPECT_EQ(app.rewarded().inits()[0].key, *app.ctx().settings.sdkKeyRewarded);
  EXPECT_TRUE(app.rewarded().inits()[0].verbose);
  EXPECT_EQ(screen.buttons(), "on 1 / on 1");
  EXPECT_EQ(screen.figure().text(), "Points:500");
  EXPECT_EQ(screen.status().text(), "STATUS:");
  EXPECT_EQ(screen.note().alpha(), 0);

  // Nothing loaded yet, and still the show is asked for.
  tapShow();
  EXPECT_EQ(lastLine(), "Button 2 clicked");
  EXPECT_EQ(app.rewarded().showCount(), 1);

  // Coming back to the screen must not initialise the service a second time.
  app.goTo("menu");
  app.goTo("points");
  EXPECT_EQ(app.rewarded().inits().size(), 1u);
}

// The steps run on one screen, so a row's expected state includes what earlier rows left behind.
// The "loaded" rows between the closing events put the buttons back to "off 0.5 / on 1"; without
// them, a closing event that did nothing would pass unnoticed.
TEST_F(PointsScreenTest, EventsMoveTheButtonsAndTheStatusLineThroughTheirStates) {
  struct Step {
    std::optional<Kind> event;  // none: a tap on "Load video"
    std::string buttons;        // Load / Show
    std::string status;
    std::string line;  // the console's last line afterwards
  };
  const std::string loading = "STATUS: Video is loading...";
  const std::string ready = "STATUS: Video is ready to display!!";
  const std::string p = "RewardedVideo: ";
  const Step steps[] = {
      {std::nullopt, "on 1 / on 1", loading, "Button 1 clicked"},
      {Kind::loaded, "off 0.5 / on 1", ready, p + "REWARDED ad loaded successfully"},
      // Initialised enables Load but leaves its alpha alone.
      {Kind::initialised, "on 0.5 / off 0.5", ready, p + "initialisation succeeded"},
      {std::nullopt, "on 0.5 / off 0.5", loading, "Button 1 clicked"},
      {Kind::failedToLoad, "on 0.5 / off 0.5", loading, p + "REWARDED ad failed to load"},
      {Kind::loaded, "off 0.5 / on 1", ready, p + "REWARDED ad loaded successfully"},
      {Kind::clicked, "off 0.5 / on 1", ready, p + "REWARDED ad clicked"},
      {Kind::displayed, "on 1 / off 0.5", ready, p + "REWARDED ad displayed"},
      {Kind::loaded, "off 0.5 / on 1", ready, p + "REWARDED ad loaded successfully"},
      {Kind::playbackBegan, "on 1 / off 0.5", ready, p + "REWARDED ad displayed"},
      {Kind::loaded, "off 0.5 / on 1", ready, p + "REWARDED ad loaded successfully"},
      {Kind::hidden, "on 1 / off 0.5", ready, p + "REWARDED ad closed"},
      {Kind::loaded, "off 0.5 / on 1", ready, p + "REWARDED ad loaded successfully"},
      {Kind::playbackEnded, "on 1 / off 0.5", ready, p + "REWARDED ad closed"},
      {Kind::loaded, "off 0.5 / on 1", ready, p + "REWARDED ad loaded successfully"},
      {Kind::declinedToView, "on 1 / off 0.5", ready, p + "user declined to view REWARDED ad"},
      {Kind::loaded, "off 0.5 / on 1", ready, p + "REWARDED ad loaded successfully"},
      // The validations without a reward leave no trace.
      {Kind::validationQuotaExceeded, "off 0.5 / on 1", ready,
       p + "REWARDED ad loaded successfully"},
      {Kind::validationFailed, "off 0.5 / on 1", ready, p + "REWARDED ad loaded successfully"},
      {Kind::validationRejected, "off 0.5 / on 1", ready, p + "REWARDED ad loaded successfully"},
  };
  int loads = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.line + " -> " + s.buttons);
    if (s.event) {
      app.rewarded().emit(*s.event);
    } else {
      tapLoad();
      // The expected count rises only on taps, so it also shows that no event started a load by
      // itself. The second tap happens while Load is enabled at alpha 0.5 and still counts: being
      // enabled decides, not the brightness.
      EXPECT_EQ(app.rewarded().loadCount(), ++loads);
    }
    EXPECT_EQ(screen.buttons(), s.buttons);
    EXPECT_EQ(screen.status().text(), s.status);
    EXPECT_EQ(lastLine(), s.line);
  }
  // No event in the table grants a reward, so neither the saved points nor the alerts may have
  // moved.
  EXPECT_EQ(app.userFile()["points"], 500);
  EXPECT_FALSE(app.runtime().alerts().open());

  // A dimmed Load takes no taps.
  const auto lines = app.console().size();
  // The centre of Load, whose box starts at x 155 and 0.35 of the height and measures 450 by 150:
  // (380, 433.4). The last rows left the button disabled, so neither a console line nor a load may
  // follow.
  app.driver().tap(155 + 225, 0.35 * 1024 + 75);
  EXPECT_EQ(app.console().size(), lines);
  EXPECT_EQ(app.rewarded().loadCount(), loads);
}

TEST_F(PointsScreenTest, ARewardAlertsRaisesThePointsSavesThemAndShowsTheRestartNote) {
  struct Case {
    double amount;
    std::string figure;
    double stored;
    std::string message;
  };
  // One after another on the same screen, so the totals add up.
  const Case cases[] = {
      {25, "Points:525", 525, "Reward of 25 Points earned!"},
      {0, "Points:525", 525, "Reward of 0 Points earned!"},
      {2.5, "Points:527.5", 527.5, "Reward of 2.5 Points earned!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    // Puts the buttons at "off 0.5 / on 1" first, so that the reward's own change to "on 1 / off
    // 0.5" can be seen.
    app.rewarded().emit(Kind::loaded);
    app.rewarded().emitReward(c.amount, "Points");
    EXPECT_EQ(lastLine(), "RewardedVideo: REWARDED ad viewed and reward approved by the server");
    ASSERT_TRUE(app.runtime().alerts().open());
    const auto* alert = app.runtime().alerts().current();
    EXPECT_EQ(alert->title, "Note");
    EXPECT_EQ(alert->message, c.message);
    EXPECT_EQ(alert->buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(screen.buttons(), "on 1 / off 0.5");
    EXPECT_EQ(screen.status().text(), "STATUS: Video is ready to display!!");
    EXPECT_EQ(screen.figure().text(), c.figure);
    EXPECT_EQ(app.userFile()["points"].get<double>(), c.stored);

    EXPECT_EQ(screen.note().alpha(), 1);
    // The note stays full for 1000 ms and then fades over 500 ms: still 1 at 999, about half at
    // 1250, gone at 1500. The alert stays open meanwhile and does not hold the timer up.
    app.driver().wait(999);
    EXPECT_EQ(screen.note().alpha(), 1);
    app.driver().wait(251);
    EXPECT_NEAR(screen.note().alpha(), 0.5, 0.05);
    app.driver().wait(250);
    EXPECT_EQ(screen.note().alpha(), 0);
    // Closed before the next case, so that the alert found open there can only come from the new
    // reward.
    app.driver().answerAlert(1);
  }
}

// The points screen has been built by the fixture and goes on listening after the app has moved to
// the menu: the alert opens over the menu, and the total, the file and the hidden figure all
// change.
TEST_F(PointsScreenTest, ARewardWhileAnotherScreenShowsStillCountsHere) {
  app.goTo("menu");
  app.rewarded().emitReward(25, "Points");
  EXPECT_EQ(app.scene(), "menu");
  ASSERT_TRUE(app.runtime().alerts().open());
  EXPECT_EQ(app.runtime().alerts().current()->message, "Reward of 25 Points earned!");
  EXPECT_EQ(app.userFile()["points"], 525);
  EXPECT_EQ(app.ctx().user.points(), 525);
  EXPECT_EQ(screen.figure().text(), "Points:525");
  // The menu's own label keeps what it showed when it was built.
  std::vector<std::string> menuLabels;
  for (const auto& c : app.runtime().scenes().find("menu")->view().children()) {
    auto* t = dynamic_cast<platform::TextObject*>(c.get());
    if (t != nullptr && t->text().rfind("Points:", 0) == 0) menuLabels.push_back(t->text());
  }
  // Comparing the whole list also proves that the menu has exactly one such label.
  EXPECT_EQ(menuLabels, std::vector<std::string>{"Points:500"});
  app.driver().answerAlert(1);
}

// Counted from the first reward, the second comes at 800 ms. The first fade runs from 1000 to 1500
// and the second from 1800 to 2300, so a later reward neither cancels nor postpones the earlier
// timer.
TEST_F(PointsScreenTest, TwoRewardsLessThanASecondApartEachFadeTheNoteOnTheirOwnTimer) {
  app.rewarded().emitReward(25, "Points");
  app.driver().wait(800);
  app.rewarded().emitReward(25, "Points");
  EXPECT_EQ(screen.note().alpha(), 1);
  app.driver().wait(450);  // 250 ms into the first fade
  EXPECT_NEAR(screen.note().alpha(), 0.5, 0.05);
  // The checks fall at 1250 and 1500 ms, then at 1850 and 2350. Counting the running tweens tells
  // the second fade apart from no fade at all, which the alpha alone could not do once the note
  // has gone.
  EXPECT_EQ(app.runtime().tweens().running(), 1u);
  app.driver().wait(250);
  EXPECT_EQ(screen.note().alpha(), 0);
  EXPECT_EQ(app.runtime().tweens().running(), 0u);
  app.driver().wait(350);  // the second reward's timer has started its own fade
  EXPECT_EQ(app.runtime().tweens().running(), 1u);
  app.driver().wait(500);
  EXPECT_EQ(app.runtime().tweens().running(), 0u);
  EXPECT_EQ(screen.note().alpha(), 0);
  EXPECT_EQ(app.userFile()["points"], 550);
}

TEST(PointsScreen, ElementsStandInDrawingOrderPlacedFromTheRealScreen) {
  // 9 by 16: the real top lies above the canvas, so T and H both show in the places.
  AppHarness app(AppHarnessOptions{
      .pixelWidth = 1080, .pixelHeight = 1920, .userJson = profile500, .start = false});
  app.goTo("points");
  const auto& m = app.runtime().screen();
  const double t = m.top, h = m.height;
  PointsView screen(app);
  const auto& children = screen.view().children();
  // The checks below use fixed indices in drawing order, so an added or removed child has to stop
  // the test here.
  ASSERT_EQ(children.size(), 11u);
  auto* back = dynamic_cast<platform::ImageButton*>(children[7].get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->name(), "back");

  struct Expect {
    std::size_t index;
    std::string textStart;
    double x, y;
    platform::Color color;
  };
  const platform::Color pink{1, 0.15, 0.8, 1}, black{0, 0, 0, 1};
  // Rows with t are measured from the real top of the screen; those without it take a share of the
  // height from the canvas's zero. Here t is negative, so mixing the two up would shift an element
  // visibly.
  const Expect texts[] = {
      {3, "Points:500", 384, t + 0.28 * h, pink},
      {4, "Restart your app", 384, 0.5 * h, pink},
      {8, "NOTE: Good connection", 384, 0.7 * h, black},
      {9, "STATUS:", 0.05 * m.width, 0.7 * h - 100, black},
      {10, "Click on load video", 384, t + 0.15 * h, black},
  };
  for (const Expect& e : texts) {
    SCOPED_TRACE(e.textStart);
    auto* text = dynamic_cast<platform::TextObject*>(children[e.index].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().rfind(e.textStart, 0), 0u);
    EXPECT_DOUBLE_EQ(text->x(), e.x);
    EXPECT_DOUBLE_EQ(text->y(), e.y);
    EXPECT_EQ(text->color(), e.color);
  }
  // Anchored at its left edge, the status line keeps its start in place when its text grows
  // longer.
  EXPECT_EQ(screen.status().anchor(), (platform::Vec2{0, 0.5}));
  EXPECT_EQ(children[5].get(), &screen.load());
  EXPECT_EQ(children[6].get(), &screen.show());
  EXPECT_EQ(screen.load().stageBounds(), (platform::Rect{155, t + 0.35 * h, 450, 150}));
  EXPECT_EQ(screen.show().stageBounds(), (platform::Rect{155, t + 0.47 * h, 450, 150}));
}

// A null setting stands for having no key. The screen must still work without the service: Load
// takes the tap and the status line changes.
TEST(PointsScreen, WithoutAKeyTheServiceIsNotInitialisedAndTheButtonsStayBright) {
  AppHarness app(AppHarnessOptions{
      .userJson = profile500, .start = false, .settings = {{"sdkKeyRewarded", nullptr}}});
  app.goTo("points");
  EXPECT_TRUE(app.rewarded().inits().empty());
  PointsView screen(app);
  EXPECT_EQ(screen.buttons(), "on 1 / on 1");
  app.driver().tapText("Load video");
  EXPECT_EQ(screen.status().text(), "STATUS: Video is loading...");
}

// The reward is turned away before it reaches the total, the file or an alert, yet the buttons
// still move on, as the video has been used up.
TEST_F(PointsScreenTest, ARewardWhoseAmountIsNotANumberLeavesThePointsAsTheyWere) {
  app.rewarded().emitReward(std::numeric_limits<double>::quiet_NaN(), "Points");
  EXPECT_FALSE(app.runtime().alerts().open());
  EXPECT_EQ(app.ctx().user.points(), 500);
  EXPECT_EQ(app.userFile()["points"], 500);
  EXPECT_EQ(screen.figure().text(), "Points:500");
  EXPECT_EQ(screen.buttons(), "on 1 / off 0.5");
  // Guards the call to back(), which is undefined on an empty list.
  ASSERT_FALSE(app.diagnostics().empty());
  EXPECT_EQ(app.diagnostics().back(), "refused a reward whose amount is not a number");
}

TEST_F(PointsScreenTest, ARewardThatWouldTakeTheTotalPastTheLargestNumberLeavesThePoints) {
  app.rewarded().emitReward(1e308, "Points");
  // The first reward is accepted and opens an alert. It has to be closed, or the check below could
  // not show that the second reward opened none.
  app.driver().answerAlert(1);
  const double once = app.ctx().user.points();
  // Doubles near 1e308 lie far more than 500 apart, so the sum is 1e308 itself and the exact
  // comparison holds.
  ASSERT_EQ(once, 1e308 + 500);

  // The amount is a valid number, but 1e308 + 1e308 exceeds the largest double, about 1.8e308, and
  // would become infinity. JSON cannot express that, so the old total has to stay in memory and in
  // the file.
  app.rewarded().emitReward(1e308, "Points");
  EXPECT_FALSE(app.runtime().alerts().open());
  EXPECT_EQ(app.ctx().user.points(), once);
  EXPECT_TRUE(app.userFile()["points"].is_number()) << "never null";
  EXPECT_EQ(app.userFile()["points"].get<double>(), once);
  EXPECT_EQ(screen.figure().text(), app::pointsText(once));
  ASSERT_FALSE(app.diagnostics().empty());
  // The overflow is reported with the same wording as an amount that is itself not a number.
  EXPECT_NE(app.diagnostics().back().find("not a number"), std::string::npos);
}
