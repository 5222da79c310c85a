/*
 * Checks how a finished frame gets into a window's surface and which rectangles are reported as
 * changed. At equal sizes presentFrame compares the two surfaces and copies the band of rows that
 * differ, so the window's old pixels are part of its input. At different sizes it scales the frame
 * into the rectangle from letterboxRect and blacks out the rest.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/sdl/FramePresenter.h"

using platform::sdl::letterboxRect;
using platform::sdl::presentFrame;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface filled(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
  SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, r, g, b));
  return s;
}

// Takes the rectangle by value so that a braced list can be passed and its address handed to SDL.
void fill(SDL_Surface* s, SDL_Rect r, Uint8 red, Uint8 g, Uint8 b) {
  SDL_FillRect(s, &r, SDL_MapRGB(s->format, red, g, b));
}

// The pitch is in bytes, so a quarter of it is the row length in 32-bit pixels. Only surfaces of 4
// bytes a pixel can be read this way.
Uint32 pixel(const SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
}

// SDL_Rect is a C struct without ==. Argument-dependent lookup does not see into an unnamed
// namespace, so EXPECT_EQ would not find this one; compare inside EXPECT_TRUE instead.
bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

TEST(FramePresenter, TheLetterboxIsTheLargestCentredFitOfTheFrame) {
  struct Case {
    int fw, fh, tw, th;
    SDL_Rect expected;
  };
  // The smaller of the two scales wins. For 540x960 in 900x500 that is 500 / 960, giving a width
  // of 281.25, cut to 281, and a left edge of (900 - 281) / 2 = 309.
  for (const Case c : {
           Case{540, 960, 540, 960, {0, 0, 540, 960}},     // same size
           Case{1080, 1920, 540, 960, {0, 0, 540, 960}},   // same shape, scaled down
           Case{540, 960, 900, 500, {309, 0, 281, 500}},   // resized wider: bars left and right
           Case{540, 960, 540, 1200, {0, 120, 540, 960}},  // resized taller: bars above and below
       }) {
    SCOPED_TRACE(testing::Message() << c.tw << "x" << c.th);
    EXPECT_TRUE(letterboxRect(c.fw, c.fh, c.tw, c.th) == c.expected);
  }
}

TEST(FramePresenter, OfTheSameSizeOnlyTheRowsThatChangedAreCopiedAndReported) {
  auto frame = filled(64, 48, 255, 255, 255);
  auto window = filled(64, 48, 0, 0, 0);
  auto all = presentFrame(frame.get(), window.get(), false);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_TRUE(all[0] == (SDL_Rect{0, 0, 64, 48}));
  EXPECT_EQ(pixel(window.get(), 63, 47), pixel(frame.get(), 63, 47));

  EXPECT_TRUE(presentFrame(frame.get(), window.get(), false).empty()) << "nothing changed";

  fill(frame.get(), {10, 20, 5, 3}, 255, 0, 0);
  fill(frame.get(), {40, 25, 2, 2}, 0, 0, 255);
  auto band = presentFrame(frame.get(), window.get(), false);
  ASSERT_EQ(band.size(), 1u);
  // The two fills touch rows 20 to 22 and 25 to 26. They come back as one band of full width, rows
  // 20 to 26, with the unchanged rows between them included.
  EXPECT_TRUE(band[0] == (SDL_Rect{0, 20, 64, 7}));
  EXPECT_EQ(pixel(window.get(), 11, 21), pixel(frame.get(), 11, 21));
  EXPECT_EQ(pixel(window.get(), 41, 26), pixel(frame.get(), 41, 26));

  // Told where the frame was drawn, it looks at those rows only, changed or not.
  fill(frame.get(), {0, 2, 64, 1}, 0, 255, 0);
  fill(frame.get(), {0, 30, 64, 2}, 0, 255, 0);
  const SDL_Rect drawn{0, 28, 64, 10};
  auto within = presentFrame(frame.get(), window.get(), false, &drawn);
  ASSERT_EQ(within.size(), 1u);
  // Row 2 differs as well but lies outside rows 28 to 37, so it is neither reported nor looked at.
  EXPECT_TRUE(within[0] == (SDL_Rect{0, 30, 64, 2}));

  // The window's pixels were lost: all of it again, though the frame is as it was.
  fill(window.get(), {0, 0, 64, 48}, 0, 0, 0);
  auto whole = presentFrame(frame.get(), window.get(), true);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_TRUE(whole[0] == (SDL_Rect{0, 0, 64, 48}));
  EXPECT_EQ(pixel(window.get(), 0, 0), pixel(frame.get(), 0, 0));
}

TEST(FramePresenter, OfAnotherSizeTheWholeFrameIsScaledIntoItsLetterboxOnBlack) {
  auto frame = filled(90, 160, 0, 255, 0);
  fill(frame.get(), {0, 0, 90, 16}, 255, 0, 0);  // a top bar, which must not be cropped
  auto window = filled(200, 100, 255, 255, 255);
  auto rects = presentFrame(frame.get(), window.get(), false);
  ASSERT_EQ(rects.size(), 1u);
  // The bars are painted too, so the whole window is reported and not just the letterbox. The
  // window starts white, so black bars prove that they were drawn.
  EXPECT_TRUE(rects[0] == (SDL_Rect{0, 0, 200, 100}));
  const SDL_Rect box = letterboxRect(90, 160, 200, 100);
  const Uint32 black = SDL_MapRGB(window->format, 0, 0, 0);
  EXPECT_EQ(pixel(window.get(), 2, 50), black);
  EXPECT_EQ(pixel(window.get(), 197, 50), black);
  // The scale is 100 / 160, so the 16 red rows become 10 and row 2 is well inside them.
  EXPECT_EQ(pixel(window.get(), 100, 2), SDL_MapRGB(window->format, 255, 0, 0));
  EXPECT_EQ(pixel(window.get(), 100, box.y + box.h - 2), SDL_MapRGB(window->format, 0, 255, 0));
}
