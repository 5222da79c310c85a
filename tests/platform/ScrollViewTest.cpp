#include <gtest/gtest.h>

#include <vector>

#include "TestRuntime.h"
#include "platform/widget/ScrollPhysics.h"

using platform::ScrollView;

namespace {

struct ListOnStage : testing_support::TestRuntime {
  explicit ListOnStage(ScrollView::Options o = {}, double contentHeight = 5000) {
    o.top = 140;
    o.height = 744;
    list = runtime.display().newScrollView(o);
    auto page = platform::RectShape::make(768, contentHeight);
    page->setAnchor(0, 0);
    list->insert(page);
    runtime.sceneLayer().insert(list);
  }

  // A drag of `dy` in steps of 20 units every 10 ms (2 units/ms), released at its last point.
  void drag(double fromY, double dy) {
    auto& in = runtime.input();
    in.touchBegan(1, {400, fromY});
    const int steps = static_cast<int>(std::abs(dy) / 20);
    double y = fromY;
    for (int i = 0; i < steps; ++i) {
      runtime.advanceBy(10);
      y += dy > 0 ? 20 : -20;
      in.touchMoved(1, {400, y});
    }
    in.touchEnded(1, {400, y});
  }

  std::shared_ptr<ScrollView> list;
};

}  // namespace

TEST(ScrollPhysics, APullPastAnEndGivesWayLessTheFurtherItIsAlreadyOut) {
  struct Case {
    double overscroll;
    double viewport;
    double factor;
  };
  // 0.52 * (1 - overscroll / viewport)^2: a quarter of the way out keeps 0.5625 of the pull.
  const Case cases[] = {
      {0, 744, 0.52},     {186, 744, 0.2925}, {372, 744, 0.13}, {-372, 744, 0.13},
      {558, 744, 0.0325}, {744, 744, 0},      {1000, 744, 0},   {100, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(platform::scroll::overscrollFactor(c.overscroll, c.viewport), c.factor, 1e-9)
        << c.overscroll << " of " << c.viewport;
  }
}

TEST(ScrollPhysics, AFlickAndTheSpringFollowTheirCurvesAtChosenTimes) {
  using namespace platform::scroll;
  const double standard = decayPerMs(std::nullopt);
  EXPECT_DOUBLE_EQ(standard, 0.998);
  EXPECT_DOUBLE_EQ(decayPerMs(1.0), 0.998);
  EXPECT_DOUBLE_EQ(decayPerMs(2.0), 0.998 * 0.998);
  EXPECT_DOUBLE_EQ(decayPerMs(0.0), decayPerMs(-3.0)) << "no friction still stops a flick";
  EXPECT_LT(decayPerMs(0.0), 1.0);

  struct Flick {
    double x0;
    double v;
    double decay;
    platform::Millis t;
    double position;
    double velocity;
  };
  const Flick flicks[] = {
      {0, 1, 0.998, 0, 0, 1},
      {0, 1, 0.998, 100, 90.6259, 0.818567},
      {0, 1, 0.998, 500, 315.9280, 0.367511},
      {0, 1, 0.998, 1000, 432.0351, 0.135064},
      {0, 1, 0.998, 1e6, 499.4998, 0},
      {-80, -2, 0.998, 1000, -80 - 864.0703, -0.270129},
  };
  for (const Flick& f : flicks) {
    EXPECT_NEAR(flickPosition(f.x0, f.v, f.decay, f.t), f.position, 1e-3) << f.t;
    EXPECT_NEAR(flickVelocity(f.v, f.decay, f.t), f.velocity, 1e-5) << f.t;
  }
  EXPECT_NEAR(flickDuration(1, 0.998), 2300.28, 0.01);
  EXPECT_NEAR(flickDuration(-2, 0.998 * 0.998), 1323.25, 0.01);
  EXPECT_EQ(flickDuration(0.005, 0.998), 0);

  struct Spring {
    double d0;
    double v0;
    platform::Millis t;
    double displacement;
  };
  // (d0 + (v0 + 0.02 d0) t) e^(-0.02 t), and exactly home once it has settled.
  const Spring springs[] = {
      {100, 0, 0, 100},        {100, 0, 50, 73.5759},   {100, 0, 100, 40.6006},
      {100, 0, 200, 9.1578},   {100, 0, 399, 0.3073},   {100, 0, 400, 0},
      {100, -1, 100, 27.0671}, {-50, 0, 100, -20.3003},
  };
  for (const Spring& s : springs) {
    EXPECT_NEAR(springDisplacement(s.d0, s.v0, s.t), s.displacement, 1e-3) << s.d0 << " at " << s.t;
  }
}

TEST(ScrollView, AFlickCarriesOnSlowsDownAndStops) {
  for (const std::optional<double> friction :
       {std::optional<double>{}, std::optional<double>{1.0}}) {
    ScrollView::Options o;
    o.friction = friction;
    ListOnStage t(o);
    t.drag(800, -80);  // leaves the finger at 2 units/ms
    const double released = t.list->contentOffset();
    EXPECT_EQ(released, -80);
    EXPECT_TRUE(t.list->moving());

    std::vector<double> steps;
    double last = released;
    for (int i = 0; i < 20; ++i) {
      t.runtime.advanceBy(100);
      steps.push_back(last - t.list->contentOffset());
      last = t.list->contentOffset();
    }
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i], steps[i - 1]);
    t.runtime.advanceBy(1000);
    EXPECT_FALSE(t.list->moving());
    const double rest = t.list->contentOffset();
    // v (d^T - 1) / ln d with the speed down to 0.01 units/ms: about 994 units on.
    EXPECT_NEAR(released - rest, 994, 1);
    t.runtime.advanceBy(1000);
    EXPECT_EQ(t.list->contentOffset(), rest);
  }
}

TEST(ScrollView, AHigherFrictionStopsAFlickSooner) {
  ScrollView::Options o;
  o.friction = 2;
  ListOnStage t(o);
  t.drag(800, -80);
  t.runtime.advanceBy(5000);
  EXPECT_NEAR(-80 - t.list->contentOffset(), 497, 1);
}

TEST(ScrollView, WithBounceTheContentGivesWayPastEitherEndAndSpringsBack) {
  ListOnStage t;
  // At the top: pulled down 200 units, it moves by less than the finger.
  t.drag(300, 200);
  EXPECT_GT(t.list->contentOffset(), 0);
  EXPECT_LT(t.list->contentOffset(), 200 * 0.52);
  t.runtime.advanceBy(200);
  EXPECT_GT(t.list->contentOffset(), 0);
  t.runtime.advanceBy(200);
  EXPECT_EQ(t.list->contentOffset(), t.list->maxOffset());
  EXPECT_FALSE(t.list->moving());

  // At the end.
  t.list->scrollToOffset(-1e9);
  const double end = t.list->minOffset();
  EXPECT_EQ(t.list->contentOffset(), end);
  EXPECT_EQ(end, 744 - 5000);
  t.drag(800, -200);
  EXPECT_LT(t.list->contentOffset(), end);
  EXPECT_GT(t.list->contentOffset(), end - 200 * 0.52);
  t.runtime.advanceBy(400);
  EXPECT_EQ(t.list->contentOffset(), end);

  // A flick that reaches the end with speed left overshoots and comes back.
  t.list->scrollToOffset(end + 100);
  t.drag(800, -80);
  double lowest = 0;
  for (int i = 0; i < 60; ++i) {
    t.runtime.advanceBy(1000.0 / 60);
    lowest = std::min(lowest, t.list->contentOffset());
  }
  EXPECT_LT(lowest, end);
  EXPECT_EQ(t.list->contentOffset(), end);
}

TEST(ScrollView, WithoutBounceTheContentStopsDeadAtEitherEnd) {
  ScrollView::Options o;
  o.bounce = false;
  ListOnStage t(o);
  t.drag(300, 200);
  EXPECT_EQ(t.list->contentOffset(), 0);
  EXPECT_FALSE(t.list->moving());

  const double end = t.list->minOffset();
  t.list->scrollToOffset(end + 100);
  t.drag(800, -80);  // a flick that would carry about 1000 units on
  for (int i = 0; i < 120; ++i) {
    t.runtime.advanceBy(1000.0 / 60);
    ASSERT_GE(t.list->contentOffset(), end);
  }
  EXPECT_EQ(t.list->contentOffset(), end);
  EXPECT_FALSE(t.list->moving());
  t.drag(800, -200);
  EXPECT_EQ(t.list->contentOffset(), end);
}

TEST(ScrollView, TheRangeRunsFromTopPaddingToBottomPaddingButKeepsEveryControlReachable) {
  ScrollView::Options o;
  o.topPadding = 100;
  o.bottomPadding = -150;
  ListOnStage t(o, 2000);
  EXPECT_EQ(t.list->contentOffset(), 100);  // built at the top of its range
  EXPECT_EQ(t.list->maxOffset(), 100);
  EXPECT_EQ(t.list->minOffset(), 744 - (2000 - 150));

  platform::ImageButton::Options b;
  b.width = 600;
  b.height = 150;
  auto last = t.runtime.display().newButton(b);
  last->setAnchor(0, 0);
  last->setPosition(85, 1840);  // bottom 1990: within the trimmed blank room
  t.list->insert(last);
  EXPECT_EQ(t.list->minOffset(), 744 - 1990);

  ListOnStage shortList(o, 300);  // shorter than the area: nothing to scroll
  EXPECT_EQ(shortList.list->minOffset(), shortList.list->maxOffset());
}

TEST(ScrollView, TheTopOfTheRangeRisesOnlyAsFarAsTheHighestControlNeedsToShowWhole) {
  struct Case {
    bool reveal;
    double topPadding;
    double buttonTop;
    bool touchable;
    double expectedTop;
  };
  for (const Case c : {
           Case{true, 100, -240, true, 240},    // lifted above the area: brought just into view
           Case{true, 0, -30, true, 30},        //
           Case{true, 100, -60, true, 100},     // already whole under the padding: unchanged
           Case{true, 100, 80, true, 100},      //
           Case{true, 0, -240, false, 0},       // a picture up there is no reason to move
           Case{false, -300, -240, true, -300}  // off: the range is kept as given
       }) {
    SCOPED_TRACE(testing::Message() << c.reveal << " " << c.topPadding << " " << c.buttonTop);
    ScrollView::Options o;
    o.topPadding = c.topPadding;
    o.revealTopTouchable = c.reveal;
    ListOnStage t(o, 2000);
    platform::DisplayObjectPtr first;
    if (c.touchable) {
      platform::ImageButton::Options b;
      b.width = 600;
      b.height = 80;
      first = t.runtime.display().newButton(b);
    } else {
      first = platform::RectShape::make(600, 80);
    }
    first->setAnchor(0, 0);
    first->setPosition(85, c.buttonTop);
    t.list->insert(first);
    t.list->restAtTop();
    EXPECT_EQ(t.list->maxOffset(), c.expectedTop);
    EXPECT_EQ(t.list->contentOffset(), c.expectedTop);
    // Dragged down past the top, the list springs back to the same place.
    t.drag(300, 300);
    t.runtime.advanceBy(2000);
    EXPECT_EQ(t.list->contentOffset(), c.expectedTop);
  }
}

TEST(ScrollView, OnlyWhatLiesInsideTheAreaTakesTouches) {
  ListOnStage t;
  platform::ImageButton::Options b;
  b.width = 780;  // 12 units past the area's right edge
  b.height = 150;
  auto entry = t.runtime.display().newButton(b);
  entry->setAnchor(0, 0);
  entry->setPosition(0, 700);  // y 840..990 on the stage; the area ends at 884
  int released = 0;
  entry->onRelease([&](platform::ImageButton&) { ++released; });
  t.list->insert(entry);

  t.tap({400, 940});
  EXPECT_EQ(released, 0);
  t.tap({774, 860});
  EXPECT_EQ(released, 0);
  t.tap({400, 860});
  EXPECT_EQ(released, 1);

  t.list->scrollToOffset(-200);
  t.tap({400, 740});
  EXPECT_EQ(released, 2);
}
