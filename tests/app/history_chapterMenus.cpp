/*
 * Taps, presses and drags entries of two History chapter menus and measures where the images of
 * some pages stand. ChapterMenu owns the app and opens the menu; bringIntoView then scrolls an
 * entry to the middle. It has to run before the entry's stage position is read for a touch, since
 * scrolling moves it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "menu_TestScenes.h"

using testing_support::AppHarness;

namespace {

constexpr const char* novels = "questionbank/novels/novels";
constexpr const char* theMaking = "questionbank/theMaking/theMaking";

platform::Vec2 centreOf(const platform::DisplayObject& o) {
  const platform::Rect r = o.stageBounds();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// A chapter menu entered straight, its list at rest.
struct ChapterMenu {
  explicit ChapterMenu(const std::string& name) : scene(name) { h.goTo(name); }
  app::MenuScreen& screen() { return test_scenes::built<app::MenuScreen>(h, scene); }
  platform::ScrollView& list() { return *screen().frame().scrollView; }

  // Slow drags that end at rest (held still before the release, so nothing flicks on) until
  // the object's centre lies in the middle band of the screen.
  void bringIntoView(const platform::DisplayObject& o) {
    auto& d = h.driver();
    for (int i = 0; i < 20; ++i) {
      // Positive when the object lies too low; the finger then moves up by step and the list
      // follows. An object at y 1212 gives 700, so a first drag of 500 and a second of roughly
      // 200.
      const double dy = centreOf(o).y - 512;
      // Centres between 412 and 612 will do, well clear of the top and bottom bars.
      if (std::abs(dy) < 100) return;
      const double step = std::clamp(dy, -500.0, 500.0);
      d.press(40, 600);
      for (int k = 1; k <= 10; ++k) d.move(40, 600 - step * k / 10);
      d.wait(300);
      d.release(40, 600 - step);
      d.wait(2000);
    }
    // Also reached when the object lies so near an end of the list that it can't come to the
    // middle. FAIL returns from this helper alone.
    FAIL() << "could not scroll the object into view";
  }

  std::string scene;
  AppHarness h{test_scenes::noStart()};
};

}  // namespace

TEST(History, ATapOnTheNovelsHeadingOpensNothingAndWritesNothingWhileADragOnItScrolls) {
  ChapterMenu t(novels);
  const auto& heading = *t.screen().entry("button12");
  ASSERT_FALSE(heading.data->targetScene.has_value());
  t.bringIntoView(*heading.button);
  // Taken after the scrolling, so that only the press and the tap below could add to it.
  const std::string scenesBefore = t.h.driverOutput();
  const std::size_t before = t.h.console().size();

  // Pressed like any entry while held, then nothing.
  const platform::Vec2 p = centreOf(*heading.button);
  t.h.driver().press(p.x, p.y);
  EXPECT_TRUE(heading.button->pressedImage()->visible());
  t.h.driver().release(p.x, p.y);
  // A second try by the caption's text, in case a tap there were handled apart from the button.
  t.h.driver().tapText("3.  Novels in the Colonial World");
  t.h.driver().wait(600);
  EXPECT_EQ(t.h.scene(), novels);
  EXPECT_TRUE(test_scenes::linesSince(t.h, before).empty());
  EXPECT_EQ(t.h.driverOutput(), scenesBefore);

  const double offset = t.list().contentOffset();
  t.h.driver().drag(p.x, p.y, p.x, p.y - 200, 300);
  t.h.driver().wait(3000);
  // The offset falls as the list moves up; of the 200 dragged, more than 150 have to arrive.
  EXPECT_LT(t.list().contentOffset(), offset - 150);
  EXPECT_EQ(t.h.scene(), novels);
  EXPECT_TRUE(test_scenes::linesSince(t.h, before).empty());
}

TEST(History, ATapOnEitherLineOfATwoLineCaptionOpensItsEntry) {
  for (const char* line : {"4. Rebuilding a World Economy:The ", "Post war Era"}) {
    SCOPED_TRACE(line);
    // A fresh app for each line, as the first tap leaves the menu.
    ChapterMenu t(theMaking);
    const auto& entry = *t.screen().entry("button19");
    ASSERT_EQ(entry.captions.size(), 2u);
    t.bringIntoView(*entry.button);
    t.h.driver().tapText(line);
    t.h.driver().wait(600);
    EXPECT_EQ(t.h.scene(), "questionbank/theMaking/rebuilding");
  }
}

TEST(History, TheGlobalWorldOneMarkLabelStaysWhiteWhilePressedAndItsReleaseOpensThePage) {
  ChapterMenu t(theMaking);
  const auto& oneMark = *t.screen().entry("oneMark");
  const auto& label = oneMark.button->labelObject();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(oneMark.captions.empty());  // no separate text laid over it
  EXPECT_EQ(label->text(), "Click here for one mark questions");
  EXPECT_NEAR(centreOf(*label).x, 385, 1);
  const platform::Color white{1, 1, 1, 1};
  EXPECT_EQ(label->color(), white);

  const platform::Vec2 p = centreOf(*oneMark.button);
  t.h.driver().press(p.x, p.y);
  t.h.driver().wait(200);
  EXPECT_TRUE(oneMark.button->pressed());
  EXPECT_TRUE(oneMark.button->pressedImage()->visible());
  EXPECT_FALSE(oneMark.button->normalImage()->visible());
  EXPECT_EQ(label->color(), white);

  t.h.driver().release(p.x, p.y);
  EXPECT_EQ(label->color(), white);
  t.h.driver().wait(600);
  EXPECT_EQ(t.h.scene(), "questionbank/theMaking/oneMark");
}

TEST(History, AGlobalWorldPageWithANegativeLeftShowsItsImagesThatMuchFurtherLeft) {
  struct Case {
    const char* page;
    std::vector<double> centreX;  // 384 + the image's xOffset + the area's left
  };
  // In trade, 384 - 20 - 40 = 324, where -20 is the image's own offset. The same offset gives 364
  // at left 0 and 334 at left -30.
  const Case cases[] = {
      {"questionbank/theMaking/spaghetti", {364, 329, 344}},            // left 0
      {"questionbank/theMaking/worldEco", {334, 334, 334, 334}},        // left -30
      {"questionbank/theMaking/postWar", {334, 334, 329}},              // left -30
      {"questionbank/theMaking/indenture", {329, 329, 329, 329, 329}},  // left -35
      {"questionbank/theMaking/trade", {324, 324}},                     // left -40
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    AppHarness h(test_scenes::noStart());
    h.goTo(c.page);
    const auto& images = test_scenes::built<app::PageScreen>(h, c.page).images();
    // Guards the indexing of centreX, and catches an image that was not built.
    ASSERT_EQ(images.size(), c.centreX.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
      EXPECT_NEAR(centreOf(*images[i]).x, c.centreX[i], 1e-9) << "image " << i + 1;
    }
  }
}
