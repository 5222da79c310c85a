/*
 * Walks the four welcome screens by tapping stage coordinates, then checks where each tap leads
 * and how the views move on the way. Effects are recognised from the x positions of both views in
 * mid-move, so a tap has to be followed at once by seenEffect, which also waits for the move to
 * finish. Other tests look up a screen's children by index to check the dimmed back arrow and the
 * layout on differently shaped screens.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/display/Shapes.h"
#include "platform/widget/ImageButton.h"
#include "support/AppHarness.h"

using testing_support::AppHarness;
using testing_support::AppHarnessOptions;

namespace {

const std::string first = "welcomeScreen/screen_first";
const std::string second = "welcomeScreen/screen_second";
const std::string third = "welcomeScreen/screen_third";
const std::string fourth = "welcomeScreen/screen_fourth";

// Throws instead of handing back null, so asking for a scene that is not built fails the test with
// its name.
platform::Group& viewOf(AppHarness& app, const std::string& scene) {
  platform::Scene* s = app.runtime().scenes().find(scene);
  if (s == nullptr) throw std::runtime_error(scene + " is not built");
  return s->view();
}

// A wrong index throws from at() and a wrong type throws from the cast, so a changed child order
// shows as a failure and not as checks on another object.
template <class T>
T& child(AppHarness& app, const std::string& scene, std::size_t i) {
  return dynamic_cast<T&>(*viewOf(app, scene).children().at(i));
}

// slideFromRight moves the new view in over an old one that stays put; the other two slides move
// both views the same way. No offset at all, as in a fade, gives other.
enum class Seen { slideFromRight, slideLeft, slideRight, other };

// A quarter of the way through a move, where the two views stand tells the effect.
Seen seenEffect(AppHarness& app, const std::string& from, const std::string& to) {
  app.driver().wait(125);
  const double in = viewOf(app, to).x();
  const double out = viewOf(app, from).x();
  Seen seen = Seen::other;
  if (in > 0 && out == 0) seen = Seen::slideFromRight;
  if (in > 0 && out < 0) seen = Seen::slideLeft;
  if (in < 0 && out > 0) seen = Seen::slideRight;
  // 125 + 500 = 625 ms is past the end of the 500 ms move, so the next tap meets a settled screen.
  app.driver().wait(500);
  return seen;
}

}  // namespace

TEST(WelcomeTour, TheControlsPageForwardAndBackWithTheirEffects) {
  AppHarness app(AppHarnessOptions{.start = false});
  app.goTo(first, platform::Effect::fade);
  // Arrows on a screen of the canvas's shape: rise 0.2 at y 716.8, rise 0.38 at y 901.12.
  struct Step {
    double x, y;
    std::string from, to;
    Seen effect;
  };
  // The arrows stand 0.06 * 768 = 46.08 either side of the centre at 384: next at 430.08, back at
  // 337.92. The third screen's pair sits lower than the others'.
  const Step steps[] = {
      {394, 512, first, second, Seen::slideFromRight},
      {430.08, 716.8, second, third, Seen::slideLeft},
      {337.92, 901.12, third, second, Seen::slideRight},
      {430.08, 716.8, second, third, Seen::slideLeft},
      {430.08, 901.12, third, fourth, Seen::slideLeft},
      {337.92, 716.8, fourth, third, Seen::slideRight},
      {430.08, 901.12, third, fourth, Seen::slideLeft},
      {430.08, 716.8, fourth, "menu", Seen::slideLeft},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.from + " -> " + s.to);
    ASSERT_EQ(app.scene(), s.from);
    app.driver().tap(s.x, s.y);
    // The scene name changes with the tap itself, while the views are still moving. A wrong name
    // stops the test, since every later step starts from this one's target.
    ASSERT_EQ(app.scene(), s.to);
    EXPECT_EQ(seenEffect(app, s.from, s.to), s.effect);
  }
}

TEST(WelcomeTour, TheSecondScreensBackArrowIsDimmedAndDoesNothing) {
  AppHarness app(AppHarnessOptions{.start = false});
  app.goTo(second);
  auto& back = child<platform::ImageButton>(app, second, 2);
  EXPECT_EQ(back.name(), "back");
  EXPECT_EQ(back.alpha(), 0.5);
  EXPECT_FALSE(back.enabled());
  EXPECT_EQ(back.rotation(), 180);

  app.driver().tap(337.92, 716.8);
  // Twice the length of a page move, so a change that began late would still be caught.
  app.driver().wait(1000);
  EXPECT_EQ(app.scene(), second);
  // Released away from the next arrow: nothing either.
  app.driver().press(430.08, 716.8);
  app.driver().release(600, 300);
  app.driver().wait(1000);
  EXPECT_EQ(app.scene(), second);
}

TEST(WelcomeTour, PicturesFillTheRealHeightAndTheArrowsFollowTheRealScreen) {
  struct Case {
    int pixelWidth, pixelHeight;
  };
  // The canvas's shape, a tall phone and a wide screen.
  for (const Case c : {Case{768, 1024}, Case{1080, 1920}, Case{2048, 1024}}) {
    SCOPED_TRACE(std::to_string(c.pixelWidth) + "x" + std::to_string(c.pixelHeight));
    AppHarness app(AppHarnessOptions{
        .pixelWidth = c.pixelWidth, .pixelHeight = c.pixelHeight, .start = false});
    const auto& m = app.runtime().screen();
    app.goTo(first);
    // The first screen stays built after the tour moves on, which the lookups on it below rely on.
    app.goTo(third);

    auto& firstPicture = child<platform::ImageObject>(app, first, 0);
    // Only the height follows the screen here; the third screen's picture is stretched both ways.
    EXPECT_EQ(firstPicture.size().width, firstPicture.naturalSize().width);
    EXPECT_EQ(firstPicture.size().height, m.height);
    auto& start = child<platform::ImageButton>(app, first, 1);
    EXPECT_EQ(start.position(), (platform::Vec2{394, 512}));

    auto& picture = child<platform::ImageObject>(app, third, 0);
    EXPECT_EQ(picture.size(), (platform::Size{m.width, m.height}));
    EXPECT_EQ(picture.position(), (platform::Vec2{384, 512}));
    auto& next = child<platform::ImageButton>(app, third, 1);
    auto& back = child<platform::ImageButton>(app, third, 2);
    EXPECT_EQ(next.name(), "next");
    // The offset grows with the real width: 46.08 on a 768-wide screen, 0.06 * 2048 = 122.88 on
    // the widest case.
    EXPECT_DOUBLE_EQ(next.x(), 384 + 0.06 * m.width);
    EXPECT_DOUBLE_EQ(back.x(), 384 - 0.06 * m.width);
    EXPECT_DOUBLE_EQ(next.y(), 512 + 0.38 * m.height);
    EXPECT_EQ(back.y(), next.y());
    EXPECT_EQ(back.alpha(), 1);
    EXPECT_TRUE(back.enabled());
  }
}
