/*
 * Checks where the pieces of a page's frame stand on the stage and how its back button answers
 * touches. A bare test page is registered with a harness, opened by name, and its built frame is
 * measured. T, the stage y of the real screen's top edge, is what the bars, the scroll area and
 * the back button are placed by, except for a fixed bottom bar.
 */
#include <gtest/gtest.h>

#include "menu_TestScenes.h"

using testing_support::AppHarness;

namespace {

void expectRect(const platform::Rect& r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.x, x, 0.01);
  EXPECT_NEAR(r.y, y, 0.01);
  EXPECT_NEAR(r.width, w, 0.01);
  EXPECT_NEAR(r.height, h, 0.01);
}

app::PageScene testPage(bool fixedBottomBar) {
  app::PageScene page;
  page.sceneName = "test/page";
  page.backTarget = "test/back";
  page.fixedBottomBar = fixedBottomBar;
  return page;
}

}  // namespace

TEST(Frame, PiecesFollowTheRealScreenOnTheCanvasShapeAndOnNineBySixteen) {
  struct Case {
    int pixelWidth, pixelHeight;
    double top;  // T
  };
  // The stage is 768 wide, so 1080 by 1920 pixels show 1920 * 768 / 1080 = 1365.33 units of
  // height. The 341.33 beyond 1024 are split evenly, which puts the top at -170.67 and the bottom
  // at 1194.67.
  for (const Case c : {Case{768, 1024, 0}, Case{1080, 1920, -170.6667}}) {
    SCOPED_TRACE(c.pixelHeight);
    AppHarness h(test_scenes::noStart(c.pixelWidth, c.pixelHeight));
    const double T = h.runtime().screen().top;
    ASSERT_NEAR(T, c.top, 0.01);
    test_scenes::add(h, app::pageSceneDef(testPage(false)));
    test_scenes::addTarget(h, "test/back", "test/page");
    h.goTo("test/page");
    const auto& f = test_scenes::built<app::PageScreen>(h, "test/page").frame();

    expectRect(f.background->stageBounds(), 0, 512 - 1187, 768, 2374);
    expectRect(f.topBar->stageBounds(), 0, T, 768, 140);                    // T .. T + 140
    expectRect(f.scrollView->stageBounds(), 0, T + 140, 768, 744 - 2 * T);  // .. 884 - T
    expectRect(f.bottomBar->stageBounds(), 0, 884 - T, 768, 140);           // .. 1024 - T
    expectRect(f.backButton->stageBounds(), 20, T + 30, 80, 80);
    EXPECT_EQ(f.topBar->fill(), app::barColor);

    // Back to front: background, bars, back button, and the scroll area over them all.
    const auto& view = test_scenes::built<app::PageScreen>(h, "test/page").view().children();
    // Asserted, not expected, since view[3] is read below.
    ASSERT_EQ(view.size(), 5u);
    EXPECT_EQ(view.front(), f.background);
    EXPECT_EQ(view[3], f.backButton);
    EXPECT_EQ(view.back(), f.scrollView);
  }
}

TEST(Frame, TheFixedBottomBarStaysCentredAt1130WhateverTheScreen) {
  for (int pixelHeight : {1024, 1920}) {
    SCOPED_TRACE(pixelHeight);
    AppHarness h(test_scenes::noStart(pixelHeight == 1024 ? 768 : 1080, pixelHeight));
    test_scenes::add(h, app::pageSceneDef(testPage(true)));
    h.goTo("test/page");
    const auto& f = test_scenes::built<app::PageScreen>(h, "test/page").frame();
    // The bar spans 1045 to 1215. That lies below the 1024 edge of the first screen, and on the
    // tall one, whose edge is at 1194.67, most of it shows.
    expectRect(f.bottomBar->stageBounds(), 0, 1130 - 85, 768, 170);
  }
}

TEST(Frame, TheBackButtonOpensItsTargetOnlyWhenReleasedOverIt) {
  AppHarness h(test_scenes::noStart());
  test_scenes::add(h, app::pageSceneDef(testPage(false)));
  test_scenes::addTarget(h, "test/back", "test/page");
  h.goTo("test/page");
  auto& d = h.driver();

  // The button spans x 20 to 100 and y 30 to 110 when T is 0, so this is its centre and x 300 is
  // well outside.
  d.press(60, 70);
  d.release(300, 70);  // slid off the button first
  d.wait(600);
  EXPECT_EQ(h.scene(), "test/page");

  d.press(60, 70);
  d.wait(100);
  EXPECT_EQ(h.scene(), "test/page");  // nothing on press
  d.release(60, 70);
  EXPECT_TRUE(h.runtime().scenes().transitioning());
  d.wait(600);
  EXPECT_EQ(h.scene(), "test/back");
}
