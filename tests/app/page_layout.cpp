/*
 * Registers a made-up page of four images, opens it and checks how the page description turns into
 * positions, scale, paddings and drawing order in the scroll area. It runs once with no left
 * offset and once with -30.
 */
#include <gtest/gtest.h>

#include "menu_TestScenes.h"

using testing_support::AppHarness;

namespace {

app::PageScene briLike(double left) {
  app::PageOther other;
  other.left = left;
  return app::page("test/bri", "test/chapter", "\"Industrialisation in Britain\"",
                   {"questionbank/age/bri1.png", "questionbank/age/bri2.png",
                    "questionbank/age/bri3.png", "questionbank/age/bri4.png"},
                   -10, {2950, 9850, 15780, 20150}, {1.7, 2}, 100, -1700, other);
}

}  // namespace

TEST(Page, ImagesStandByTheirCentresInTheScrollContentInListOrder) {
  for (double left : {0.0, -30.0}) {
    SCOPED_TRACE(left);
    AppHarness h(test_scenes::noStart());
    test_scenes::add(h, app::pageSceneDef(briLike(left)));
    h.goTo("test/bri");
    auto& page = test_scenes::built<app::PageScreen>(h, "test/bri");
    auto& area = *page.frame().scrollView;
    EXPECT_EQ(area.options().topPadding, 100);
    EXPECT_EQ(area.options().bottomPadding, -1700);

    const std::vector<double> ys = {2950, 9850, 15780, 20150};
    ASSERT_EQ(page.images().size(), ys.size());
    for (std::size_t i = 0; i < ys.size(); ++i) {
      const auto& image = *page.images()[i];
      EXPECT_EQ(image.parent(), &area.content());
      EXPECT_EQ(area.content().children()[i], page.images()[i]);  // later ones drawn over
      // Positions are relative to the content, so the left offset does not show here. The y values
      // count from 512: the first image stands at 512 + 2950 = 3462.
      EXPECT_EQ(image.position(), (platform::Vec2{374, 512 + ys[i]}));
      EXPECT_EQ(image.anchor(), (platform::Vec2{0.5, 0.5}));
      EXPECT_EQ(image.scale(), (platform::Vec2{1.7, 2}));
      // The stretch of 1.7 by 2 is held in the scale alone. On the stage, the middle of the image
      // lands at 374 - 30 = 344 when left is -30.
      EXPECT_EQ(image.size(), image.naturalSize());
      // The area's own left shifts everything in it.
      EXPECT_NEAR(image.localToStage({image.size().width / 2, 0}).x, 374 + left, 1e-9);
    }
  }
}
