/*
 * Draws shapes and text into 32-bit RGBA surfaces and writes them out as image files. The font
 * file names are found once by initFonts and kept in globals; each Fonts object then opens its own
 * two faces from them, so it must be created after initFonts and destroyed before quitFonts.
 * Painter borrows a Fonts for text. Solid areas are written straight into the surface, while
 * curved and slanted edges go pixel by pixel through blend with a coverage-scaled alpha.
 */
#include "Painter.h"

#include <SDL_image.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

namespace contentpack {

namespace {

std::string regularFile;
std::string boldFile;
// Faces are opened and closed under this lock: FreeType's library object is shared.
std::mutex faceMutex;

// Fontconfig returns its nearest match, which may be another family than the one asked for. The
// fallback path is used only when it yields no file at all.
std::string findFont(const char* pattern, const char* fallback) {
  std::string file;
  if (FcConfig* config = FcInitLoadConfigAndFonts()) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, pat, &result)) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
        file = reinterpret_cast<const char*>(path);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcConfigDestroy(config);
  }
  if (file.empty() && std::filesystem::exists(fallback)) file = fallback;
  return file;
}

// The size 24 is only a start value: regular() and bold() set the real one before handing out the
// face.
TTF_Font* openFace(const std::string& file) {
  if (file.empty()) return nullptr;
  std::lock_guard lock(faceMutex);
  return TTF_OpenFont(file.c_str(), 24);
}

}  // namespace

bool initFonts(std::string* error) {
  if (TTF_Init() != 0) {
    *error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  regularFile =
      findFont("DejaVu Sans:style=Book", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  boldFile =
      findFont("DejaVu Sans:style=Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  if (regularFile.empty() || boldFile.empty()) {
    *error = "no DejaVu Sans font found; images are drawn without text";
    return false;
  }
  return true;
}

void quitFonts() {
  TTF_Quit();
}

Fonts::Fonts() : regular_(openFace(regularFile)), bold_(openFace(boldFile)) {}

Fonts::~Fonts() {
  std::lock_guard lock(faceMutex);
  if (regular_) TTF_CloseFont(regular_);
  if (bold_) TTF_CloseFont(bold_);
}

// There is one face per weight, so a later call with another size also changes the pointer
// returned earlier. Use the face before asking again.
TTF_Font* Fonts::regular(int size) {
  if (regular_) TTF_SetFontSize(regular_, size);
  return regular_;
}

TTF_Font* Fonts::bold(int size) {
  if (bold_) TTF_SetFontSize(bold_, size);
  return bold_;
}

Painter::Painter(int width, int height, Fonts& fonts)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
               &SDL_FreeSurface),
      fonts_(fonts) {
  SDL_FillRect(surface_.get(), nullptr, 0);
}

void Painter::fill(Rgba c) {
  rect(0, 0, width(), height(), c);
}

// Overwrites pixels, alpha included, instead of blending: a translucent colour replaces what was
// there. SDL clips the rectangle to the surface.
void Painter::rect(int x, int y, int w, int h, Rgba c) {
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(surface_.get(), &r, SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a));
}

void Painter::frame(int x, int y, int w, int h, int t, Rgba c) {
  rect(x, y, w, t, c);
  rect(x, y + h - t, w, t, c);
  rect(x, y, t, h, c);
  rect(x + w - t, y, t, h, c);
}

// Source-over with straight, not premultiplied, alpha, hence the division by the resulting alpha.
// White at alpha 128 gives grey 128 on opaque black, but stays white with alpha 128 on an empty
// pixel.
void Painter::blend(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  // RGBA32 means bytes in the order R, G, B, A whatever the machine's endianness, so p[0] is red
  // and p[3] alpha.
  auto* p = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
  double a = c.a / 255.0;
  double below = p[3] / 255.0;
  double out = a + below * (1 - a);
  if (out <= 0) return;
  auto mix = [&](Uint8 src, Uint8 dst) {
    return static_cast<Uint8>(std::lround((src * a + dst * below * (1 - a)) / out));
  };
  p[0] = mix(c.r, p[0]);
  p[1] = mix(c.g, p[1]);
  p[2] = mix(c.b, p[2]);
  p[3] = static_cast<Uint8>(std::lround(out * 255));
}

// The three rectangles leave the corner squares untouched, so no pixel is blended over its own
// fill. This needs w and h of at least twice the radius.
void Painter::roundedRect(int x, int y, int w, int h, int radius, Rgba c) {
  rect(x + radius, y, w - 2 * radius, h, c);
  rect(x, y + radius, radius, h - 2 * radius, c);
  rect(x + w - radius, y + radius, radius, h - 2 * radius, c);
  auto corner = [&](int cx, int cy, int x0, int y0) {
    for (int yy = y0; yy < y0 + radius; ++yy) {
      for (int xx = x0; xx < x0 + radius; ++xx) {
        double d = std::hypot(xx + 0.5 - cx, yy + 0.5 - cy);
        // Coverage falls from 1 to 0 across one pixel around the edge: with radius 10, a pixel
        // centre at distance 9.5 gets 1, at 10 gets 0.5, at 10.5 gets 0.
        double cover = std::clamp(radius - d + 0.5, 0.0, 1.0);
        if (cover > 0) blend(xx, yy, Rgba{c.r, c.g, c.b, static_cast<Uint8>(c.a * cover)});
      }
    }
  };
  corner(x + radius, y + radius, x, y);
  corner(x + w - radius, y + radius, x + w - radius, y);
  corner(x + radius, y + h - radius, x, y + h - radius);
  corner(x + w - radius, y + h - radius, x + w - radius, y + h - radius);
}

void Painter::circle(int cx, int cy, int radius, Rgba c) {
  ring(cx, cy, radius, 0, c, false);
}

// An inner radius of 0 gives a full disc, which is how circle() uses it. With upperHalfOnly the
// row at cy is still drawn.
void Painter::ring(int cx, int cy, int outer, int inner, Rgba c, bool upperHalfOnly) {
  for (int y = cy - outer; y <= (upperHalfOnly ? cy : cy + outer); ++y) {
    for (int x = cx - outer; x <= cx + outer; ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      double cover = std::clamp(outer - d + 0.5, 0.0, 1.0) *
                     (inner > 0 ? std::clamp(d - inner + 0.5, 0.0, 1.0) : 1.0);
      if (cover > 0) blend(x, y, Rgba{c.r, c.g, c.b, static_cast<Uint8>(c.a * cover)});
    }
  }
}

void Painter::triangle(double x0, double y0, double x1, double y1, double x2, double y2, Rgba c) {
  int minX = static_cast<int>(std::floor(std::min({x0, x1, x2})));
  int maxX = static_cast<int>(std::ceil(std::max({x0, x1, x2})));
  int minY = static_cast<int>(std::floor(std::min({y0, y1, y2})));
  int maxY = static_cast<int>(std::ceil(std::max({y0, y1, y2})));
  auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  // Twice the signed area. Dividing the edge values by it makes them positive inside for either
  // winding order; zero means the corners lie on one line and nothing is drawn.
  double area = edge(x0, y0, x1, y1, x2, y2);
  if (area == 0) return;
  // 4 x 4 samples a pixel, for smooth edges.
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          double px = x + (sx + 0.5) / 4;
          double py = y + (sy + 0.5) / 4;
          double a = edge(x1, y1, x2, y2, px, py) / area;
          double b = edge(x2, y2, x0, y0, px, py) / area;
          double g = edge(x0, y0, x1, y1, px, py) / area;
          if (a >= 0 && b >= 0 && g >= 0) ++inside;
        }
      }
      if (inside) blend(x, y, Rgba{c.r, c.g, c.b, static_cast<Uint8>(c.a * inside / 16)});
    }
  }
}

// The size must be at least 8, or the loop never runs and the result is null. Text too wide even
// at the last size tried is returned at that size: from 13 the tries are 13, 11 and 9.
TTF_Font* Fonts::fitting(const std::string& text, int size, bool bold, int maxWidth) {
  TTF_Font* font = nullptr;
  for (; size >= 8; size -= 2) {
    font = bold ? this->bold(size) : regular(size);
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    if (maxWidth <= 0 || w <= maxWidth) break;
  }
  return font;
}

int Painter::text(const std::string& s, int cx, int cy, int size, Rgba c, bool bold, int maxWidth) {
  if (!fonts_.usable() || s.empty()) return 0;
  TTF_Font* font = fonts_.fitting(s, size, bold, maxWidth);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
  if (!rendered) return 0;
  SDL_Rect dst{cx - rendered->w / 2, cy - rendered->h / 2, rendered->w, rendered->h};
  SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(rendered, nullptr, surface_.get(), &dst);
  int height = rendered->h;
  SDL_FreeSurface(rendered);
  return height;
}

// The image goes to a ".part" file first and is renamed only when complete, so a failed encode
// leaves an existing file as it was. The format is picked from the final name, since the temporary
// one ends in ".part".
bool saveImage(SDL_Surface* surface, const std::string& file, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  if (ec) {
    *error = "cannot create the folder of " + file + ": " + ec.message();
    return false;
  }
  const std::string temp = file + ".part";
  int rc = 0;
  std::string ext = std::filesystem::path(file).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  if (ext == ".jpg" || ext == ".jpeg") {
    rc = IMG_SaveJPG(surface, temp.c_str(), 90);
  } else {
    rc = IMG_SavePNG(surface, temp.c_str());
  }
  if (rc != 0) {
    *error = "cannot write " + file + ": " + IMG_GetError();
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    *error = "cannot write " + file + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace contentpack
