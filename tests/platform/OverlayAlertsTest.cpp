#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "TestRuntime.h"

using platform::Alerts;
using platform::TextObject;

namespace {

// The centre of the shown text object whose text is exactly `text` (as a script would tap it).
std::optional<platform::Vec2> centreOf(const platform::Group& g, const std::string& text) {
  for (const auto& child : g.children()) {
    if (const auto* t = dynamic_cast<const TextObject*>(child.get()); t && t->text() == text) {
      const platform::Rect b = t->stageBounds();
      return platform::Vec2{b.x + b.width / 2, b.y + b.height / 2};
    }
    if (const auto* sub = dynamic_cast<const platform::Group*>(child.get())) {
      if (auto p = centreOf(*sub, text)) return p;
    }
  }
  return std::nullopt;
}

struct AlertOnScreen : testing_support::TestRuntime {
  AlertOnScreen() {
    auto cover = platform::RectShape::make(768, 1024);
    cover->setAnchor(0, 0);
    cover->setTouchHandler([this](const platform::TouchEvent&) {
      ++screenTouches;
      return true;
    });
    runtime.sceneLayer().insert(cover);
    runtime.input().addScreenListener([this](const platform::TouchEvent&) { ++listenerTouches; });
  }
  void ask(std::vector<std::string> buttons) {
    runtime.alerts().show(Alerts::Request{"Buy?", "It costs 200 points.", std::move(buttons)},
                          [this](std::optional<int> b) { replies.push_back(b); });
  }
  int screenTouches = 0;
  int listenerTouches = 0;
  std::vector<std::optional<int>> replies;
};

}  // namespace

TEST(OverlayAlerts, ATapOnAButtonRepliesWithItsNumberOnTheLoop) {
  AlertOnScreen t;
  t.ask({"Yes", "No", "Later"});
  ASSERT_TRUE(t.runtime.alerts().open());
  const auto later = centreOf(t.runtime.overlayLayer(), "Later");
  ASSERT_TRUE(later.has_value());
  t.tap(*later);
  EXPECT_FALSE(t.runtime.alerts().open());
  EXPECT_TRUE(t.replies.empty());  // not from inside the touch
  t.runtime.advanceBy(1);
  EXPECT_EQ(t.replies, (std::vector<std::optional<int>>{3}));
  EXPECT_EQ(t.runtime.overlayLayer().numChildren(), 0u);
}

TEST(OverlayAlerts, WhileOpenTouchesNeverReachTheScreenBeneath) {
  AlertOnScreen t;
  t.ask({"Yes", "No"});
  t.tap({20, 20});  // on the dimmed screen, outside the box
  const auto yes = centreOf(t.runtime.overlayLayer(), "Yes");
  const auto no = centreOf(t.runtime.overlayLayer(), "No");
  ASSERT_TRUE(yes && no);
  auto& in = t.runtime.input();
  in.touchBegan(1, *yes);  // began on one button, ended on the other: no answer
  in.touchEnded(1, *no);
  t.runtime.advanceBy(1);
  EXPECT_TRUE(t.runtime.alerts().open());
  EXPECT_TRUE(t.replies.empty());
  EXPECT_EQ(t.screenTouches, 0);
  EXPECT_EQ(t.listenerTouches, 0);

  t.tap(*yes);
  t.runtime.advanceBy(1);
  EXPECT_EQ(t.replies, (std::vector<std::optional<int>>{1}));
  t.tap({20, 20});
  EXPECT_EQ(t.screenTouches, 2);
}

TEST(OverlayAlerts, AnsweringZeroDismissesAndOutOfRangeIsRefused) {
  AlertOnScreen t;
  EXPECT_FALSE(t.runtime.alerts().answer(1));  // none open
  t.ask({"OK"});
  EXPECT_FALSE(t.runtime.alerts().answer(2));
  EXPECT_FALSE(t.runtime.alerts().answer(-1));
  EXPECT_TRUE(t.runtime.alerts().open());
  EXPECT_TRUE(t.runtime.alerts().answer(0));
  t.runtime.advanceBy(1);
  EXPECT_EQ(t.replies, (std::vector<std::optional<int>>{std::nullopt}));
}

TEST(OverlayAlerts, ASecondAlertStacksOnTopAndIsAnsweredFirst) {
  AlertOnScreen t;
  t.ask({"First"});
  t.runtime.alerts().show(Alerts::Request{"Again", "", {"A", "B"}},
                          [&](std::optional<int> b) { t.replies.push_back(b ? *b + 10 : -1); });
  EXPECT_EQ(t.runtime.alerts().current()->title, "Again");
  t.tap(*centreOf(t.runtime.overlayLayer(), "B"));
  EXPECT_EQ(t.runtime.alerts().current()->title, "Buy?");
  t.tap(*centreOf(t.runtime.overlayLayer(), "First"));
  t.runtime.advanceBy(1);
  EXPECT_EQ(t.replies, (std::vector<std::optional<int>>{12, 1}));
  EXPECT_FALSE(t.runtime.alerts().open());
}
