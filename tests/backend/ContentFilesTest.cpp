#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>

#include "backend/BackendFixture.h"
#include "platform/backend/headless/Driver.h"
#include "platform/backend/sdl/FontCache.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "support/BrokenFiles.h"

using backend_test::BackendRuntime;
using backend_test::Picture;
using backend_test::TempDir;
using backend_test::writeImage;
using broken_files::cmykJpegBytes;
using broken_files::readBytes;
using broken_files::writeBytes;
using broken_files::writeScrambledFont;
using platform::headless::Driver;
namespace fs = std::filesystem;

namespace {

// The bytes of a w x h PNG (or JPEG) of one colour, with a pattern so that it does not
// compress to nothing.
std::string imageBytes(const TempDir& scratch, const std::string& name, int w, int h) {
  const fs::path file = scratch.path / name;
  writeImage(file, w, h, {200, 40, 40, 255});
  return readBytes(file);
}

// A grey PNG of w x h written row by row, so that a huge one costs no memory: at one bit a pixel
// an all-black 17000 x 17000 image is some tens of kilobytes. A text chunk of `textBytes`
// letters is added where asked.
void writeBilevelPng(const fs::path& file, int w, int h, int bitDepth = 1,
                     std::size_t textBytes = 0) {
  fs::create_directories(file.parent_path());
  FILE* out = std::fopen(file.string().c_str(), "wb");
  ASSERT_NE(out, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), bitDepth,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::string text(textBytes, 'x');
  png_text chunk{};
  chunk.compression = PNG_TEXT_COMPRESSION_NONE;
  chunk.key = const_cast<char*>("Comment");
  chunk.text = text.data();
  chunk.text_length = text.size();
  if (textBytes > 0) png_set_text(png, info, &chunk, 1);
  png_write_info(png, info);
  std::vector<png_byte> row(
      static_cast<std::size_t>(w) * static_cast<std::size_t>(bitDepth) / 8 + 1, 0);
  for (int y = 0; y < h; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
}

struct Case {
  const char* name;
  double contentScale;
  std::function<void(const fs::path& assets, const TempDir& scratch)> make;
  std::vector<std::string> lines;  // every diagnostic, once each
  bool placeholder;                // a placeholder, not the file's pixels, is drawn
  bool sizeKnown;                  // the object has the size of the file's header
};

// Each a content file as it comes from outside, loaded as "page.png" (or "button.jpg") and drawn
// in two screenshots, as a headless script would.
const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"a sound file",
       1,
       [](auto& a, auto&) {
         writeImage(a / "page.png", 40, 30, {0, 0, 255, 255});
       },
       {},
       false,
       true},
      {"no file", 1, [](auto&, auto&) {}, {"missing image: page.png"}, true, false},
      {"a zero-byte file",
       1,
       [](auto& a, auto&) { writeBytes(a / "page.png", ""); },
       {"unusable image: page.png (empty file)"},
       true,
       false},
      {"a directory",
       1,
       [](auto& a, auto&) { fs::create_directories(a / "page.png"); },
       {"unusable image: page.png (a directory, not a file)"},
       true,
       false},
      {"a symlink loop",
       1,
       [](auto& a, auto&) {
         fs::create_symlink(a / "loop.png", a / "page.png");
         fs::create_symlink(a / "page.png", a / "loop.png");
       },
       {"unusable image: page.png (cannot be read: Too many levels of symbolic links)"},
       true,
       false},
      {"an HTML error page",
       1,
       [](auto& a, auto&) { writeBytes(a / "page.png", "<!DOCTYPE html><title>404</title>"); },
       {"unusable image: page.png (not a PNG or JPEG)"},
       true,
       false},
      {"a Git LFS pointer",
       1,
       [](auto& a, auto&) {
         writeBytes(a / "page.png",
                    "version https://git-lfs.github.com/\noid sha256:4d7a\nsize 12345\n");
       },
       {"unusable image: page.png (a Git LFS pointer, not the image)"},
       true,
       false},
      {"a GIF named .png",
       1,
       [](auto& a, auto&) {
         writeBytes(a / "page.png", std::string("GIF89a\x10\x00\x10\x00", 10));
       },
       {"unusable image: page.png (not a PNG or JPEG)"},
       true,
       false},
      {"a PNG sent in text mode",
       1,
       [](auto& a, auto& s) {
         std::string b = imageBytes(s, "p.png", 40, 30);
         for (std::size_t i = b.find("\r\n"); i != std::string::npos; i = b.find("\r\n", i))
           b.erase(i, 1);
         writeBytes(a / "page.png", b);
       },
       {"unusable image: page.png (damaged PNG (copied as text?))"},
       true,
       false},
      {"a truncated PNG",
       1,
       [](auto& a, auto& s) {
         const std::string b = imageBytes(s, "p.png", 40, 30);
         writeBytes(a / "page.png", b.substr(0, b.size() / 2));
       },
       {"unusable image: page.png (truncated)"},
       true,
       true},
      {"a PNG with a bad checksum",
       1,
       [](auto& a, auto& s) {
         writeBytes(a / "page.png", broken_files::withBadChecksum(imageBytes(s, "p.png", 40, 30)));
       },
       {"unusable image: page.png (libpng: IDAT: CRC error)"},
       true,
       true},
      {"a 17000-pixel side",
       1,
       [](auto& a, auto&) { writeBilevelPng(a / "page.png", 17000, 40); },
       {"image too large: page.png (17000 x 40)"},
       true,
       false},
      {"over 24 megapixels",
       1,
       [](auto& a, auto&) { writeBilevelPng(a / "page.png", 8192, 3073); },
       {"image too large: page.png (8192 x 3073)"},
       true,
       false},
      {"a huge text chunk in a sound PNG",
       1,
       [](auto& a, auto&) { writeBilevelPng(a / "page.png", 40, 30, 8, 9'000'000); },
       {"image warning: page.png (libpng: tEXt: chunk data is too large)"},
       false,
       true},
      {"a CMYK JPEG",
       1,
       [](auto& a, auto&) { writeBytes(a / "button.jpg", cmykJpegBytes()); },
       {"unusable image: button.jpg (CMYK JPEG; save it as RGB)"},
       true,
       true},
      {"a truncated JPEG",
       1,
       [](auto& a, auto& s) {
         const std::string b = imageBytes(s, "p.jpg", 40, 30);
         writeBytes(a / "button.jpg", b.substr(0, b.size() - 40));
       },
       {"unusable image: button.jpg (truncated)"},
       true,
       true},
      {"an empty @2x beside a sound plain file",
       2,
       [](auto& a, auto&) {
         writeImage(a / "page.png", 40, 30, {0, 0, 255, 255});
         writeBytes(a / "page@2x.png", "");
       },
       {"unusable image: page@2x.png (empty file); using page.png"},
       false,
       true},
      {"a truncated @2x beside a sound plain file",
       2,
       [](auto& a, auto& s) {
         writeImage(a / "page.png", 40, 30, {0, 0, 255, 255});
         const std::string b = imageBytes(s, "p.png", 80, 60);
         writeBytes(a / "page@2x.png", b.substr(0, b.size() - 20));
       },
       {"unusable image: page@2x.png (truncated); using page.png"},
       false,
       true},
      {"a @2x not twice the plain size",
       2,
       [](auto& a, auto&) {
         writeImage(a / "page.png", 40, 30, {0, 0, 255, 255});
         writeImage(a / "page@2x.png", 80, 30, {255, 0, 0, 255});
       },
       {"@2x image not twice the plain size: page@2x.png (80 x 30 for 40 x 30); using page.png"},
       false,
       true},
      {"a @2x with no plain file",
       2,
       [](auto& a, auto&) {
         writeImage(a / "page@2x.png", 80, 60, {0, 0, 255, 255});
       },
       {"missing image: page.png (only page@2x.png is there)"},
       true,
       false},
  };
  return table;
}

bool isPlaceholderGrey(SDL_Color c) {
  return c.r == c.g && c.g == c.b && c.r > 100 && c.r < 230;
}

TEST(ContentFiles, EveryFileFromOutsideIsDrawnOrStoodInForWithOneLineThatSaysWhy) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    BackendRuntime b(static_cast<int>(768 * c.contentScale),
                     static_cast<int>(1024 * c.contentScale));
    TempDir scratch;
    c.make(b.assets.path, scratch);
    const std::string path =
        fs::exists(fs::symlink_status(b.assets.path / "button.jpg")) ? "button.jpg" : "page.png";
    auto img = b.runtime.display().newImage(path);
    img->setAnchor(0, 0);
    img->setPosition(10, 10);
    b.runtime.sceneLayer().insert(img);
    EXPECT_EQ(img->sizeKnown(), c.sizeKnown);

    testing::internal::CaptureStderr();
    TempDir out;
    Driver driver(b.runtime);
    driver.screenshot(out.path / "1.png");
    driver.screenshot(out.path / "2.png");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no decoder speaks for itself";
    EXPECT_EQ(b.diagnostics, c.lines);

    const Picture shot(out.path / "2.png");
    const auto px = [&](double x, double y) {
      return shot.at(static_cast<int>(x * c.contentScale), static_cast<int>(y * c.contentScale));
    };
    // The lower right corner: the file's own pixels, or the placeholder's, never a blank.
    const SDL_Color inside = px(10 + img->size().width - 2, 10 + img->size().height - 2);
    EXPECT_EQ(isPlaceholderGrey(inside), c.placeholder)
        << int(inside.r) << "," << int(inside.g) << "," << int(inside.b);
  }
}

// A placeholder as tall as its file's header says, its top far above the screen: the label still
// shows at the top of the part that is on screen.
TEST(ContentFiles, APlaceholdersPathShowsWhereverItIsScrolledTo) {
  BackendRuntime b;
  writeBilevelPng(b.assets.path / "tall.png", 300, 6000, 8);
  const std::string whole = readBytes(b.assets.path / "tall.png");
  writeBytes(b.assets.path / "tall.png", whole.substr(0, whole.size() - 30));
  auto img = b.runtime.display().newImage("tall.png");
  img->setAnchor(0, 0);
  img->setPosition(100, -3000);
  b.runtime.sceneLayer().insert(img);
  ASSERT_TRUE(img->missing());
  TempDir out;
  Driver(b.runtime).screenshot(out.path / "shot.png");
  const Picture shot(out.path / "shot.png");
  int ink = 0;
  for (int y = 0; y < 50; ++y) {
    for (int x = 100; x < 400; ++x) ink += shot.at(x, y).r < 90 ? 1 : 0;
  }
  EXPECT_GT(ink, 30) << "the path and the reason are written at the screen's top";
  EXPECT_TRUE(isPlaceholderGrey(shot.at(390, 500)));
}

// One image of one colour at the stage's corner, and a renderer of its own that decodes on
// the spot, drawing into a 768 x 1024 target.
struct OneImageDrawer {
  OneImageDrawer(const char* file, int w, int h, bool drawsIntoTarget) {
    writeImage(b.assets.path / file, w, h, {0, 0, 255, 255});
    img = b.runtime.display().newImage(file);
    img->setAnchor(0, 0);
    b.runtime.sceneLayer().insert(img);
    platform::sdl::SdlRenderer::Options options;
    options.decodeInBackground = false;
    if (drawsIntoTarget) options.target = target;
    drawer.emplace(renderer, b.resources, b.metrics, options);
  }
  ~OneImageDrawer() {
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  OneImageDrawer(const OneImageDrawer&) = delete;
  OneImageDrawer& operator=(const OneImageDrawer&) = delete;
  void draw() { drawer->draw(b.runtime.stage()); }
  std::size_t bytes() const { return drawer->textureBytes(); }

  BackendRuntime b;
  std::shared_ptr<platform::ImageObject> img;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  std::optional<platform::sdl::SdlRenderer> drawer;
};

// A screenshot draws with a renderer of its own, so every image is in its first frame: that
// must not count as a change of size, which would make one texture of the whole image.
TEST(ContentFiles, ATallImagesFirstFrameIsDrawnFromTilesOfWhatShows) {
  OneImageDrawer t("tall.png", 400, 8000, false);
  t.draw();
  const std::size_t decoded = 400 * 8000 * 4;
  EXPECT_LT(t.bytes(), decoded + decoded / 2);
}

// A fade draws opaque tiles through textures made for it; once the image is opaque again
// those copies go, and the renderer holds what it held before the fade.
TEST(ContentFiles, AFadesTileCopiesAreLetGoOnceItEnds) {
  OneImageDrawer t("page.png", 400, 800, true);
  t.draw();
  const std::size_t opaque = t.bytes();
  t.img->setAlpha(0.5);
  t.draw();
  EXPECT_GT(t.bytes(), opaque);
  t.img->setAlpha(1);
  for (int i = 0; i < 3; ++i) t.draw();
  EXPECT_EQ(t.bytes(), opaque);
}

TEST(ContentFiles, AMissingAndAnUnusableCaptionFontEachFallBackWithTheirOwnLine) {
  struct FontCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string line;
  };
  const std::vector<FontCase> fonts = {
      {"missing", [](const fs::path&) {}, "missing font: DIR/TEMPSITC.TTF, using Comic Neue"},
      {"glyphs scrambled", writeScrambledFont,
       "unusable font: DIR/TEMPSITC.TTF (draws no text), using Comic Neue"},
      {"not a font", [](const fs::path& f) { writeBytes(f, "<html></html>"); },
       "unusable font: DIR/TEMPSITC.TTF (cannot be opened: Couldn't load font file), using "
       "Comic Neue"},
      // Opened as any other file would wait for a writer forever.
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       "unusable font: DIR/TEMPSITC.TTF (not a regular file), using Comic Neue"},
  };
  for (const FontCase& c : fonts) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::vector<std::string> lines;
    platform::sdl::SdlResources res(dir.path, 1, [&](const std::string& l) { lines.push_back(l); });
    c.make(dir.path / "TEMPSITC.TTF");
    const platform::Font caption = platform::Font::fromFile("TEMPSITC.TTF");
    EXPECT_EQ(res.fonts().fileFor(caption).filename(), "ComicNeue-Regular.otf");
    EXPECT_GT(res.measure(caption, 40, "Points: 500").width, 100) << "captions still draw";
    std::string expected = c.line;
    expected.replace(expected.find("DIR"), 3, dir.path.string());
    EXPECT_EQ(lines, std::vector<std::string>{expected});
  }
}

}  // namespace
