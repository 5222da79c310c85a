#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"

using platform::Group;
using platform::RectShape;
using platform::TextObject;
using platform::Vec2;

namespace {
void expectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
}
}  // namespace

TEST(DisplayObject, AnchorScaleAndRotationActAboutThePlacedPoint) {
  auto group = Group::make();
  group->setPosition(100, 50);
  auto rect = RectShape::make(200, 100);  // anchored at its centre by default
  rect->setPosition(300, 200);
  group->insert(rect);

  expectNear(rect->localToStage({100, 50}), {400, 250});  // the centre lies on the position
  expectNear(rect->localToStage({0, 0}), {300, 200});

  rect->setScale(2, 0.5);
  expectNear(rect->localToStage({0, 0}), {200, 225});

  rect->setScale(1, 1);
  rect->setRotation(90);  // clockwise: the top-left corner swings to the top-right
  expectNear(rect->localToStage({0, 0}), {450, 150});
  expectNear(rect->stageToLocal(rect->localToStage({12, 34})), {12, 34});

  const platform::Rect b = rect->stageBounds();
  EXPECT_NEAR(b.width, 100, 1e-9);
  EXPECT_NEAR(b.height, 200, 1e-9);
}

TEST(DisplayObject, HitFollowsTheShapeAndIgnoresHiddenObjectsButNotAlpha) {
  auto group = Group::make();
  auto rect = RectShape::make(100, 100);
  rect->setAnchor(0, 0);
  rect->setPosition(10, 10);
  group->insert(rect);

  EXPECT_TRUE(rect->hit({10, 10}));
  EXPECT_FALSE(rect->hit({110, 50}));
  rect->setAlpha(0);
  EXPECT_TRUE(rect->hit({50, 50}));
  group->setVisible(false);
  EXPECT_FALSE(rect->hit({50, 50}));
  EXPECT_FALSE(group->hit({50, 50}));
}

TEST(Group, InsertionOrderIsDrawOrderAndReinsertingMovesAnObject) {
  auto a = Group::make();
  auto b = Group::make();
  auto first = RectShape::make(1, 1);
  auto second = RectShape::make(1, 1);
  a->insert(first);
  a->insert(second);
  a->insert(first);  // to the end: now drawn over `second`
  ASSERT_EQ(a->numChildren(), 2u);
  EXPECT_EQ(a->children()[1], first);

  b->insert(first);
  EXPECT_EQ(a->numChildren(), 1u);
  EXPECT_EQ(first->parent(), b.get());
  first->removeSelf();
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(b->numChildren(), 0u);

  b->insert(second);
  b.reset();  // a child that outlives its group is left without a parent
  EXPECT_EQ(second->parent(), nullptr);
}

TEST(DisplayObject, EveryChangeMovesTheDisplayRevision) {
  auto rect = RectShape::make(1, 1);
  auto group = Group::make();
  const auto changes = {
      std::function<void()>([&] { rect->setPosition(1, 2); }),
      std::function<void()>([&] { rect->setAlpha(0.5); }),
      std::function<void()>([&] { rect->setVisible(false); }),
      std::function<void()>([&] {
        rect->setFill({0, 0, 0, 1});
      }),
      std::function<void()>([&] { rect->setRotation(3); }),
      std::function<void()>([&] { group->insert(rect); }),
      std::function<void()>([&] { rect->removeSelf(); }),
  };
  for (const auto& change : changes) {
    const auto before = platform::displayRevision();
    change();
    EXPECT_NE(platform::displayRevision(), before);
  }
}

TEST(TextObject, OneLineIsMeasuredAndWrappedTextIsWrapWidthByLines) {
  testing_support::FakeResources res;
  auto line = TextObject::make(res, platform::Font::system(), 20, "Points:500");
  EXPECT_EQ(line->size(), (platform::Size{100, 24}));
  EXPECT_EQ(line->lines().size(), 1u);

  auto wrapped = TextObject::make(res, platform::Font::system(), 20, "aaaa bbbb cccc", 100);
  EXPECT_EQ(wrapped->lines(), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
  EXPECT_EQ(wrapped->size(), (platform::Size{100, 48}));

  line->setText("Points:300 more");
  EXPECT_EQ(line->size().width, 150);
}
