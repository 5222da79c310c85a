/*
 * Checks the listener behind the start-up banner: which app id its client is made with, and what
 * it loads, shows and logs for each kind of ad event. Start-up makes this client first, so the
 * tests reach it as number 0 or as the front of the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/AppHarness.h"

using platform::AdEvent;
using Phase = platform::AdEvent::Phase;
using testing_support::AppHarness;
using testing_support::FakeAdService;

namespace {

TEST(StartupBanner, TheBannerClientIsMadeWithTheStartupAppId) {
  AppHarness h({.settings = {{"appIDStartup", "id-under-test"}}});
  ASSERT_FALSE(h.ads().clients().empty());
  EXPECT_EQ(h.ads().initAppIds().front(), "id-under-test");
}

// Each row lists all that its event may cause, so an empty list means that nothing must happen. A
// loaded event shows the banner whatever type it names, and a failure writes three lines even when
// two of them are empty.
TEST(StartupBanner, TheListenerLoadsOnSessionStartShowsOnAnyLoadAndLogsFailures) {
  struct Case {
    const char* what;
    AdEvent event;
    std::vector<FakeAdService::Load> loads;
    std::vector<FakeAdService::Show> shows;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"session started",
       FakeAdService::event(Phase::sessionStarted),
       {{platform::AdKind::banner, "banner-bottom"}},
       {},
       {}},
      {"a banner loaded",
       FakeAdService::event(Phase::loaded, "banner"),
       {},
       {{"banner-bottom", platform::AdAlign::bottom}},
       {}},
      {"an interstitial loaded",
       FakeAdService::event(Phase::loaded, "interstitial"),
       {},
       {{"banner-bottom", platform::AdAlign::bottom}},
       {}},
      {"a failure",
       FakeAdService::event(Phase::failed, "banner", true, "no fill"),
       {},
       {},
       {"banner", "true", "no fill"}},
      {"a failure without the error flag",
       FakeAdService::event(Phase::failed, "", false, ""),
       {},
       {},
       {"", "false", ""}},
      {"initialised", FakeAdService::event(Phase::initialised), {}, {}, {}},
      {"another phase", FakeAdService::event(Phase::other, "banner", true, "x"), {}, {}, {}},
  };
  for (const auto& c : cases) {
    // A new harness for each row keeps the loads and shows of earlier events out of the
    // comparison.
    AppHarness h({.start = true});
    // Taken after start-up, so its own lines are not counted as the event's.
    const auto linesBefore = h.console();
    h.ads().emit(0, c.event);
    const auto& client = h.ads().client(0);
    EXPECT_EQ(client.loads, c.loads) << c.what;
    EXPECT_EQ(client.shows, c.shows) << c.what;
    std::vector<std::string> added(h.console().begin() + static_cast<long>(linesBefore.size()),
                                   h.console().end());
    EXPECT_EQ(added, c.lines) << c.what;
  }
}

}  // namespace
