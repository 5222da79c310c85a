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
  // A finger moved from y1 to y2 at one frame a step, held there `holdMs`, then lifted; every
  // offset seen on the way, and for `afterMs` more, is checked against [lowest, highest].
  void dragWatching(double y1, double y2, double step, double holdMs, double afterMs,
                    double lowest, double highest) {
    auto& d = h.driver();
    const auto check = [&] {
      const double o = area().contentOffset();
      EXPECT_GE(o, lowest);
      EXPECT_LE(o, highest);
    };
    d.press(384, y1);
    const double dir = y2 > y1 ? 1 : -1;
    for (double y = y1; dir * (y2 - y) > 0;) {
      y = dir > 0 ? std::min(y + step, y2) : std::max(y - step, y2);
      d.wait(frame);
      d.move(384, y);
      check();
    }
    if (holdMs > 0) d.wait(holdMs);
    d.release(384, y2);
    for (double t = 0; t < afterMs; t += frame) {
      d.wait(frame);
      check();
    }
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
  t.dragWatching(300, 800, 10, 200, 1000, top, top);
  t.dragWatching(300, 800, 100, 0, 1000, top, top);
  EXPECT_EQ(t.area().contentOffset(), top);
}

TEST(Tips, AFlingFarUpStopsAtTheEndWithoutOvershootAndStaysThere) {
  TipsPage t;
  const double end = t.area().minOffset();
  ASSERT_LT(end, -2000);  // the tall image leaves a long way to go
  const double top = t.area().options().topPadding;
  // Fast flicks carry the list on; none may pass the end or spring back from it.
  for (int i = 0; i < 4; ++i) t.dragWatching(900, 200, 120, 0, 3000, end, top);
  EXPECT_EQ(t.area().contentOffset(), end);
  EXPECT_FALSE(t.area().moving());

  // Pushed on past the end while held: it stays put, and is still there once let go.
  t.dragWatching(900, 200, 10, 300, 2000, end, end);
  EXPECT_EQ(t.area().contentOffset(), end);

  // The back button still leads home from the end.
  const platform::Rect back =
      test_scenes::built<app::PageScreen>(t.h, "tips/tips").frame().backButton->stageBounds();
  t.h.driver().tap(back.x + back.width / 2, back.y + back.height / 2);
  t.h.driver().wait(600);
  EXPECT_EQ(t.h.scene(), "menu");
}
