#include <gtest/gtest.h>

#include <vector>

#include "TestRuntime.h"

using platform::ImageButton;
using platform::TouchPhase;

namespace {

struct ButtonOnStage : testing_support::TestRuntime {
  ButtonOnStage() {
    ImageButton::Options o;
    o.name = "button1";
    o.width = 200;
    o.height = 100;
    o.normalImage = "bg/button.jpg";
    o.pressedImage = "bg/buttonP.jpg";
    o.label = "Go";
    o.labelColor = {1, 1, 1, 1};
    o.labelPressedColor = {1, 0, 0, 1};
    button = runtime.display().newButton(o);
    button->setPosition(300, 300);  // centre; covers x 200..400, y 250..350
    button->onRelease([this](ImageButton& b) { released.push_back(b.name()); });
    runtime.sceneLayer().insert(button);
  }
  std::shared_ptr<ImageButton> button;
  std::vector<std::string> released;
};

}  // namespace

TEST(ImageButton, OpensOnlyWhenTheTouchEndsOverIt) {
  ButtonOnStage t;
  t.tap({300, 300});
  EXPECT_EQ(t.released, (std::vector<std::string>{"button1"}));

  t.released.clear();
  auto& in = t.runtime.input();
  in.touchBegan(1, {300, 300});
  in.touchMoved(1, {500, 300});
  in.touchEnded(1, {500, 300});
  EXPECT_TRUE(t.released.empty());

  // Beginning elsewhere and ending on the button is not a press of it either.
  in.touchBegan(1, {600, 600});
  in.touchEnded(1, {300, 300});
  EXPECT_TRUE(t.released.empty());
}

TEST(ImageButton, ShowsThePressedImageWhileTheTouchRestsOverIt) {
  ButtonOnStage t;
  auto& in = t.runtime.input();
  in.touchBegan(1, {300, 300});
  EXPECT_TRUE(t.button->pressed());
  EXPECT_TRUE(t.button->pressedImage()->visible());
  EXPECT_FALSE(t.button->normalImage()->visible());
  EXPECT_EQ(t.button->labelObject()->color(), (platform::Color{1, 0, 0, 1}));
  in.touchMoved(1, {300, 500});
  EXPECT_FALSE(t.button->pressed());
  EXPECT_TRUE(t.button->normalImage()->visible());
  in.touchMoved(1, {390, 340});
  EXPECT_TRUE(t.button->pressed());
  in.touchEnded(1, {390, 340});
  EXPECT_FALSE(t.button->pressed());
  EXPECT_EQ(t.released.size(), 1u);
}

TEST(ImageButton, ImagesAreStretchedAndTheLabelCentred) {
  ButtonOnStage t;
  EXPECT_EQ(t.button->normalImage()->size(), (platform::Size{200, 100}));
  EXPECT_EQ(t.button->pressedImage()->size(), (platform::Size{200, 100}));
  const platform::Rect label = t.button->labelObject()->stageBounds();
  EXPECT_NEAR(label.x + label.width / 2, 300, 1e-9);
  EXPECT_NEAR(label.y + label.height / 2, 300, 1e-9);
}

TEST(ImageButton, OnEventSeesEveryPhaseIncludingACancel) {
  ButtonOnStage t;
  std::vector<TouchPhase> phases;
  t.button->onEvent(
      [&](ImageButton&, const platform::TouchEvent& e) { phases.push_back(e.phase); });
  auto& in = t.runtime.input();
  in.touchBegan(1, {300, 300});
  in.touchMoved(1, {310, 300});
  in.cancelAll();
  in.touchEnded(1, {300, 300});  // the touch is gone: nothing more arrives
  EXPECT_EQ(phases,
            (std::vector<TouchPhase>{TouchPhase::began, TouchPhase::moved, TouchPhase::cancelled}));
  EXPECT_FALSE(t.button->pressed());
  EXPECT_TRUE(t.released.empty());
}

TEST(ImageButton, ADisabledButtonLetsTouchesThroughToWhatLiesBeneath) {
  ButtonOnStage t;
  auto beneath = platform::RectShape::make(768, 1024);
  beneath->setAnchor(0, 0);
  int beneathEvents = 0;
  beneath->setTouchHandler([&](const platform::TouchEvent&) {
    ++beneathEvents;
    return true;
  });
  t.runtime.sceneLayer().insert(beneath);
  t.runtime.sceneLayer().insert(t.button);  // back on top

  t.button->setEnabled(false);
  t.tap({300, 300});
  EXPECT_TRUE(t.released.empty());
  EXPECT_FALSE(t.button->pressed());
  EXPECT_EQ(beneathEvents, 2);

  t.button->setEnabled(true);
  t.tap({300, 300});
  EXPECT_EQ(t.released.size(), 1u);
  EXPECT_EQ(beneathEvents, 2);  // a handled touch goes no further
}
