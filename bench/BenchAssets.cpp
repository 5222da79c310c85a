/*
 * Paints the PNG files the benchmark pages show, using SDL surfaces, into a directory the caller
 * picks. The page picture comes from a fixed seed, so a fresh write paints the same pixels again,
 * and linkPageImages then gives that one file many names through pageName, which the scenes use to
 * ask for them. Files that already exist are kept.
 */
#include "BenchAssets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace bench {

std::filesystem::path writePageImage(const std::filesystem::path& dir) {
  const auto file = dir / "page.png";
  if (std::filesystem::exists(file)) return file;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 450, 3450, 32, SDL_PIXELFORMAT_RGB888);
  auto* pixels = static_cast<Uint32*>(s->pixels);
  Uint32 seed = 12345;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const bool ink = ((y / 18) % 3 != 0) && ((x / 7 + y / 5) % 11 < 6) && (seed >> 28) < 9;
      const Uint8 band = static_cast<Uint8>(200 + (y / 300) % 5 * 10);
      // Ink needs seed >> 28 below 9, so seed >> 26 is at most 35 here: ink greys run from 30 to
      // 65, well under the bands' 200 to 240.
      const Uint8 v = ink ? static_cast<Uint8>(30 + (seed >> 26)) : band;
      pixels[y * (s->pitch / 4) + x] = SDL_MapRGB(s->format, v, v, static_cast<Uint8>(band - 20));
    }
  }
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
  return file;
}

std::string pageName(int i) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "page%03d.png", i);
  return buf;
}

void linkPageImages(const std::filesystem::path& dir, int count) {
  const auto source = writePageImage(dir);
  for (int i = 0; i < count; ++i) {
    const auto target = dir / pageName(i);
    // Names already there are skipped, as create_hard_link throws on an existing target.
    if (!std::filesystem::exists(target)) std::filesystem::create_hard_link(source, target);
  }
}

void writeButtonImages(const std::filesystem::path& dir) {
  for (auto [name, colour] :
       {std::pair{"back.png", 0x3060c0u}, std::pair{"back-down.png", 0x204080u}}) {
    const auto file = dir / name;
    if (std::filesystem::exists(file)) continue;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 120, 60, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xff000000u | colour);
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
  }
}

}  // namespace bench
