/*
 * Draws the content pack's images in code. fixedAssets lists paths with their sizes, and
 * drawFixedAsset picks a drawing by path and paints it with a Painter; drawPlaceholder draws a
 * plain square that shows the path. Page images go through IndexedPage instead, which paints
 * palette indices on an 8-bit surface. Each drawing function hands its surface to the caller as a
 * SurfacePtr.
 */
#include "Drawings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace contentpack {

namespace {

constexpr Rgba white{255, 255, 255, 255};
constexpr Rgba ink{40, 40, 48, 255};
constexpr Rgba softInk{110, 110, 125, 255};
constexpr Rgba border{150, 150, 160, 255};
constexpr Rgba plain{236, 236, 240, 255};
constexpr Rgba endRule{200, 30, 40, 255};
constexpr Rgba violet{140, 70, 200, 255};
constexpr Rgba lilacEdge{150, 120, 200, 255};
constexpr Rgba lilacPressed{190, 170, 230, 255};
constexpr Rgba purple{217, 0, 255, 255};
constexpr Rgba deepPurple{120, 20, 160, 255};
constexpr Rgba gold{250, 200, 60, 255};

// The distance from the top of one label to the next on a page image: rows 12, 412, 812 and so on.
constexpr int labelEveryPx = 400;

// Laid out for a shorter side of 80 and scaled by s. At 80 x 80 the tip is at x 10, the head ends
// at 38 and the shaft runs from 36 to 68; the overlap of 2 leaves no gap between them.
void leftArrow(Painter& p, int w, int h, Rgba fill, Rgba edge) {
  double cx = w / 2.0;
  double cy = h / 2.0;
  double s = std::min(w, h) / 80.0;
  // grow pushes the outline outwards on every side, so one shape serves for both the edge and the
  // face.
  auto draw = [&](double grow, Rgba c) {
    p.triangle(cx - 30 * s - grow, cy, cx - 2 * s + grow, cy - 26 * s - grow, cx - 2 * s + grow,
               cy + 26 * s + grow, c);
    p.rect(static_cast<int>(cx - 4 * s - grow), static_cast<int>(cy - 9 * s - grow),
           static_cast<int>(32 * s + 2 * grow), static_cast<int>(18 * s + 2 * grow), c);
  };
  // The larger edge shape goes first; the face then covers all but a rim of it.
  draw(3 * s, edge);
  draw(0, fill);
}

// Not an exact mirror of leftArrow: the head and the shaft are a little taller. At 80 x 100 the
// scale is still 1, and the tip is at x 70.
void rightArrow(Painter& p, int w, int h, Rgba fill, Rgba edge) {
  double cx = w / 2.0;
  double cy = h / 2.0;
  double s = std::min(w, h) / 80.0;
  auto draw = [&](double grow, Rgba c) {
    p.triangle(cx + 30 * s + grow, cy, cx + 2 * s - grow, cy - 30 * s - grow, cx + 2 * s - grow,
               cy + 30 * s + grow, c);
    p.rect(static_cast<int>(cx - 28 * s - grow), static_cast<int>(cy - 10 * s - grow),
           static_cast<int>(32 * s + 2 * grow), static_cast<int>(20 * s + 2 * grow), c);
  };
  draw(3 * s, edge);
  draw(0, fill);
}

void button(Painter& p, Rgba face) {
  const int w = p.width();
  const int h = p.height();
  // A 600 x 150 button gets radius 37 outside and 33 inside, so the 4 pixel edge keeps its width
  // round the corners. The shorter side must be at least 16, or the inner radius turns negative.
  int r = std::min(w, h) / 4;
  p.roundedRect(0, 0, w, h, r, lilacEdge);
  p.roundedRect(4, 4, w - 8, h - 8, r - 4, face);
}

// The coordinates are fixed for a 100 x 100 picture and do not scale. The two small rectangles
// carry the ends of the ring downwards, and the body is drawn after them to cover their lower
// part.
void padlock(Painter& p) {
  p.ring(50, 44, 28, 18, Rgba{90, 90, 100, 255}, true);
  p.rect(22, 44, 10, 8, Rgba{90, 90, 100, 255});
  p.rect(68, 44, 10, 8, Rgba{90, 90, 100, 255});
  p.roundedRect(14, 46, 72, 50, 8, gold);
  p.circle(50, 66, 7, ink);
  p.rect(47, 68, 6, 16, ink);
}

void welcomePicture(Painter& p, int number, const std::string& path) {
  static const Rgba tints[] = {
      {224, 236, 255, 255}, {226, 248, 232, 255}, {255, 240, 222, 255}, {245, 228, 250, 255}};
  // number counts from 1; a fifth picture would take the first tint again.
  p.fill(tints[(number - 1) % 4]);
  p.frame(0, 0, p.width(), p.height(), 6, border);
  // Kept clear of the middle and of the lower third, where the tour's buttons lie.
  p.text("Welcome screen", p.width() / 2, 130, 56, ink, true, p.width() - 80);
  p.text(std::to_string(number), p.width() / 2, 300, 200, deepPurple, true);
  p.text(std::to_string(number) + " of 4", p.width() / 2, 420, 44, softInk, false);
  p.text(path, p.width() / 2, 600, 26, softInk, false, p.width() - 40);
}

// Page images are drawn with a palette: they are large and nearly blank, and an 8-bit PNG
// of one encodes ten times faster than a true-colour one.
class IndexedPage {
 public:
  enum : Uint8 { paper = 0, plainIndex = 1, borderIndex = 2 };
  // Text colours, each as a ramp from the paper's white.
  enum class Ink { dark = 0, soft = 1, rule = 2 };

  IndexedPage(int w, int h, Fonts& fonts)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8),
                 &SDL_FreeSurface),
        fonts_(fonts) {
    // Without a surface the object stays empty; drawPageImage checks surface() before it draws
    // anything.
    if (!surface_) return;
    std::vector<SDL_Color> colours(256, SDL_Color{255, 255, 255, 255});
    colours[plainIndex] = {plain.r, plain.g, plain.b, 255};
    colours[borderIndex] = {border.r, border.g, border.b, 255};
    const Rgba inks[] = {ink, softInk, endRule};
    for (int k = 0; k < 3; ++k) {
      for (int level = 0; level < rampLevels; ++level) {
        // Level 0 is the paper's white and level 63 the full ink: the dark ink's red channel goes
        // from 255 down to 40, passing 146 at level 32.
        double t = level / double(rampLevels - 1);
        auto mixChannel = [&](Uint8 c) {
          return static_cast<Uint8>(std::lround(255 + (c - 255) * t));
        };
        colours[rampStart(static_cast<Ink>(k)) + level] = {
            mixChannel(inks[k].r), mixChannel(inks[k].g), mixChannel(inks[k].b), 255};
      }
    }
    SDL_SetPaletteColors(surface_->format->palette, colours.data(), 0, 256);
  }

  SDL_Surface* surface() const { return surface_.get(); }
  // Gives the surface away, so nothing may be drawn afterwards.
  SurfacePtr release() { return std::move(surface_); }

  void rect(int x, int y, int w, int h, Uint8 index) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(surface_.get(), &r, index);
  }
  void inkRect(int x, int y, int w, int h, Ink k) {
    // The last step of a ramp is the pure ink colour: index 66 for dark, 194 for rule.
    rect(x, y, w, h, static_cast<Uint8>(rampStart(k) + rampLevels - 1));
  }
  void frame(int w, int h, int t) {
    rect(0, 0, w, t, borderIndex);
    rect(0, h - t, w, t, borderIndex);
    rect(0, 0, t, h, borderIndex);
    rect(w - t, 0, t, h, borderIndex);
  }
  // On the white paper only: the text's ramp is mapped onto the palette's.
  void text(const std::string& s, int cx, int cy, int size, Ink k, bool bold, int maxWidth) {
    // Without a usable font the label is left out and the image is still made.
    if (!fonts_.usable() || s.empty()) return;
    TTF_Font* font = fonts_.fitting(s, size, bold, maxWidth);
    // In the order of Ink, like the list in the constructor; the two must agree, or text is
    // matched against the wrong ramp.
    const Rgba inkColours[] = {ink, softInk, endRule};
    Rgba c = inkColours[static_cast<int>(k)];
    // The rendered text is an opaque box shaded from white to the ink, so it hides whatever lies
    // beneath. The blit matches its shades to palette colours, which is what the ramps are for.
    SDL_Surface* rendered = TTF_RenderUTF8_Shaded(font, s.c_str(), SDL_Color{c.r, c.g, c.b, 255},
                                                  SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    SDL_Rect dst{cx - rendered->w / 2, cy - rendered->h / 2, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, surface_.get(), &dst);
    SDL_FreeSurface(rendered);
  }

 private:
  static constexpr int rampLevels = 64;
  // The ramps start at 3, 67 and 131, after the three plain colours. Together they end at 194,
  // which fits the 256 entries and a Uint8.
  static int rampStart(Ink k) { return 3 + static_cast<int>(k) * rampLevels; }
  SurfacePtr surface_;
  Fonts& fonts_;
};

}  // namespace

SurfacePtr drawPageImage(const PageImagePlan& plan, Fonts& fonts) {
  IndexedPage p(plan.widthPx, plan.heightPx, fonts);
  if (!p.surface()) return SurfacePtr(nullptr, &SDL_FreeSurface);
  const int w = plan.widthPx;
  const int visible = plan.visibleToPx;
  // The whole image is first given the plain colour, then the part down to visible is made paper.
  // The frame comes last, since either fill would cover it.
  p.rect(0, 0, w, plan.heightPx, IndexedPage::plainIndex);
  if (visible > 0) p.rect(0, 0, w, visible, IndexedPage::paper);
  p.frame(w, plan.heightPx, 2);

  const std::string number =
      "image " + std::to_string(plan.number) + " of " + std::to_string(plan.count);
  // A label is drawn only where 90 rows are left for it: with 900 visible rows there are labels at
  // 12 and 412, but not at 812, which would need 902.
  for (int y = 12; y + 90 <= visible; y += labelEveryPx) {
    p.rect(10, y, w - 20, 2, IndexedPage::borderIndex);
    p.text(plan.path, w / 2, y + 22, 24, IndexedPage::Ink::dark, true, w - 24);
    p.text(number, w / 2, y + 50, 20, IndexedPage::Ink::soft, false, w - 24);
  }
  if (visible < plan.heightPx) {
    // The rule lies across the boundary, two rows on each side; when nothing is visible it starts
    // at the top row.
    p.inkRect(0, std::max(0, visible - 2), w, 4, IndexedPage::Ink::rule);
    if (visible >= 28)
      p.text("end of page", w / 2, visible - 16, 18, IndexedPage::Ink::rule, true, w);
  }
  return p.release();
}

const std::vector<FixedAsset>& fixedAssets() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<FixedAsset> assets = {
      {"bg/button.jpg", 600, 150},
      {"bg/buttonP.jpg", 600, 150},
      {"bg/back.png", 80, 80},
      {"bg/backP.png", 80, 80},
      {"bg/head.png", 400, 300},
      {"lock.png", 100, 100},
      {"orvanta.jpg", 500, 500},
      {"welcomeScreen/screen_first.png", 768, 1024},
      {"welcomeScreen/screen_second.png", 768, 1024},
      {"welcomeScreen/screen_third.png", 768, 1024},
      {"welcomeScreen/screen_fourth.png", 768, 1024},
      {"welcomeScreen/screen_first_btn.png", 480, 100},
      {"welcomeScreen/screen_first_btn_over.png", 480, 100},
      {"welcomeScreen/btn_next.png", 80, 100},
      {"welcomeScreen/btn_next_over.png", 80, 100},
      {"tips/tips.png", 450, 2000},
  };
  return assets;
}

SurfacePtr drawFixedAsset(const FixedAsset& a, Fonts& fonts) {
  Painter p(a.width, a.height, fonts);
  const std::string& path = a.path;
  if (path == "bg/button.jpg" || path == "bg/buttonP.jpg") {
    // A JPEG has no transparency: the corners take the menus' white. The menus write their
    // captions in white over it, so the face is dark.
    p.fill(white);
    button(p, path == "bg/button.jpg" ? violet : deepPurple);
  } else if (path == "bg/back.png") {
    leftArrow(p, a.width, a.height, white, deepPurple);
  } else if (path == "bg/backP.png") {
    // Only the fill differs from the normal state, so the arrow does not move when pressed.
    leftArrow(p, a.width, a.height, lilacPressed, deepPurple);
  } else if (path == "bg/head.png") {
    p.roundedRect(0, 0, a.width, a.height, 30, purple);
    // The white shape is inset by 8, leaving a purple border of that width.
    p.roundedRect(8, 8, a.width - 16, a.height - 16, 24, white);
    p.text("Orvanta", a.width / 2, 110, 64, deepPurple, true, a.width - 40);
    p.text("Question Bank", a.width / 2, 190, 48, deepPurple, true, a.width - 40);
  } else if (path == "lock.png") {
    padlock(p);
  } else if (path == "orvanta.jpg") {
    p.fill(white);
    p.circle(250, 210, 150, purple);
    // White over the larger disc leaves a purple ring 55 pixels thick.
    p.circle(250, 210, 95, white);
    p.text("Orvanta", 250, 420, 64, deepPurple, true, 460);
  } else if (path.rfind("welcomeScreen/screen_", 0) == 0 &&
             path.find("_btn") == std::string::npos) {
    // The button files share the "screen_" prefix, so the condition above excludes "_btn";
    // otherwise they would enter here, match no name and come out blank. The order of the names
    // gives each picture its number.
    static const char* names[] = {"first", "second", "third", "fourth"};
    for (int i = 0; i < 4; ++i) {
      if (path == std::string("welcomeScreen/screen_") + names[i] + ".png") {
        welcomePicture(p, i + 1, path);
      }
    }
  } else if (path == "welcomeScreen/screen_first_btn.png") {
    // The tour lays its own white label over the button.
    button(p, purple);
  } else if (path == "welcomeScreen/screen_first_btn_over.png") {
    button(p, deepPurple);
  } else if (path == "welcomeScreen/btn_next.png") {
    rightArrow(p, a.width, a.height, purple, deepPurple);
  } else if (path == "welcomeScreen/btn_next_over.png") {
    rightArrow(p, a.width, a.height, lilacPressed, deepPurple);
  } else {
    return drawPlaceholder(path, fonts);
  }
  return p.release();
}

SurfacePtr drawPlaceholder(const std::string& path, Fonts& fonts) {
  Painter p(placeholderSize, placeholderSize, fonts);
  p.fill(plain);
  p.frame(0, 0, placeholderSize, placeholderSize, 3, border);
  // The path itself is the caption, centred, with 10 pixels kept free at each side.
  p.text(path, placeholderSize / 2, placeholderSize / 2, 22, ink, true, placeholderSize - 20);
  return p.release();
}

}  // namespace contentpack
