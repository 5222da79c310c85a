#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

namespace contentpack {

struct Rgba {
  Uint8 r = 0, g = 0, b = 0, a = 255;
};

// The fonts one drawing thread uses (a font face must not be shared between threads).
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  TTF_Font* regular(int size);
  TTF_Font* bold(int size);
  // The face at `size`, or smaller in steps of 2 (down to 8) until `text` fits maxWidth
  // (0: no limit).
  TTF_Font* fitting(const std::string& text, int size, bool bold, int maxWidth);
  bool usable() const { return regular_ && bold_; }

 private:
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;
};

// Starts SDL_ttf and finds the faces (through fontconfig); false with a message when there
// are none, in which case images are drawn without text.
bool initFonts(std::string* error);
void quitFonts();

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Simple drawing on a 32-bit surface with alpha.
class Painter {
 public:
  Painter(int width, int height, Fonts& fonts);
  SDL_Surface* surface() const { return surface_.get(); }
  SurfacePtr release() { return std::move(surface_); }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

  void fill(Rgba c);
  void rect(int x, int y, int w, int h, Rgba c);
  void frame(int x, int y, int w, int h, int thickness, Rgba c);
  void roundedRect(int x, int y, int w, int h, int radius, Rgba c);
  void circle(int cx, int cy, int radius, Rgba c);
  void ring(int cx, int cy, int outer, int inner, Rgba c, bool upperHalfOnly);
  void triangle(double x0, double y0, double x1, double y1, double x2, double y2, Rgba c);
  // Text centred on (cx, cy), shrunk until it fits maxWidth. Returns its height.
  int text(const std::string& s, int cx, int cy, int size, Rgba c, bool bold, int maxWidth = 0);

 private:
  void blend(int x, int y, Rgba c);
  SurfacePtr surface_;
  Fonts& fonts_;
};

// PNG or JPEG by the file's extension; creates the folders. False with a message on failure.
bool saveImage(SDL_Surface* surface, const std::string& file, std::string* error);

}  // namespace contentpack
