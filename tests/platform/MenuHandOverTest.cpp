#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestRuntime.h"

using platform::ImageButton;
using platform::ScrollView;
using platform::TouchEvent;
using platform::TouchPhase;

namespace {

// A list of entries in a scroll area, with the hand-over rule of the app's menus: a touch that
// strays more than 10 units vertically from where it began belongs to the list.
struct TestMenu : testing_support::TestRuntime {
  TestMenu() {
    ScrollView::Options o;
    o.top = 140;
    o.height = 744;
    list = runtime.display().newScrollView(o);
    for (int i = 0; i < 10; ++i) {
      ImageButton::Options b;
      b.name = "button" + std::to_string(i + 1);
      b.width = 600;
      b.height = 140;  // a gap of 10 between entries
      b.normalImage = "bg/button.jpg";
      b.pressedImage = "bg/buttonP.jpg";
      auto entry = runtime.display().newButton(b);
      entry->setAnchor(0, 0);
      entry->setPosition(85, 150.0 * i);
      entry->onEvent([this](ImageButton& button, const TouchEvent& e) { onEntry(button, e); });
      list->insert(entry);
    }
    runtime.sceneLayer().insert(list);
  }

  void onEntry(ImageButton& button, const TouchEvent& e) {
    if (e.phase == TouchPhase::ended && button.containsStage(e.position)) {
      opened.push_back(button.name());
    } else if (e.phase == TouchPhase::moved && std::abs(e.position.y - e.start.y) > 10) {
      list->takeFocus(e);
    }
  }

  // Stage point of the first entry's middle when the list rests at the top.
  static constexpr platform::Vec2 firstEntry{385, 140 + 70};

  std::shared_ptr<ScrollView> list;
  std::vector<std::string> opened;
};

}  // namespace

TEST(MenuHandOver, TenUnitsStillOpensTheEntryElevenScrollsAndOpensNothing) {
  struct Case {
    double dy;
    bool opens;
  };
  for (const Case c : {Case{10, true}, Case{-10, true}, Case{11, false}, Case{-11, false}}) {
    SCOPED_TRACE(c.dy);
    TestMenu t;
    t.list->scrollToOffset(-300);                               // room to scroll both ways
    const platform::Vec2 start{385, 140 - 300 + 150 * 3 + 70};  // the fourth entry's middle
    const platform::Vec2 end{start.x, start.y + c.dy};
    auto& in = t.runtime.input();
    in.touchBegan(1, start);
    t.runtime.advanceBy(50);
    in.touchMoved(1, end);
    t.runtime.advanceBy(50);
    in.touchEnded(1, end);
    t.runtime.advanceBy(3000);
    if (c.opens) {
      EXPECT_EQ(t.opened, (std::vector<std::string>{"button4"}));
      EXPECT_EQ(t.list->contentOffset(), -300);
    } else {
      EXPECT_TRUE(t.opened.empty());
      EXPECT_NE(t.list->contentOffset(), -300);  // the list moved with the finger
    }
  }
}

TEST(MenuHandOver, AfterTheHandOverTheListFollowsTheFingerAndTheEntryIsReleased) {
  TestMenu t;
  auto& in = t.runtime.input();
  const auto entry = std::dynamic_pointer_cast<ImageButton>(t.list->content().children()[0]);
  in.touchBegan(1, TestMenu::firstEntry);
  EXPECT_TRUE(entry->pressed());
  in.touchMoved(1, {385, TestMenu::firstEntry.y - 11});
  EXPECT_FALSE(entry->pressed());
  EXPECT_EQ(in.focus(1), t.list.get());
  EXPECT_EQ(t.list->contentOffset(), -11);  // the point first touched stays under the finger
  in.touchMoved(1, {385, TestMenu::firstEntry.y - 100});
  EXPECT_EQ(t.list->contentOffset(), -100);
  in.touchEnded(1, TestMenu::firstEntry);  // back over the entry: still opens nothing
  EXPECT_TRUE(t.opened.empty());
}

TEST(MenuHandOver, SidewaysMovementNeverStartsAScroll) {
  TestMenu t;
  auto& in = t.runtime.input();
  in.touchBegan(1, TestMenu::firstEntry);
  in.touchMoved(1, {TestMenu::firstEntry.x + 40, TestMenu::firstEntry.y});
  in.touchMoved(1, TestMenu::firstEntry);
  in.touchEnded(1, TestMenu::firstEntry);
  EXPECT_EQ(t.opened, (std::vector<std::string>{"button1"}));
  EXPECT_EQ(t.list->contentOffset(), 0);
}

TEST(MenuHandOver, ATouchBetweenEntriesMovesTheListDirectly) {
  TestMenu t;
  auto& in = t.runtime.input();
  const platform::Vec2 gap{385, 140 + 145};  // between the first and the second entry
  in.touchBegan(1, gap);
  EXPECT_EQ(in.focus(1), t.list.get());
  in.touchMoved(1, {385, gap.y - 5});
  EXPECT_EQ(t.list->contentOffset(), -5);
  in.touchEnded(1, {385, gap.y - 5});
  EXPECT_TRUE(t.opened.empty());
}
