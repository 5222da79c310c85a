#include <gtest/gtest.h>

#include <algorithm>

#include "menu_TestScenes.h"

using testing_support::AppHarness;

namespace {

constexpr double frame = 1000.0 / 60;

struct TipsPage {
  TipsPage() { h.goTo("tips/tips"); }
  platform::ScrollView& area() {
    return *test_scenes::built<app::PageScreen>(h, "tips/tips").frame().scrollView;
  }
  struct Range {
    double lowest, highest;
  };
  // A finger moved from y1 to y2 by `step` a frame, held there `holdMs`, then lifted; gives the
  // lowest and highest offsets seen on the way and for `afterMs` more.
  Range dragWatching(double y1, double y2, double step, double holdMs, double afterMs) {
    auto& d = h.driver();
    Range seen{area().contentOffset(), area().contentOffset()};
    const auto look = [&] {
      seen.lowest = std::min(seen.lowest, area().contentOffset());
      seen.highest = std::max(seen.highest, area().contentOffset());
    };
    d.press(384, y1);
    const double dir = y2 > y1 ? 1 : -1;
    for (double y = y1; dir * (y2 - y) > 0;) {
      y = dir > 0 ? std::min(y + step, y2) : std::max(y - step, y2);
      d.wait(frame);
      d.move(384, y);
      look();
    }
    if (holdMs > 0) d.wait(holdMs);
    d.release(384, y2);
    for (double t = 0; t < afterMs; t += frame) {
      d.wait(frame);
      look();
    }
    return seen;
  }
  AppHarness h{test_scenes::noStart()};
};

}  // namespace

TEST(Tips, TheTipsPageStopsDeadAtItsTop) {
  TipsPage t;
  const double top = t.area().options().topPadding;
  ASSERT_EQ(top, 100);
  ASSERT_EQ(t.area().contentOffset(), top);
  // Pulled down slowly, then flicked down: it never leaves the top, not even while held.
  for (const double step : {10.0, 100.0}) {
    const auto seen = t.dragWatching(300, 800, step, step < 50 ? 200 : 0, 1000);
    EXPECT_EQ(seen.lowest, top) << "step " << step;
    EXPECT_EQ(seen.highest, top) << "step " << step;
  }
}

TEST(Tips, AFlingFarUpStopsAtTheEndWithoutOvershootAndStaysThere) {
  TipsPage t;
  const double end = t.area().minOffset();
  ASSERT_LT(end, -2000);  // the tall image leaves a long way to go
  // Held before each release, so the list rests where the finger left it.
  for (int i = 0; i < 3; ++i) t.dragWatching(850, 160, 10, 300, 500);
  const double fingerAlone = t.area().contentOffset() - 200;
  ASSERT_GT(fingerAlone, end);
  // A fast flick of 200 carries the list on to the end, neither past it nor back from it.
  const auto flick = t.dragWatching(700, 500, 70, 0, 3000);
  EXPECT_EQ(flick.lowest, end);
  EXPECT_EQ(t.area().contentOffset(), end);
  EXPECT_FALSE(t.area().moving());

  // Pushed on past the end while held: it stays put, and is still there once let go.
  const auto pushed = t.dragWatching(850, 160, 10, 300, 2000);
  EXPECT_EQ(pushed.lowest, end);
  EXPECT_EQ(pushed.highest, end);

  // The back button still leads home from the end.
  const platform::Rect back =
      test_scenes::built<app::PageScreen>(t.h, "tips/tips").frame().backButton->stageBounds();
  t.h.driver().tap(back.x + back.width / 2, back.y + back.height / 2);
  t.h.driver().wait(600);
  EXPECT_EQ(t.h.scene(), "menu");
}
