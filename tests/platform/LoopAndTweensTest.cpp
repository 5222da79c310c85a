#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "platform/display/Shapes.h"

using platform::RectShape;

TEST(Loop, TimersRunInDueOrderAndCancelledOnesNever) {
  testing_support::TestRuntime t;
  auto& loop = t.runtime.loop();
  std::vector<std::string> ran;
  loop.after(300, [&] { ran.push_back("300"); });
  const auto cancelled = loop.after(200, [&] { ran.push_back("cancelled"); });
  loop.after(100, [&] {
    ran.push_back("100");
    loop.post([&] { ran.push_back("posted at 100"); });
  });
  loop.after(300, [&] { ran.push_back("300 second"); });
  EXPECT_TRUE(loop.cancel(cancelled));
  EXPECT_FALSE(loop.cancel(cancelled));
  EXPECT_FALSE(loop.pending(cancelled));

  t.runtime.advanceTo(299);
  EXPECT_EQ(ran, (std::vector<std::string>{"100", "posted at 100"}));
  t.runtime.advanceTo(300);
  EXPECT_EQ(ran, (std::vector<std::string>{"100", "posted at 100", "300", "300 second"}));
}

TEST(Loop, ATimerSeesTheClockAtItsDueTime) {
  testing_support::TestRuntime t;
  double seen = -1;
  t.runtime.loop().after(1234.5, [&] { seen = t.runtime.clock().now(); });
  t.runtime.advanceBy(5000);
  EXPECT_EQ(seen, 1234.5);
  EXPECT_EQ(t.runtime.clock().now(), 5000);
}

TEST(Loop, APassRunsOnlyWhatWasDueWhenItBegan) {
  testing_support::TestRuntime env;
  auto& loop = env.runtime.loop();
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    loop.post(again);
  };
  loop.post(again);
  EXPECT_EQ(loop.runDue(), 1);
  EXPECT_EQ(loop.runDue(), 1);
  EXPECT_EQ(runs, 2);
  // Virtual time still moves on past a task that reposts itself forever.
  env.runtime.advanceBy(100);
  EXPECT_EQ(env.runtime.clock().now(), 100);
}

TEST(Tweens, AlphaRunsLinearlyAndEndsExactlyOnTime) {
  testing_support::TestRuntime t;
  auto rect = RectShape::make(10, 10);
  rect->setAlpha(0);
  int ended = 0;
  double alphaAtEnd = -1;
  t.runtime.tweens().alphaTo(rect, 1, 700, [&] {
    ++ended;
    alphaAtEnd = rect->alpha();
  });
  t.runtime.advanceTo(350);
  EXPECT_NEAR(rect->alpha(), 0.5, 1e-9);
  t.runtime.advanceTo(699.9);
  EXPECT_EQ(ended, 0);
  EXPECT_LT(rect->alpha(), 1);
  t.runtime.advanceTo(700);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(alphaAtEnd, 1);
  EXPECT_EQ(t.runtime.tweens().running(), 0u);
  t.runtime.advanceTo(2000);
  EXPECT_EQ(ended, 1);
}

TEST(Tweens, SeveralRunAtOnceAndACancelledOneStopsWhereItIs) {
  testing_support::TestRuntime t;
  auto a = RectShape::make(10, 10);
  auto b = RectShape::make(10, 10);
  bool bEnded = false;
  t.runtime.tweens().alphaTo(a, 0, 1000);
  const auto tb = t.runtime.tweens().alphaTo(b, 0, 1000, [&] { bEnded = true; });
  t.runtime.advanceTo(500);
  EXPECT_NEAR(a->alpha(), 0.5, 1e-9);
  EXPECT_TRUE(t.runtime.tweens().cancel(tb));
  t.runtime.advanceTo(1000);
  EXPECT_EQ(a->alpha(), 0);
  EXPECT_NEAR(b->alpha(), 0.5, 1e-9);
  EXPECT_FALSE(bEnded);
}

TEST(Runtime, AStillScreenNeedsNoRedrawAndAnAnimationDoes) {
  testing_support::TestRuntime t;
  auto rect = RectShape::make(10, 10);
  t.runtime.stage().insert(rect);
  t.runtime.advanceTo(100);
  t.runtime.markDrawn();
  EXPECT_FALSE(t.runtime.needsRedraw());
  EXPECT_TRUE(t.runtime.idle());
  rect->setPosition(5, 5);
  EXPECT_TRUE(t.runtime.needsRedraw());
  t.runtime.markDrawn();
  t.runtime.tweens().alphaTo(rect, 0, 100);
  EXPECT_TRUE(t.runtime.needsRedraw());
  EXPECT_FALSE(t.runtime.idle());
  t.runtime.advanceTo(300);
  t.runtime.markDrawn();
  EXPECT_FALSE(t.runtime.needsRedraw());
}
