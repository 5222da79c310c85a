/*
 * Builds small scenes, saves them with Driver::screenshot and reads single pixels back from the
 * PNG. The sample points lie mostly at the last pixel inside an edge and the first one outside, so
 * an error of one pixel in scaling, clipping or the letterbox shows. The last test turns to the
 * file itself: a shot that cannot be written must raise DriverError and leave the existing file as
 * it was.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "backend/BackendFixture.h"
#include "platform/backend/headless/Driver.h"
#include "support/Files.h"

using backend_test::BackendRuntime;
using backend_test::Picture;
using backend_test::TempDir;
using backend_test::writeImage;
using platform::Color;
using platform::headless::Driver;
using platform::headless::DriverError;

namespace {

// Places the rectangle by its top left corner and returns it, so that a test can still change its
// alpha or visibility after it is inserted.
std::shared_ptr<platform::RectShape> addRect(platform::Group& parent, double x, double y, double w,
                                             double h, Color fill) {
  auto r = platform::RectShape::make(w, h);
  r->setAnchor(0, 0);
  r->setPosition(x, y);
  r->setFill(fill);
  parent.insert(r);
  return r;
}

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
// Lets a failed EXPECT_EQ print the colour as numbers.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}
// Reads a saved PNG back, so that at(x, y) gives the colour of a pixel of the picture, not of a
// canvas unit. Alpha is dropped.
struct Shot {
  explicit Shot(const std::filesystem::path& png) : picture(png) {}
  Rgb operator()(int x, int y) const {
    const SDL_Color c = picture.at(x, y);
    return {c.r, c.g, c.b};
  }
  Picture picture;
};

}  // namespace

TEST(Screenshot, RectsLandThroughTheLetterboxIncludingTheStrips) {
  // 960 x 1024: L = -96, so the canvas starts 96 px from the left edge.
  BackendRuntime b(960, 1024);
  auto& layer = b.runtime.sceneLayer();
  // Canvas x = -96 is picture x = 0, so the strip fills columns 0 to 95 and the canvas begins at
  // 96.
  addRect(layer, b.metrics.left, 0, 96, 100, {1, 0, 0, 1});  // the left strip
  addRect(layer, 0, 0, 10, 10, {0, 1, 0, 1});                // the canvas's corner
  addRect(layer, 758, 1014, 10, 10, {0, 0, 1, 1});           // the canvas's far corner
  TempDir out;
  Driver(b.runtime).screenshot(out.path / "shot.png");
  const Shot at(out.path / "shot.png");
  EXPECT_EQ(at(0, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(95, 99), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(96, 0), (Rgb{0, 255, 0}));
  // The canvas's last column, 767, lands at 767 + 96 = 863.
  EXPECT_EQ(at(863, 1023), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(864, 1023), (Rgb{0, 0, 0}));  // the right strip, not drawn on
}

TEST(Screenshot, AScrollViewClipsItsContentToItsRectangle) {
  BackendRuntime b;
  platform::ScrollView::Options o;
  o.left = 100;
  o.top = 200;
  o.width = 300;
  o.height = 400;
  // With no background, yellow can only come from the content, and black means nothing was drawn.
  o.background = std::nullopt;
  auto view = b.runtime.display().newScrollView(o);
  b.runtime.sceneLayer().insert(view);
  auto tall = platform::RectShape::make(600, 1000);
  tall->setAnchor(0, 0);
  // Relative to the view, so the content covers x 50 to 650 and y 100 to 1100 on screen and sticks
  // out on all four sides.
  tall->setPosition(-50, -100);
  tall->setFill({1, 1, 0, 1});
  view->insert(tall);
  TempDir out;
  Driver(b.runtime).screenshot(out.path / "clip.png");
  const Shot at(out.path / "clip.png");
  EXPECT_EQ(at(100, 200), (Rgb{255, 255, 0}));
  // The last pixel inside: 100 + 300 - 1 and 200 + 400 - 1.
  EXPECT_EQ(at(399, 599), (Rgb{255, 255, 0}));
  EXPECT_EQ(at(99, 300), (Rgb{0, 0, 0}));
  EXPECT_EQ(at(400, 300), (Rgb{0, 0, 0}));
  EXPECT_EQ(at(200, 199), (Rgb{0, 0, 0}));
  EXPECT_EQ(at(200, 600), (Rgb{0, 0, 0}));
}

TEST(Screenshot, ImagesAreScaledToTheObjectAndDrawnFromTheDoubleDensityFile) {
  // Twice the 768 x 1024 canvas, so the scale is 2 and the @2x file is the fitting one. The two
  // files differ in colour, which tells them apart in the shot.
  BackendRuntime b(1536, 2048);
  writeImage(b.assets.path / "page.png", 40, 30, {255, 0, 0, 255});
  writeImage(b.assets.path / "page@2x.png", 80, 60, {0, 0, 255, 255});
  auto img = b.runtime.display().newImageRect("page.png", 400, 300);
  img->setAnchor(0, 0);
  img->setPosition(10, 20);
  img->setAlpha(0.5);
  b.runtime.sceneLayer().insert(img);
  // Without a given size the object takes 40 x 30 units from the plain file, although the pixels
  // come from the @2x one.
  auto opaque = b.runtime.display().newImage("page.png");
  opaque->setAnchor(0, 0);
  opaque->setPosition(500, 20);
  b.runtime.sceneLayer().insert(opaque);
  TempDir out;
  Driver(b.runtime).screenshot(out.path / "img.png");
  const Shot at(out.path / "img.png");
  // Half the blue over black (the tiles' blend rounds down), as the window draws it.
  EXPECT_EQ(at(20, 40), (Rgb{0, 0, 127}));
  EXPECT_EQ(at(819, 639), (Rgb{0, 0, 127}));  // (10 + 400) * 2 - 1
  EXPECT_EQ(at(820, 640), (Rgb{0, 0, 0}));
  EXPECT_EQ(at(1000, 40), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(1079, 99), (Rgb{0, 0, 255}));  // 40 x 30 units at scale 2
  EXPECT_EQ(at(1080, 100), (Rgb{0, 0, 0}));
}

TEST(Screenshot, AMissingImageShowsAPlaceholderInsteadOfFailing) {
  BackendRuntime b;
  auto img = b.runtime.display().newImage("gone/page1.png");
  img->setAnchor(0, 0);
  img->setPosition(0, 0);
  b.runtime.sceneLayer().insert(img);
  TempDir out;
  Driver(b.runtime).screenshot(out.path / "missing.png");
  // The path is reported once, and the screenshot still succeeds.
  EXPECT_EQ(b.diagnostics, (std::vector<std::string>{"missing image: gone/page1.png"}));
  const Shot at(out.path / "missing.png");
  const Rgb inside = at(150, 150);
  EXPECT_GT(inside.r, 100);
  // Equal red and green, both fairly bright, tell the placeholder from the black around it.
  EXPECT_EQ(inside.r, inside.g);
  EXPECT_EQ(at(301, 150), (Rgb{0, 0, 0}));
}

TEST(Screenshot, TextIsDrawnInItsColourAndHiddenObjectsAreNot) {
  BackendRuntime b;
  auto text = b.runtime.display().newText("MMMM", platform::Font::systemBold(), 60);
  text->setAnchor(0, 0);
  text->setPosition(100, 100);
  text->setColor({0, 1, 0, 1});
  b.runtime.sceneLayer().insert(text);
  // Inserted after the text and lying over it, so if it were drawn it would cover the letters in
  // red.
  auto hidden = addRect(b.runtime.sceneLayer(), 100, 100, 300, 100, {1, 0, 0, 1});
  hidden->setVisible(false);
  TempDir out;
  Driver(b.runtime).screenshot(out.path / "text.png");
  const Shot at(out.path / "text.png");
  int green = 0;
  int red = 0;
  // Counts along a line through the middle of the letters instead of testing fixed points, since
  // where the strokes fall depends on the font.
  for (int x = 100; x < 100 + static_cast<int>(text->size().width); ++x) {
    const Rgb c = at(x, 100 + static_cast<int>(text->size().height / 2));
    green += c.g > 200 && c.r < 50;
    red += c.r > 50;
  }
  EXPECT_GT(green, 20);
  EXPECT_EQ(red, 0);
}

TEST(Screenshot, OnlyOpaqueDrawingHidesWhatLiesBeneath) {
  BackendRuntime b;
  auto& layer = b.runtime.sceneLayer();
  addRect(layer, 0, 0, 300, 100, {1, 0, 0, 1});
  addRect(layer, 100, 0, 100, 100, {0, 1, 0, 1});    // opaque, over the middle of the red
  addRect(layer, 150, 0, 100, 100, {0, 0, 1, 0.5});  // see-through, over green and red
  // The fill is opaque here and only the object's alpha makes it see-through, so judging by the
  // fill alone would wrongly drop the red beneath.
  addRect(layer, 0, 50, 300, 50, {1, 1, 1, 1})->setAlpha(0.5);  // alpha set on the object
  TempDir out;
  Driver(b.runtime).screenshot(out.path / "cover.png");
  const Shot at(out.path / "cover.png");
  EXPECT_EQ(at(50, 10), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(120, 10), (Rgb{0, 255, 0}));
  // Half blue over green: the blue comes to 128 and 127 of the green is left. The red under the
  // green must not show through.
  EXPECT_EQ(at(170, 10), (Rgb{0, 127, 128}));
  EXPECT_EQ(at(220, 10), (Rgb{127, 0, 128}));
  EXPECT_EQ(at(280, 10), (Rgb{255, 0, 0}));
  // Half white over red: red stays at 255, while green and blue rise to 128.
  EXPECT_EQ(at(50, 60), (Rgb{255, 128, 128}));
}

// One file drawn at several sizes on one screen (the button image of a menu's one-mark entry
// and of its topic entries): each copy shows whole, in its own colour, at every frame.
TEST(Screenshot, OneImageDrawnAtSeveralSizesShowsWholeAtEach) {
  BackendRuntime b;
  writeImage(b.assets.path / "button.png", 60, 15, {0, 200, 0, 255});
  struct Copy {
    double x, y, w, h;
  };
  const Copy copies[] = {{60, 80, 650, 80}, {0, 250, 780, 150}, {0, 400, 780, 150}};
  for (const Copy& c : copies) {
    auto img = b.runtime.display().newImageRect("button.png", c.w, c.h);
    img->setAnchor(0, 0);
    img->setPosition(c.x, c.y);
    b.runtime.sceneLayer().insert(img);
  }
  TempDir out;
  Driver driver(b.runtime);
  // The same driver shoots an unchanged scene three times, so a frame that comes out right only
  // the first time is caught.
  for (int shot = 0; shot < 3; ++shot) {
    SCOPED_TRACE("screenshot " + std::to_string(shot + 1));
    driver.screenshot(out.path / "sizes.png");
    const Shot at(out.path / "sizes.png");
    for (const Copy& c : copies) {
      const int x0 = static_cast<int>(c.x);
      const int y0 = static_cast<int>(c.y);
      // The wide copies end at 780, past the 768 columns of the picture, so the sample is held at
      // the last column.
      const int x1 = std::min(767, static_cast<int>(c.x + c.w) - 1);
      const int y1 = static_cast<int>(c.y + c.h) - 1;
      for (const auto& [x, y] :
           {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}, {(x0 + x1) / 2, (y0 + y1) / 2}}) {
        EXPECT_EQ(at(x, y), (Rgb{0, 200, 0})) << "at " << x << "," << y;
      }
    }
  }
}

// A disk that fills after `bytes` more of a file: writes beyond fail as on a full disk.
struct DiskFullAfter {
  explicit DiskFullAfter(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit limit = before;
    // Only the soft limit is lowered. An unprivileged process may raise that again up to the hard
    // limit, but could not restore a lowered hard limit.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write fails with EFBIG instead and the code under test can report it.
    previousSignal = std::signal(SIGXFSZ, SIG_IGN);
  }
  // The limit holds for the whole process, so keep the object's scope short: other files written
  // meanwhile are cut off as well.
  ~DiskFullAfter() {
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousSignal);
  }
  rlimit before{};
  void (*previousSignal)(int) = nullptr;
};

// A shot that cannot be written says why and loses nothing: a FIFO (which would wait for a
// reader for ever) or a device is not opened, and a disk that fills keeps the last picture.
TEST(Screenshot, AShotThatCannotBeWrittenSaysWhyAndLeavesWhatWasThere) {
  BackendRuntime b;
  addRect(b.runtime.sceneLayer(), 0, 0, 768, 1024, {1, 0, 0, 1});
  TempDir out;
  ASSERT_EQ(::mkfifo((out.path / "fifo.png").c_str(), 0600), 0);
  std::filesystem::create_directory(out.path / "folder.png");
  testing_support::writeFile(out.path / "full.png", "the last picture");
  Driver driver(b.runtime);
  // Turns the outcome into a string, the error text or "written", so that success and failure are
  // compared alike. Exceptions other than DriverError pass through and fail the test.
  const auto failure = [&](const std::filesystem::path& png) -> std::string {
    try {
      driver.screenshot(png);
    } catch (const DriverError& e) {
      return e.what();
    }
    return "written";
  };
  const std::string at = "cannot write " + out.path.string();
  EXPECT_EQ(failure(out.path / "fifo.png"), at + "/fifo.png: it is not a regular file");
  EXPECT_EQ(failure("/dev/full"), "cannot write /dev/full: it is not a regular file");
  EXPECT_EQ(failure(out.path / "folder.png"), at + "/folder.png: it is a directory");
  {
    const DiskFullAfter full(100);
    // "File too large" is the system's text for EFBIG, which is how the limit shows itself; a disk
    // that is really full would give another text.
    EXPECT_EQ(failure(out.path / "full.png"), at + "/full.png: File too large");
  }
  // The old contents survive, so the target cannot have been truncated before the new picture was
  // complete.
  EXPECT_EQ(testing_support::readFile(out.path / "full.png"), "the last picture");
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(out.path)) {
    left.push_back(e.path().filename().string());
  }
  // Directory order is unspecified, hence the sort. The exact list also shows that the failed
  // shots left no partial file behind.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"fifo.png", "folder.png", "full.png"}));
  // With the limit lifted the same path can be written, so the failure left nothing that blocks a
  // later shot.
  EXPECT_EQ(failure(out.path / "full.png"), "written");
}
