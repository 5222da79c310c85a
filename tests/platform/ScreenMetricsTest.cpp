#include <gtest/gtest.h>

#include "platform/display/ScreenMetrics.h"

using platform::ScreenMetrics;

TEST(Letterbox, RealScreenEdgesInCanvasUnits) {
  struct Case {
    int pw, ph;
    double scale, left, top, width, height;
  };
  const Case cases[] = {
      {1536, 2048, 2, 0, 0, 768, 1024},
      {768, 1024, 1, 0, 0, 768, 1024},
      {960, 1024, 1, -96, 0, 960, 1024},
      {768, 2048, 1, 0, -512, 768, 2048},
      {1080, 1920, 1080.0 / 768, 0, -(1365.3333333 - 1024) / 2, 768, 1365.3333333},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pw) + "x" + std::to_string(c.ph));
    const ScreenMetrics m = ScreenMetrics::forPixels(c.pw, c.ph);
    EXPECT_NEAR(m.contentScale, c.scale, 1e-9);
    EXPECT_NEAR(m.left, c.left, 1e-6);
    EXPECT_NEAR(m.top, c.top, 1e-6);
    EXPECT_NEAR(m.width, c.width, 1e-6);
    EXPECT_NEAR(m.height, c.height, 1e-6);
  }
  EXPECT_NEAR(ScreenMetrics::forPixels(1080, 1920).top, -170.67, 0.01);
}

TEST(Letterbox, CanvasCornersMapOntoTheCentredPicture) {
  const ScreenMetrics m = ScreenMetrics::forPixels(1080, 1920);
  const platform::Vec2 topLeft = m.toPixels({0, 0});
  const platform::Vec2 bottomRight = m.toPixels({768, 1024});
  EXPECT_NEAR(topLeft.x, 0, 1e-9);
  EXPECT_NEAR(1920 - bottomRight.y, topLeft.y, 1e-6);  // equal strips above and below
  EXPECT_NEAR(m.toPixels({m.left, m.top}).y, 0, 1e-9);
  const platform::Vec2 back = m.toContent(m.toPixels({123, 456}));
  EXPECT_NEAR(back.x, 123, 1e-9);
  EXPECT_NEAR(back.y, 456, 1e-9);
}
