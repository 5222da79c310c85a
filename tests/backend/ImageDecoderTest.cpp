/*
 * Writes small one-colour PNG and JPEG files, decodes them with decodeImage and compares the
 * centre pixel, pixel format and opaque flag with what was written. Grey JPEGs are made here with
 * libjpeg directly; the other files come from the fixture's writeImage.
 */
#include <gtest/gtest.h>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "backend/BackendFixture.h"
#include "platform/backend/sdl/ImageDecoder.h"

using backend_test::TempDir;
using backend_test::writeImage;

namespace {

// A JPEG with one colour component, which the app's own writer never makes.
void writeGreyJpeg(const std::filesystem::path& file, int w, int h, unsigned char grey) {
  std::FILE* out = std::fopen(file.string().c_str(), "wb");
  // A failed ASSERT leaves only this helper; the test goes on and then fails at decoding.
  ASSERT_NE(out, nullptr);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error handler has to be in place before jpeg_create_compress, which may already report
  // through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  // Component count and colour space must be set before jpeg_set_defaults, which derives its
  // settings from them.
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(w), grey);
  // The library advances next_scanline itself, so the same row is written h times.
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  // Finishing writes out the buffered rest of the file, so it has to come before fclose.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(out);
}

SDL_Color centre(const SDL_Surface* s) {
  const auto* row = static_cast<const Uint8*>(s->pixels) + (s->h / 2) * s->pitch;
  const Uint32 px = reinterpret_cast<const Uint32*>(row)[s->w / 2];
  SDL_Color c;
  SDL_GetRGBA(px, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

}  // namespace

TEST(ImageDecoder, EveryKindOfFileComesOutAsARGBWithItsOwnColours) {
  struct Case {
    const char* name;  // its extension picks the format
    SDL_Color colour;
    bool grey;  // one colour component, from the grey level in colour.r
    bool opaque;
    int tolerance;  // JPEG is lossy
  };
  const Case cases[] = {
      {"opaque.png", {200, 60, 10, 255}, false, true, 0},
      {"translucent.png", {10, 60, 200, 128}, false, false, 0},
      {"colour.jpg", {200, 60, 10, 255}, false, true, 6},
      {"grey.jpg", {90, 90, 90, 255}, true, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto file = dir.path / c.name;
    if (c.grey) {
      writeGreyJpeg(file, 40, 30, c.colour.r);
    } else {
      writeImage(file, 40, 30, c.colour);
    }
    platform::sdl::DecodedImage d = platform::sdl::decodeImage(c.name, file);
    // Stops before the null surface would be used; past this point there is always one to free.
    ASSERT_NE(d.surface, nullptr) << d.error;
    EXPECT_EQ(d.surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(d.opaque, c.opaque);
    EXPECT_EQ(d.warning, "");
    const SDL_Color got = centre(d.surface);
    EXPECT_LE(std::abs(got.r - c.colour.r), c.tolerance);
    EXPECT_LE(std::abs(got.g - c.colour.g), c.tolerance);
    EXPECT_LE(std::abs(got.b - c.colour.b), c.tolerance);
    // Alpha gets no tolerance: JPEG stores none, so it must come out as exactly 255.
    EXPECT_EQ(got.a, c.colour.a);
    // The surface belongs to the caller of decodeImage.
    SDL_FreeSurface(d.surface);
  }
}
