#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/BackendFixture.h"
#include "platform/backend/headless/Driver.h"

using backend_test::BackendRuntime;
using backend_test::Picture;
using backend_test::TempDir;
using platform::Font;

namespace {

struct Sample {
  const char* name;
  Font font;
  double size;
  std::string text;
  double wrapWidth = 0;
};

// The faces every screen draws with: the caption font (its file is missing, so the fallback),
// the system face of the welcome tour's button and the bold face of the notices.
std::vector<Sample> samples() {
  const Font caption = Font::fromFile("TEMPSITC.TTF");
  return {
      {"caption", caption, 60, "NCERT Solutions"},
      {"small caption", caption, 35, "Nationalism in Europe"},
      {"points label", caption, 48, "Points:500"},
      {"button label", Font::system(), 32, "Get Started with Question Bank!"},
      {"bold notice", Font::systemBold(), 30, "Sections merged for the exam"},
      {"wrapped", caption, 40, "Would you like to rate our app?? Rate our app by clicking", 590},
  };
}

// The left and right edges of what each line of each sample left on a black screen, in canvas
// units: the columns of the line's rows where anything was drawn. The samples stand one under
// another, each line in rows of its own.
struct Extent {
  double left, right;
};

std::vector<std::vector<Extent>> drawnLines(int pixelWidth, int pixelHeight) {
  BackendRuntime b(pixelWidth, pixelHeight);
  std::vector<std::shared_ptr<platform::TextObject>> texts;
  double y = 100;
  for (const Sample& s : samples()) {
    auto text = b.runtime.display().newText(s.text, s.font, s.size, s.wrapWidth);
    text->setAnchor(0, 0);
    text->setPosition(40, y);
    text->setColor({1, 1, 1, 1});
    b.runtime.sceneLayer().insert(text);
    texts.push_back(text);
    y += text->size().height + 20;
  }
  TempDir out;
  platform::headless::Driver(b.runtime).screenshot(out.path / "text.png");
  const Picture shot(out.path / "text.png");
  const platform::ScreenMetrics& m = b.metrics;
  std::vector<std::vector<Extent>> all;
  for (const auto& text : texts) {
    std::vector<Extent>& lines = all.emplace_back();
    for (std::size_t i = 0; i < text->lines().size(); ++i) {
      const double top = text->y() + text->lineHeight() * static_cast<double>(i);
      const int y0 = static_cast<int>(m.toPixels({0, top}).y);
      const int y1 = static_cast<int>(m.toPixels({0, top + text->lineHeight()}).y);
      int x0 = shot.width();
      int x1 = -1;
      for (int row = y0; row < y1; ++row) {
        for (int x = 0; x < shot.width(); ++x) {
          if (shot.at(x, row).g < 96) continue;
          x0 = std::min(x0, x);
          x1 = std::max(x1, x + 1);
        }
      }
      lines.push_back({m.toContent({static_cast<double>(x0), 0}).x,
                       m.toContent({static_cast<double>(x1), 0}).x});
    }
  }
  return all;
}

}  // namespace

// Layout measures text at the canvas's own size, so what fits on a 768 x 1024 screen must fit
// on every screen: whatever pixel size a text is drawn at, it covers the same canvas units.
TEST(TextExtent, EveryTextCoversTheSameCanvasUnitsOnEveryScreenAsOnTheCanvasOwnShape) {
  struct Shape {
    int width, height;
  };
  const Shape shapes[] = {{569, 1012},  {640, 1136},  {720, 1280}, {1080, 1920},
                          {1080, 2340}, {1080, 2700}, {960, 1024}, {1536, 2048}};
  const auto reference = drawnLines(768, 1024);
  const std::vector<Sample> all = samples();
  for (const Shape& shape : shapes) {
    const auto drawn = drawnLines(shape.width, shape.height);
    for (std::size_t k = 0; k < all.size(); ++k) {
      SCOPED_TRACE(std::string(all[k].name) + " on " + std::to_string(shape.width) + "x" +
                   std::to_string(shape.height));
      ASSERT_EQ(drawn[k].size(), reference[k].size());
      for (std::size_t i = 0; i < drawn[k].size(); ++i) {
        const Extent& r = reference[k][i];
        const double tolerance = (r.right - r.left) / 100;
        EXPECT_NEAR(drawn[k][i].left, r.left, tolerance) << "line " << i;
        EXPECT_NEAR(drawn[k][i].right, r.right, tolerance) << "line " << i;
      }
    }
  }
}
