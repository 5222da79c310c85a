/*
 * Runs the simulated ad and rewarded-video services on a real runtime whose clock moves only when
 * a test moves it. Calls such as load and show queue their work, and the events and overlays
 * appear once the loop runs, which is why a show is followed by a short advance. Events are turned
 * into strings and compared as whole sequences, so order counts as much as content. Taps go
 * through the runtime's input at positions looked up from the text on the stage, which also shows
 * which overlay takes a touch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalRewardedVideoService.h"
#include "support/FakeResources.h"
#include "support/FakeUrlOpener.h"

using namespace platform;

namespace {

// A runtime whose ad services are the local simulations, on a 9:16 screen so that the real
// screen reaches beyond the canvas.
struct SimulatedAds {
  // The settings take the simulated delays and rewards under their dotted names. An empty object
  // leaves the services on their defaults.
  explicit SimulatedAds(nlohmann::json values = nlohmann::json::object(), int w = 1080,
                        int h = 1920)
      : settings(Settings::fromJson(std::move(values))),
        rewarded(log),
        runtime(ScreenMetrics::forPixels(w, h),
                Services{resources, console, store, settings, urls, ads, rewarded}) {
    // The services are constructed before the runtime that receives them, so they learn of it
    // here, ahead of the first init.
    ads.bind(runtime);
    rewarded.bind(runtime);
  }

  // Puts a screen beneath everything that counts the taps ending on it, and counts the touch
  // events the screen-wide listeners hear.
  void watchTheScreen() {
    auto target = runtime.display().newRect(768, 1024);
    target->setPosition(384, 512);
    target->setTouchHandler([this](const TouchEvent& e) {
      // Only the end of a touch is counted, so one tap adds one, but the handler returns true for
      // the other phases as well.
      if (e.phase == TouchPhase::ended) ++screenTaps;
      return true;
    });
    runtime.sceneLayer().insert(target);
    runtime.input().addScreenListener([this](const TouchEvent&) { ++listenerEvents; });
  }

  void tap(Vec2 p) {
    runtime.input().touchBegan(1, p);
    runtime.input().touchEnded(1, p);
  }

  // The centre of the shown text object reading exactly `text`, as a script's tap-text finds it.
  std::optional<Vec2> textCentre(const std::string& text) {
    // The walk does not stop at a match, so if several objects show the same text the last one
    // visited wins. The result stays empty when none is shown.
    std::optional<Vec2> found;
    // A std::function is needed because the lambda calls itself by name for the children.
    std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& o) {
      if (auto* t = dynamic_cast<const TextObject*>(&o);
          t && t->text() == text && t->shownOnStage()) {
        Rect b = t->stageBounds();
        found = Vec2{b.x + b.width / 2, b.y + b.height / 2};
      }
      if (auto* g = dynamic_cast<const Group*>(&o)) {
        for (const auto& c : g->children()) walk(*c);
      }
    };
    walk(runtime.stage());
    return found;
  }

  testing_support::FakeResources resources;
  std::ostringstream out, err, log;
  Console console{out, err};
  JsonStore store{"/nonexistent/orvanta-simulation-tests"};
  Settings settings;
  testing_support::FakeUrlOpener urls;
  LocalAdService ads;
  LocalRewardedVideoService rewarded;
  // Declared after the services and streams it is given, so it is built last and destroyed first.
  Runtime runtime;
  int screenTaps = 0;
  int listenerEvents = 0;
};

// The phase is used as an index, so the names must stay in the order of the enum. Empty parts are
// left out: a loaded banner reads "loaded banner", a failed show "failed unknown error not
// loaded".
std::string describe(const AdEvent& e) {
  static const char* names[] = {"initialised", "sessionStarted", "loaded", "failed", "other"};
  std::string s = names[static_cast<int>(e.phase)];
  if (!e.type.empty()) s += " " + e.type;
  if (e.isError) s += " error";
  if (!e.response.empty()) s += " " + e.response;
  return s;
}

using Strings = std::vector<std::string>;

TEST(LocalAdService, EachClientHearsItsOwnEventsAfterTheDelayAndNeverInsideACall) {
  SimulatedAds env(nlohmann::json{{"adSimulation.delayMs", 200}});
  Strings first, second;
  auto a = env.ads.init("app-1", [&](const AdEvent& e) { first.push_back(describe(e)); });
  // The second client starts 100 ms after the first. At 200 ms the first has been told of its
  // start and the second is still waiting until 300 ms.
  env.runtime.advanceBy(100);
  auto b = env.ads.init("app-2", [&](const AdEvent& e) { second.push_back(describe(e)); });
  EXPECT_TRUE(first.empty());
  env.runtime.advanceBy(100);
  EXPECT_EQ(first, (Strings{"initialised", "sessionStarted"}));
  EXPECT_TRUE(second.empty());

  a->load(AdKind::banner, "bottom-banner");
  b->load(AdKind::interstitial, "chapter");
  // This id was never loaded. The failure arrives on the next pass without the delay, and so comes
  // before the second client's own "initialised".
  b->show("nothing-here");
  EXPECT_EQ(first.size(), 2u);
  env.runtime.advanceBy(200);
  EXPECT_EQ(first, (Strings{"initialised", "sessionStarted", "loaded banner"}));
  // Traced from the calls at 200 ms: the failure follows at once, the start at 300 ms and the load
  // at 400 ms. A load asked for before the client has started is therefore kept, not dropped.
  EXPECT_EQ(second, (Strings{"failed unknown error not loaded", "initialised", "sessionStarted",
                             "loaded interstitial"}));
}

// What a watcher finds in bannerBounds() each time it is told of a change.
struct BannerLog : BannerWatcher {
  explicit BannerLog(const AdService& service) : ads(service) {}
  // The bounds are read inside the call, so the service must have updated them before it tells its
  // watchers.
  void bannerChanged() override { seen.push_back(ads.bannerBounds()); }
  const AdService& ads;
  std::vector<std::optional<Rect>> seen;
};

TEST(LocalAdService, ALoadedBannerShowsAtTheBottomOfTheRealScreen) {
  SimulatedAds env;
  auto watcher = std::make_shared<BannerLog>(env.ads);
  env.ads.watchBanner(watcher);
  auto client = env.ads.init("app", {});
  client->load(AdKind::banner, "banner");
  env.runtime.advanceBy(LocalAdService::defaultDelayMs);
  client->show("banner", AdAlign::bottom);
  EXPECT_EQ(env.ads.banner(), nullptr) << "drawn from the loop, not inside show";
  EXPECT_EQ(env.ads.bannerBounds(), std::nullopt);
  env.runtime.advanceBy(1);
  ASSERT_NE(env.ads.banner(), nullptr);
  EXPECT_EQ(env.ads.banner()->parent(), &env.runtime.overlayLayer());
  Rect bounds = env.ads.banner()->stageBounds();
  // 384 is the middle of the 768-unit canvas.
  EXPECT_DOUBLE_EQ(bounds.x + bounds.width / 2, 384);
  EXPECT_DOUBLE_EQ(bounds.bottom(), env.runtime.screen().bottom());
  // Without this the check before it would prove little: it shows that the real bottom edge lies
  // beneath the canvas edge at 1024.
  EXPECT_GT(env.runtime.screen().bottom(), 1024);
  EXPECT_DOUBLE_EQ(bounds.width, 640);
  EXPECT_DOUBLE_EQ(bounds.height, 100);
  EXPECT_EQ(env.ads.bannerBounds(), bounds) << "what the service tells is what it drew";
  EXPECT_EQ(watcher->seen, (std::vector<std::optional<Rect>>{bounds})) << "told once it is there";

  // No second load is made here. A loaded banner can be shown again, unlike the interstitial
  // tested next.
  client->show("banner", AdAlign::top);
  env.runtime.advanceBy(1);
  EXPECT_EQ(env.runtime.overlayLayer().numChildren(), 1u) << "a second show replaces the banner";
  ASSERT_EQ(watcher->seen.size(), 2u);
  EXPECT_EQ(watcher->seen.back(), env.ads.bannerBounds());
  EXPECT_EQ(watcher->seen.back()->y, env.runtime.screen().top);
}

TEST(LocalAdService, AnInterstitialCoversTheScreenSwallowsTouchesAndCloses) {
  SimulatedAds env;
  env.watchTheScreen();

  Strings events;
  auto client = env.ads.init("app", [&](const AdEvent& e) { events.push_back(describe(e)); });
  client->load(AdKind::interstitial, "chapter");
  env.runtime.advanceBy(LocalAdService::defaultDelayMs);
  client->show("chapter");
  env.runtime.advanceBy(1);
  ASSERT_EQ(env.ads.interstitialsShowing(), 1);

  const ScreenMetrics& s = env.runtime.screen();
  // One point lies on the canvas and two just inside opposite corners of the real screen, where an
  // overlay sized to the canvas would let the tap through.
  for (Vec2 p :
       {Vec2{384, 200}, Vec2{s.left + 1, s.top + 1}, Vec2{s.right() - 1, s.bottom() - 1}}) {
    env.tap(p);
  }
  EXPECT_EQ(env.screenTaps, 0);
  EXPECT_EQ(env.listenerEvents, 0);

  auto close = env.textCentre("Close");
  ASSERT_TRUE(close);
  env.tap(*close);
  // Closing takes effect within the tap itself, with no pass of the loop in between.
  EXPECT_EQ(env.ads.interstitialsShowing(), 0);
  EXPECT_FALSE(env.textCentre("Close"));
  // The same point that was swallowed before now reaches the screen, so the zero above was due to
  // the overlay.
  env.tap({384, 200});
  EXPECT_EQ(env.screenTaps, 1);

  client->show("chapter");
  env.runtime.advanceBy(1);
  EXPECT_EQ(events.back(), "failed interstitial error not loaded") << "one load serves one show";
}

std::string describe(const RewardedEvent& e) {
  // Indexed by the event's kind, so the order must match the enum. Only a reward adds its amount
  // and currency, as in "rewardValidated 40 Coins".
  static const char* names[] = {"initialised",
                                "loaded",
                                "displayed",
                                "playbackBegan",
                                "hidden",
                                "playbackEnded",
                                "clicked",
                                "failedToLoad",
                                "declinedToView",
                                "rewardValidated",
                                "validationQuotaExceeded",
                                "validationFailed",
                                "validationRejected"};
  std::ostringstream s;
  s << names[static_cast<int>(e.kind)];
  if (e.kind == RewardedEvent::Kind::rewardValidated) s << ' ' << e.amount << ' ' << e.currency;
  return s.str();
}

// Starts the service with verbose logging and records its events. The callback captures this
// object's address, so a run must stay where it was built.
struct RewardedRun {
  explicit RewardedRun(nlohmann::json values) : env(std::move(values)) {
    env.rewarded.init(key, true, [this](const RewardedEvent& e) { events.push_back(describe(e)); });
  }
  static constexpr const char* key = "kEy_9f8e7d6c5b4a-ZYXWVUTSRQ";
  SimulatedAds env;
  Strings events;
};

TEST(LocalRewardedVideoService, AWatchedVideoCountsDownThenRewardsFromSettingsAndHides) {
  RewardedRun run({{"adSimulation.delayMs", 100},
                   {"rewardedVideo.durationMs", 3000},
                   {"rewardedVideo.rewardAmount", 40},
                   {"rewardedVideo.rewardCurrency", "Coins"}});
  auto& env = run.env;
  env.runtime.advanceBy(100);
  env.rewarded.load();
  // The load is still under way, so this show fails on the next pass, ahead of "loaded" 100 ms
  // later.
  env.rewarded.show();
  EXPECT_EQ(run.events, (Strings{"initialised"}));
  env.runtime.advanceBy(100);
  EXPECT_EQ(run.events, (Strings{"initialised", "failedToLoad", "loaded"}))
      << "a show before the load has come finds nothing";

  env.rewarded.show();
  // One millisecond lets the loop open the overlay. The video counts from the show at 200 ms, not
  // from this point, and so ends at 3200 ms.
  env.runtime.advanceBy(1);
  EXPECT_EQ(run.events,
            (Strings{"initialised", "failedToLoad", "loaded", "displayed", "playbackBegan"}));
  EXPECT_TRUE(env.textCentre("Video ends in 3 s"));
  EXPECT_TRUE(env.textCentre("Close"));
  env.runtime.advanceBy(1000);
  EXPECT_TRUE(env.textCentre("Video ends in 2 s"));
  // This reaches 3199 ms, one short of the end. The label rounds the rest up, so a single
  // remaining millisecond still reads as 1 s.
  env.runtime.advanceBy(1998);
  EXPECT_TRUE(env.textCentre("Video ends in 1 s"));
  EXPECT_TRUE(env.rewarded.playing());
  env.runtime.advanceBy(1);
  // The first five events were checked above. The reward comes before the overlay is reported
  // hidden.
  EXPECT_EQ(Strings(run.events.begin() + 5, run.events.end()),
            (Strings{"playbackEnded", "rewardValidated 40 Coins", "hidden"}));
  EXPECT_FALSE(env.rewarded.playing());
  EXPECT_FALSE(env.textCentre("Close"));
}

TEST(LocalRewardedVideoService, ATimeAboveTheBoundIsNamedOnceAndTheDefaultIsUsed) {
  // Capturing has to begin before the run is built, because the messages are written during its
  // construction.
  testing::internal::CaptureStderr();
  // One value is just over the bound; the other is too large for a signed 64-bit integer, so it
  // has to be compared before it is converted.
  RewardedRun run(
      {{"adSimulation.delayMs", platform::maxSimulatedMs + 1}, {"rewardedVideo.durationMs", 1e19}});
  const std::string err = testing::internal::GetCapturedStderr();
  for (const char* name : {"\"adSimulation.delayMs\" must be at most 3600000",
                           "\"rewardedVideo.durationMs\" must be at most 3600000"}) {
    EXPECT_NE(err.find(name), std::string::npos) << err;
  }
  auto& env = run.env;
  env.rewarded.load();
  env.runtime.advanceBy(LocalRewardedVideoService::defaultDelayMs);
  EXPECT_EQ(run.events, (Strings{"initialised", "loaded"}));
  env.rewarded.show();
  env.runtime.advanceBy(1);
  // The countdown starts from the default length, not from the bound or the rejected value.
  EXPECT_TRUE(env.textCentre("Video ends in 5 s"));
  env.runtime.advanceBy(LocalRewardedVideoService::defaultDurationMs);
  EXPECT_FALSE(env.rewarded.playing());
}

TEST(LocalRewardedVideoService, ClosingBeforeTheEndDeclinesWithoutAReward) {
  RewardedRun run(nlohmann::json::object());
  auto& env = run.env;
  env.rewarded.load();
  env.runtime.advanceBy(LocalRewardedVideoService::defaultDelayMs);
  env.rewarded.show();
  env.runtime.advanceBy(2000);
  EXPECT_TRUE(env.textCentre("Video ends in 3 s"));
  env.tap(*env.textCentre("Close"));
  // This goes well past the video's normal end, so a timer left running after the close would add
  // a late reward to the events.
  env.runtime.advanceBy(10000);
  EXPECT_EQ(run.events, (Strings{"initialised", "loaded", "displayed", "playbackBegan",
                                 "declinedToView", "hidden"}));
  EXPECT_FALSE(env.textCentre("Close"));
}

// An alert and the video's overlay, each opened over the other: the one on top takes every
// touch, closing it hands them to the one beneath, and neither lets a touch through to the
// screen or its screen-wide listeners.
TEST(LocalRewardedVideoService, AnAlertAndTheVideoEachTakeTheirOwnTouchesInEitherOrder) {
  for (const bool alertFirst : {true, false}) {
    SCOPED_TRACE(alertFirst ? "the alert first" : "the video first");
    RewardedRun run(nlohmann::json::object());
    auto& env = run.env;
    env.watchTheScreen();
    std::vector<std::optional<int>> replies;
    const auto ask = [&] {
      // Replies are collected in a list, so a second answer to the same alert would be noticed.
      env.runtime.alerts().show(Alerts::Request{"Unlock", "Spend 10 points?", {"Yes", "Cancel"}},
                                [&](std::optional<int> b) { replies.push_back(b); });
    };
    // The overlay opens from the loop, so without the extra millisecond an alert asked for next
    // would open first.
    const auto play = [&] {
      env.rewarded.show();
      env.runtime.advanceBy(1);
    };
    // The text is found even when another overlay covers it, which lets a test tap a hidden
    // button's place. A failed ASSERT leaves only this lambda, not the test.
    const auto tapText = [&](const std::string& text) {
      auto at = env.textCentre(text);
      ASSERT_TRUE(at) << text;
      env.tap(*at);
      env.runtime.advanceBy(1);
    };
    env.rewarded.load();
    env.runtime.advanceBy(LocalRewardedVideoService::defaultDelayMs);

    if (alertFirst) {
      ask();
      play();
      // The video covers the alert here, so the tap must be swallowed and the alert stay
      // unanswered until the video is closed.
      tapText("Yes");
      EXPECT_TRUE(replies.empty()) << "the alert answered from beneath the video";
      tapText("Close");
      EXPECT_FALSE(env.rewarded.playing());
      tapText("Yes");
    } else {
      play();
      ask();
      // Now the alert is on top and the video's button is the one that must not react.
      tapText("Close");
      EXPECT_TRUE(env.rewarded.playing()) << "the video closed from beneath the alert";
      tapText("Yes");
      tapText("Close");
      EXPECT_FALSE(env.rewarded.playing());
    }
    // "Yes" is the first button and is reported as 1, so the numbering does not start from zero.
    // The list has one entry although "Yes" was tapped twice in the first order.
    EXPECT_EQ(replies, (std::vector<std::optional<int>>{1}));
    EXPECT_FALSE(env.runtime.alerts().open());
    EXPECT_EQ(env.screenTaps, 0);
    EXPECT_EQ(env.listenerEvents, 0);
    EXPECT_EQ(run.events.back(), "hidden");

    // With both overlays gone the tap arrives, which shows that the zeros above came from the
    // overlays and not from a deaf target.
    env.tap({384, 200});
    EXPECT_EQ(env.screenTaps, 1);
    EXPECT_EQ(env.listenerEvents, 2);  // began and ended
  }
}

// The loop is driven pass by pass, as the window does, so that a countdown timer due "now"
// again and again shows as passes that never end instead of hanging the test.
TEST(LocalRewardedVideoService, TheCountdownKeepsToWholeSecondsFromAnyFractionalStart) {
  // Most of these have no exact binary form, so adding whole seconds to them rounds. A countdown
  // that works out its next step from the remaining time could then land a hair early and stay
  // due.
  for (const double start : {3000.1, 3000.2, 3000.3, 3000.7, 1234.567, 999.999, 1000.0001, 77.7,
                             0.1, 5000.05, 12345.678, 1e6 + 0.3}) {
    SCOPED_TRACE(start);
    // With no delay the load completes without moving the clock, so even the start at 0.1 ms finds
    // the video ready.
    RewardedRun run({{"adSimulation.delayMs", 0}, {"rewardedVideo.durationMs", 5000}});
    auto& env = run.env;
    auto& loop = env.runtime.loop();
    // Every countdown step takes a handful of passes; a timer that keeps itself due takes all.
    auto passUntil = [&](Millis t) {
      for (int passes = 0; passes < 50; ++passes) {
        auto due = loop.nextDue();
        // Work due exactly at t is still run. Once nothing is left up to t, the clock is moved
        // there so that the next call starts from t.
        if (!due || *due > t) {
          env.runtime.clock().advanceTo(t);
          return true;
        }
        env.runtime.clock().advanceTo(*due);
        loop.runDue();
      }
      // After 50 passes something is still due, which the caller reports as a failure.
      return false;
    };
    env.rewarded.load();
    ASSERT_TRUE(passUntil(start));
    env.rewarded.show();
    ASSERT_TRUE(passUntil(start));
    ASSERT_TRUE(env.rewarded.playing());
    // Each second is checked from both sides. For k = 1 the label reads 5 s a thousandth of a
    // millisecond before start + 1000, and 4 s at that moment.
    for (int k = 1; k <= 4; ++k) {
      ASSERT_TRUE(passUntil(start + k * 1000 - 1e-3)) << k;
      EXPECT_TRUE(env.textCentre("Video ends in " + std::to_string(6 - k) + " s")) << k;
      ASSERT_TRUE(passUntil(start + k * 1000)) << k;
      EXPECT_TRUE(env.textCentre("Video ends in " + std::to_string(5 - k) + " s")) << k;
    }
    ASSERT_TRUE(passUntil(start + 5000 - 1e-3));
    EXPECT_TRUE(env.rewarded.playing());
    ASSERT_TRUE(passUntil(start + 5000));
    EXPECT_EQ(run.events.back(), "hidden");
    EXPECT_FALSE(env.rewarded.playing());
  }
}

TEST(LocalRewardedVideoService, VerboseLoggingWritesEveryCallAndEventButNeverTheKey) {
  RewardedRun run(nlohmann::json{{"rewardedVideo.durationMs", 1000}});
  auto& env = run.env;
  env.rewarded.load();
  env.runtime.advanceBy(300);
  env.rewarded.show();
  env.runtime.advanceBy(2000);
  const std::string log = env.log.str();
  std::istringstream lines(log);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_EQ(line.rfind("rewarded-video: ", 0), 0u) << line;
  }
  // The seven events are initialised, loaded, displayed, playbackBegan, playbackEnded,
  // rewardValidated and hidden.
  EXPECT_EQ(count, 3 + 7) << log;  // init, load, show; seven events
  const std::string key = RewardedRun::key;
  // Each run of six characters is looked for, so a key written in part or shortened in the middle
  // is found as well as a whole one.
  for (std::size_t n = 0; n + 6 <= key.size(); ++n) {
    EXPECT_EQ(log.find(key.substr(n, 6)), std::string::npos) << log;
  }
  EXPECT_EQ(env.err.str().find("kEy_"), std::string::npos);

  // The same calls with the verbose flag off must leave the log empty.
  SimulatedAds quiet;
  quiet.rewarded.init(RewardedRun::key, false, [](const RewardedEvent&) {});
  quiet.rewarded.load();
  quiet.runtime.advanceBy(1000);
  EXPECT_EQ(quiet.log.str(), "");
}

}  // namespace
