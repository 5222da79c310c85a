#include "platform/backend/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/backend/sdl/BandPool.h"
#include "platform/backend/sdl/DrawList.h"
#include "platform/backend/sdl/FontCache.h"
#include "platform/backend/sdl/ImageDecoder.h"
#include "platform/backend/sdl/PixelBlocks.h"
#include "platform/backend/sdl/SdlResources.h"
#include "platform/display/Shapes.h"

namespace platform::sdl {
namespace {

// x' = a x + c y + tx, y' = b x + d y + ty
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine then(const Affine& inner) const {  // this applied after inner
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  bool axisAligned() const { return std::abs(b) < 1e-9 && std::abs(c) < 1e-9; }
};

// Pixel rectangle by its edges.
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  Box intersect(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  bool overlaps(const Box& o) const { return !intersect(o).empty(); }
  Box grown(double dx, double dy) const { return {x0 - dx, y0 - dy, x1 + dx, y1 + dy}; }
};

Affine localTransform(const DisplayObject& o) {
  const Vec2 origin = o.toParent({0, 0});
  const Vec2 ex = o.toParent({1, 0});
  const Vec2 ey = o.toParent({0, 1});
  return {ex.x - origin.x, ex.y - origin.y, ey.x - origin.x, ey.y - origin.y, origin.x, origin.y};
}

Box boundsOf(const Affine& m, double w, double h) {
  const Vec2 p[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({0, h}), m.apply({w, h})};
  Box b{p[0].x, p[0].y, p[0].x, p[0].y};
  for (const Vec2& q : p) {
    b.x0 = std::min(b.x0, q.x);
    b.y0 = std::min(b.y0, q.y);
    b.x1 = std::max(b.x1, q.x);
    b.y1 = std::max(b.y1, q.y);
  }
  return b;
}

Uint8 channel(double v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

std::size_t bytesOf(int w, int h) {
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

}  // namespace

struct SdlRenderer::Impl {
  enum class State { idle, decoding, ready, failed };
  // Opaque tiles are kept as pixels alone when they are written straight into the target; a
  // texture is made for one only if it is drawn translucent.
  struct Tile {
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
    std::uint64_t translucentUsed = 0;  // the last frame that drew it through its texture
  };
  // A decoded image: its pixels, drawn through tiles already scaled to the size on screen
  // (copies without scaling are what the software renderer does fast), or through one
  // texture of the whole image where it is turned, flipped or changes size every frame.
  struct ImageEntry {
    std::string file;
    State state = State::idle;
    SDL_Surface* source = nullptr;
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    std::uint64_t lastUsed = 0;
    // Tiles of the image at each size it stands at on screen: one file can show at several
    // sizes in one frame (a menu's button image), and each size keeps its own tiles, so that
    // making one size's tiles never takes away another's that the frame still draws.
    // (width, height, column, row) -> tile.
    std::map<std::tuple<int, int, int, int>, Tile> tiles;
    // The sizes it was drawn at lately, each with the last frame it was drawn in.
    std::map<std::pair<int, int>, std::uint64_t> drawnSizes;
    std::uint64_t drawnFrame = 0;
    std::string problem;  // why it failed to decode
  };
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };

  Impl(SDL_Renderer* r, SdlResources& res, ScreenMetrics m, Options o)
      : renderer(r), resources(res), metrics(m), options(o) {
    screen = {m.contentScale,         0, 0, m.contentScale, -m.left * m.contentScale,
              -m.top * m.contentScale};
    if (options.textureBudgetBytes == 0) {
      options.textureBudgetBytes = 4 * bytesOf(m.pixelWidth, m.pixelHeight);
    }
#if defined(__GLIBC__)
    // Pixels come and go in blocks of a megabyte or more. glibc otherwise raises its mmap
    // threshold after the first such block is freed and serves the next ones from its heaps,
    // which keep the freed pages: the process then holds tens of megabytes more than the
    // renderer does.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    if (options.decodeInBackground) {
      decoder = std::make_unique<ImageDecoder>(std::clamp(cores - 1, 1, 4));
    }
    if (options.target) {
      bands = std::make_unique<BandPool>(std::clamp(cores / 2, 1, 8));
      list.setTarget(options.target, bands.get());
    }
  }

  ~Impl() {
    for (auto& [key, e] : images) drop(e);
    for (auto& [key, e] : texts) {
      if (e.texture) SDL_DestroyTexture(e.texture);
    }
    decoder.reset();
  }

  // --- textures of images ---
  void adopt(DecodedImage& d) {
    auto it = images.find(d.key);
    if (it == images.end()) {
      if (d.surface) SDL_FreeSurface(d.surface);
      return;
    }
    ImageEntry& e = it->second;
    const std::filesystem::path file = d.key;
    if (!d.warning.empty()) {
      resources.reportFile(file,
                           "image warning: " + resources.nameOf(file) + " (" + d.warning + ")");
    }
    if (!d.surface) {
      e.state = State::failed;
      e.problem = d.error;
      resources.reportFile(file,
                           "unusable image: " + resources.nameOf(file) + " (" + d.error + ")");
      return;
    }
    if (frame > e.lastUsed + static_cast<std::uint64_t>(options.releaseAfterFrames)) {
      // Left the screen while it was decoding.
      SDL_FreeSurface(d.surface);
      e.state = State::idle;
      return;
    }
    SDL_SetSurfaceBlendMode(d.surface, SDL_BLENDMODE_NONE);
    e.source = d.surface;
    e.opaque = d.opaque;
    e.state = State::ready;
    bytes += bytesOf(e.source->w, e.source->h);
  }

  void uploadDecoded() {
    if (!decoder) return;
    for (auto& d : decoder->takeFinished()) adopt(d);
  }

  SDL_Texture* wholeTexture(ImageEntry& e) {
    if (!e.texture) {
      e.texture = SDL_CreateTextureFromSurface(renderer, e.source);
      if (e.texture) bytes += bytesOf(e.source->w, e.source->h);
    }
    return e.texture;
  }

  // A tile of the image scaled (nearest pixel) to width x height on screen.
  SDL_Surface* scaleTile(const ImageEntry& e, int width, int height, int x0, int y0, int w, int h) {
    SDL_Surface* tile =
        pixelBlocks.surface(w, h, e.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
    if (!tile) return nullptr;
    const SDL_Surface* src = e.source;
    std::vector<int> columns(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
      const long long sx = (2LL * (x0 + x) + 1) * src->w / (2LL * width);
      columns[static_cast<std::size_t>(x)] = static_cast<int>(std::min<long long>(sx, src->w - 1));
    }
    for (int y = 0; y < h; ++y) {
      const long long sy =
          std::min<long long>((2LL * (y0 + y) + 1) * src->h / (2LL * height), src->h - 1);
      const auto* in =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
      auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(tile->pixels) + y * tile->pitch);
      for (int x = 0; x < w; ++x) out[x] = in[columns[static_cast<std::size_t>(x)]];
    }
    return tile;
  }

  ImageEntry& touchImage(const std::string& path) {
    const std::filesystem::path file = resources.textureFile(path);
    const std::string key = file.string();
    auto [it, inserted] = images.try_emplace(key);
    ImageEntry& e = it->second;
    if (inserted) e.file = path;
    e.lastUsed = frame;
    if (e.state == State::idle) {
      if (decoder) {
        e.state = State::decoding;
        decoder->request(key, file);
      } else {
        e.state = State::decoding;
        DecodedImage d = decodeImage(key, file);
        adopt(d);
      }
    }
    return e;
  }

  // --- textures of text lines ---
  // A line as the face rasterises it at pixelSize or, with a width, stretched to that many
  // pixels once here, so that every frame copies it unscaled.
  TextEntry* textTexture(const Font& font, int pixelSize, Color color, const std::string& line,
                         int width = 0) {
    if (line.empty()) return nullptr;
    TTF_Font* face = resources.fonts().get(font, pixelSize);
    if (!face) return nullptr;
    std::string key = resources.fonts().fileFor(font).string();
    key += '\x1f' + std::to_string(pixelSize) + '\x1f' + std::to_string(width) + '\x1f' +
           std::to_string(channel(color.r)) + ',' + std::to_string(channel(color.g)) + ',' +
           std::to_string(channel(color.b)) + '\x1f' + line;
    auto [it, inserted] = texts.try_emplace(key);
    TextEntry& e = it->second;
    e.lastUsed = frame;
    if (inserted) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(
          face, line.c_str(), SDL_Color{channel(color.r), channel(color.g), channel(color.b), 255});
      if (s && width > 0 && s->w != width) {
        // Linear, so that no column of a stroke is doubled or dropped.
        SDL_Surface* stretched =
            SDL_CreateRGBSurfaceWithFormat(0, width, s->h, 32, s->format->format);
        if (stretched && SDL_SoftStretchLinear(s, nullptr, stretched, nullptr) == 0) {
          std::swap(s, stretched);
        }
        SDL_FreeSurface(stretched);
      }
      if (s) {
        e.texture = SDL_CreateTextureFromSurface(renderer, s);
        e.width = s->w;
        e.height = s->h;
        SDL_FreeSurface(s);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        bytes += bytesOf(e.width, e.height);
      }
    }
    return e.texture ? &e : nullptr;
  }

  // --- primitives ---
  static SDL_Rect pixelRect(const Box& b) {
    const int x0 = static_cast<int>(std::lround(b.x0));
    const int y0 = static_cast<int>(std::lround(b.y0));
    return {x0, y0, static_cast<int>(std::lround(b.x1)) - x0,
            static_cast<int>(std::lround(b.y1)) - y0};
  }

  static SDL_Color rgba(Color c, double alpha) {
    return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
  }

  void fill(const Affine& m, double w, double h, Color c, double alpha, const Box& clip) {
    const SDL_Color color = rgba(c, alpha);
    if (color.a == 0) return;
    const Box b = boundsOf(m, w, h);
    if (!b.overlaps(clip)) return;
    if (m.axisAligned()) {
      list.fill(pixelRect(b), color, pixelRect(clip));
      return;
    }
    quad(m, w, h, nullptr, color, clip, color.a < 255);
  }

  void quad(const Affine& m, double w, double h, SDL_Texture* tex, SDL_Color color, const Box& clip,
            bool blend) {
    const Vec2 p[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({w, h}), m.apply({0, h})};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::array<SDL_Vertex, 4> v;
    for (std::size_t i = 0; i < 4; ++i) {
      v[i].position = {static_cast<float>(p[i].x), static_cast<float>(p[i].y)};
      v[i].color = color;
      v[i].tex_coord = uv[i];
    }
    list.quad(tex, v, pixelRect(clip), blend);
  }

  // Draws a texture over the local rectangle (0, 0, w, h) under m.
  void blit(SDL_Texture* tex, int tw, int th, bool opaque, const Affine& m, double w, double h,
            double alpha, const Box& clip) {
    const Box b = boundsOf(m, w, h);
    const Box v = b.intersect(clip);
    if (v.empty()) return;
    const Uint8 a = channel(alpha);
    if (!m.axisAligned()) {
      quad(m, w, h, tex, SDL_Color{255, 255, 255, a}, clip, true);
      return;
    }
    if (m.a < 0 || m.d < 0) {
      const SDL_FRect dst{static_cast<float>(b.x0), static_cast<float>(b.y0),
                          static_cast<float>(b.width()), static_cast<float>(b.height())};
      const int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
      list.copyF(tex, nullptr, dst, pixelRect(clip), opaque, a,
                 static_cast<SDL_RendererFlip>(flip));
      return;
    }
    // Only the visible part of the source: the software renderer otherwise scales the whole
    // source on every call.
    const double sx = tw / b.width();
    const double sy = th / b.height();
    SDL_Rect src;
    src.x = std::clamp(static_cast<int>(std::floor((v.x0 - b.x0) * sx)), 0, tw);
    src.y = std::clamp(static_cast<int>(std::floor((v.y0 - b.y0) * sy)), 0, th);
    src.w = std::clamp(static_cast<int>(std::ceil((v.x1 - b.x0) * sx)), 0, tw) - src.x;
    src.h = std::clamp(static_cast<int>(std::ceil((v.y1 - b.y0) * sy)), 0, th) - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    const SDL_FRect dst{static_cast<float>(b.x0 + src.x / sx),
                        static_cast<float>(b.y0 + src.y / sy), static_cast<float>(src.w / sx),
                        static_cast<float>(src.h / sy)};
    list.copyF(tex, &src, dst, pixelRect(clip), opaque, a);
  }

  // --- objects ---
  // The label stands at the top left of the part of the placeholder that is on screen, so that
  // however tall it is and wherever it is scrolled to, its path and its reason show.
  void drawPlaceholder(const ImageObject& img, const std::string& problem, const Affine& m,
                       double alpha, const Box& clip) {
    const Size s = img.size();
    fill(m, s.width, s.height, Color{0.55, 0.55, 0.55, 1}, alpha, clip);
    const double inset = std::min({2.0, s.width / 4, s.height / 4});
    fill(m.then(Affine{1, 0, 0, 1, inset, inset}), s.width - 2 * inset, s.height - 2 * inset,
         Color{0.78, 0.78, 0.78, 1}, alpha, clip);
    const Box inner = boundsOf(m, s.width, s.height).intersect(clip);
    if (inner.empty()) return;
    const double scale = metrics.contentScale;
    const int px = std::max(1, static_cast<int>(std::lround(16 * scale)));
    double y = inner.y0 + 6 * scale;
    for (const std::string& line : {img.path(), problem}) {
      TextEntry* t = textTexture(Font::system(), px, Color{0.15, 0.15, 0.15, 1}, line);
      if (!t) continue;
      blit(t->texture, t->width, t->height, false, Affine{1, 0, 0, 1, inner.x0 + 6 * scale, y},
           t->width, t->height, alpha, inner);
      y += t->height;
    }
  }

  void drawDecoded(ImageEntry& e, const Affine& m, const Box& b, Size s, double alpha,
                   const Box& clip) {
    // The size is rounded apart from the position, so that an image sliding by fractions of
    // a pixel keeps one size and its tiles.
    const SDL_Rect dest{static_cast<int>(std::lround(b.x0)), static_cast<int>(std::lround(b.y0)),
                        static_cast<int>(std::lround(b.width())),
                        static_cast<int>(std::lround(b.height()))};
    if (dest.w <= 0 || dest.h <= 0) return;
    // A size that the image did not have in the last frame, while it had another, is a size
    // in motion (a tween): it is drawn from the whole texture rather than making tiles that
    // the next frame throws away. An image's first frame, and an image shown at several fixed
    // sizes, go to tiles.
    const std::pair size{dest.w, dest.h};
    bool thisSizeLately = false;
    bool otherSizeLately = false;
    for (auto it = e.drawnSizes.begin(); it != e.drawnSizes.end();) {
      if (it->second + 1 < frame) {
        it = e.drawnSizes.erase(it);
        continue;
      }
      (it->first == size ? thisSizeLately : otherSizeLately) = true;
      ++it;
    }
    const bool sizeChanging = !thisSizeLately && otherSizeLately;
    e.drawnSizes[size] = frame;
    e.drawnFrame = frame;
    if (!m.axisAligned() || m.a < 0 || m.d < 0 || sizeChanging) {
      if (SDL_Texture* t = wholeTexture(e)) {
        blit(t, e.source->w, e.source->h, e.opaque, m, s.width, s.height, alpha, clip);
      }
      return;
    }
    drawTiles(e, dest, alpha, clip);
  }

  static constexpr int tileWidth = 2048;
  static constexpr int tileHeight = 256;

  Tile* tile(ImageEntry& e, int width, int height, int col, int row, bool mustHave) {
    auto it = e.tiles.find({width, height, col, row});
    if (it != e.tiles.end()) {
      it->second.lastUsed = frame;
      return &it->second;
    }
    // Tiles are made on this thread, so their time is the frame's: what the budget leaves out
    // shows white for a frame or two, and a frame of a transition stays within half of 60 Hz.
    // The budget counts tile making alone, so that every frame makes at least one and the
    // frames asked for to finish them come to an end.
    const Uint64 budget = SDL_GetPerformanceFrequency() * (mustHave ? 3 : 1) / 1000;
    if (options.decodeInBackground && tileTicks > budget) {
      tilesDeferred = true;
      return nullptr;
    }
    const Uint64 made = SDL_GetPerformanceCounter();
    const int x0 = col * tileWidth;
    const int y0 = row * tileHeight;
    SDL_Surface* surface = scaleTile(e, width, height, x0, y0, std::min(tileWidth, width - x0),
                                     std::min(tileHeight, height - y0));
    if (!surface) return nullptr;
    Tile t;
    t.width = surface->w;
    t.height = surface->h;
    t.lastUsed = frame;
    if (e.opaque && list.hasTarget()) {
      t.surface = surface;
    } else {
      t.texture = SDL_CreateTextureFromSurface(renderer, surface);
      pixelBlocks.release(surface);
      if (!t.texture) return nullptr;
    }
    bytes += bytesOf(t.width, t.height);
    tileTicks += SDL_GetPerformanceCounter() - made;
    return &e.tiles.emplace(std::tuple{width, height, col, row}, t).first->second;
  }

  void drawTiles(ImageEntry& e, const SDL_Rect& dest, double alpha, const Box& clip) {
    const SDL_Rect c = pixelRect(clip);
    SDL_Rect visible;
    if (!SDL_IntersectRect(&dest, &c, &visible)) return;
    const auto range = [](int from, int to, int size) {
      return std::pair{std::max(0, from / size), to / size};
    };
    // The visible tiles first, then those just beyond the edges, made ahead while time is left.
    const auto [c0, c1] = range(visible.x - dest.x, visible.x + visible.w - 1 - dest.x, tileWidth);
    const auto [r0, r1] = range(visible.y - dest.y, visible.y + visible.h - 1 - dest.y, tileHeight);
    for (int row = r0; row <= r1; ++row) {
      for (int col = c0; col <= c1; ++col) {
        const SDL_Rect area{dest.x + col * tileWidth, dest.y + row * tileHeight,
                            std::min(tileWidth, dest.w - col * tileWidth),
                            std::min(tileHeight, dest.h - row * tileHeight)};
        SDL_Rect part;
        if (!SDL_IntersectRect(&area, &visible, &part)) continue;
        Tile* t = tile(e, dest.w, dest.h, col, row, true);
        if (!t) {
          ++standIns;
          list.fill(part, SDL_Color{255, 255, 255, channel(alpha)}, c);
          continue;
        }
        const SDL_Rect src{part.x - area.x, part.y - area.y, part.w, part.h};
        const Uint8 a = channel(alpha);
        if (t->surface && a < 255) {
          if (!t->texture) {
            t->texture = SDL_CreateTextureFromSurface(renderer, t->surface);
            if (t->texture) bytes += bytesOf(t->width, t->height);
          }
          t->translucentUsed = frame;
        }
        list.copy(t->texture, src, part, c, e.opaque, a, t->surface);
      }
    }
    const int lastRow = (dest.h - 1) / tileHeight;
    const int lastCol = (dest.w - 1) / tileWidth;
    for (int row : {r0 - 1, r1 + 1}) {
      if (row < 0 || row > lastRow) continue;
      for (int col = c0; col <= c1; ++col) tile(e, dest.w, dest.h, col, row, false);
    }
    for (int col : {c0 - 1, c1 + 1}) {
      if (col < 0 || col > lastCol) continue;
      for (int row = r0; row <= r1; ++row) tile(e, dest.w, dest.h, col, row, false);
    }
  }

  void freeTile(Tile& t) {
    if (t.texture) {
      SDL_DestroyTexture(t.texture);
      if (t.surface) bytes -= bytesOf(t.width, t.height);
    }
    if (t.surface) pixelBlocks.release(t.surface);
    bytes -= bytesOf(t.width, t.height);
  }

  // Also while the last frame still showed them: their addresses may come back for other
  // pixels, which the comparison with the last frame would not see. (What release() lets go
  // as stale was not in the last frame.)
  void dropTiles(ImageEntry& e) {
    if (e.tiles.empty()) return;
    for (auto& [key, t] : e.tiles) freeTile(t);
    e.tiles.clear();
    list.invalidate();
  }

  void drawImage(const ImageObject& img, const Affine& m, double alpha, const Box& clip) {
    const Size s = img.size();
    if (s.width <= 0 || s.height <= 0) return;
    const Box b = boundsOf(m, s.width, s.height);
    // Images near the screen are decoded ahead (and kept) so that they are ready when they
    // scroll or slide in.
    if (!b.overlaps(clip.grown(clip.width(), clip.height()))) return;
    if (img.missing()) {
      if (b.overlaps(clip)) drawPlaceholder(img, img.problem(), m, alpha, clip);
      return;
    }
    ImageEntry& e = touchImage(img.path());
    if (!b.overlaps(clip)) return;
    switch (e.state) {
      case State::ready:
        drawDecoded(e, m, b, s, alpha, clip);
        break;
      case State::failed:
        drawPlaceholder(img, e.problem, m, alpha, clip);
        break;
      default:
        ++standIns;
        fill(m, s.width, s.height, Color{1, 1, 1, 1}, alpha, clip);
    }
  }

  void drawText(const TextObject& text, const Affine& m, double alpha, const Box& clip) {
    const Color c = text.color();
    const double a = alpha * c.a;
    if (a <= 0 || text.lines().empty()) return;
    const double lh = text.lineHeight();
    const Box b =
        boundsOf(m, std::max(text.size().width, 1.0),
                 std::max(text.size().height, lh * static_cast<double>(text.lines().size())));
    if (!b.overlaps(clip)) return;
    const double cs = metrics.contentScale;
    const int px = std::max(1, static_cast<int>(std::lround(text.fontSize() * cs)));
    for (std::size_t i = 0; i < text.lines().size(); ++i) {
      const Affine lineM = m.then(Affine{1, 0, 0, 1, 0, lh * static_cast<double>(i)});
      if (lh > 0 && !boundsOf(lineM, std::max(text.size().width, 1.0), lh).overlaps(clip)) continue;
      // Layout measured the line at the canvas's own size; rasterised at another pixel size,
      // hinting and the rounded size make the run wider or narrower than that by several
      // units. Stretched to the measured width, it covers the same canvas units on every
      // screen; its rows stay as rasterised, which keeps the strokes crisp.
      const double width = text.lineSizes()[i].width;
      TextEntry* t = textTexture(text.font(), px, c, text.lines()[i],
                                 std::max(1, static_cast<int>(std::lround(width * cs))));
      if (!t) continue;
      drawLine(*t, lineM, width, t->height / cs, a, clip);
    }
  }

  // A line is copied unscaled between whole pixels: its left edge is rounded to the nearest,
  // a half down, where centred lines on the canvas's own screen have always stood.
  void drawLine(const TextEntry& t, const Affine& m, double w, double h, double alpha,
                const Box& clip) {
    if (!m.axisAligned() || m.a < 0 || m.d < 0) {
      blit(t.texture, t.width, t.height, false, m, w, h, alpha, clip);
      return;
    }
    const Box b = boundsOf(m, w, h);
    blit(t.texture, t.width, t.height, false,
         Affine{1, 0, 0, 1, std::ceil(b.x0 - 0.5), std::floor(b.y0)}, std::round(b.width()),
         std::round(b.height()), alpha, clip);
  }

  void drawObject(const DisplayObject& o, const Affine& parent, double parentAlpha,
                  const Box& clip) {
    if (!o.visible()) return;
    const double alpha = parentAlpha * o.alpha();
    if (alpha <= 0) return;
    const Affine m = parent.then(localTransform(o));
    if (const auto* g = dynamic_cast<const Group*>(&o)) {
      Box inner = clip;
      if (const Rect* r = g->clipRect()) {
        const Box cb = boundsOf(m.then(Affine{1, 0, 0, 1, r->x, r->y}), r->width, r->height);
        inner = clip.intersect(cb);
        if (inner.empty()) return;
      }
      for (const auto& child : g->children()) drawObject(*child, m, alpha, inner);
      return;
    }
    if (const auto* rect = dynamic_cast<const RectShape*>(&o)) {
      fill(m, rect->size().width, rect->size().height, rect->fill(), alpha, clip);
    } else if (const auto* img = dynamic_cast<const ImageObject*>(&o)) {
      drawImage(*img, m, alpha, clip);
    } else if (const auto* text = dynamic_cast<const TextObject*>(&o)) {
      drawText(*text, m, alpha, clip);
    }
  }

  void release() {
    const auto stale = [this](std::uint64_t lastUsed) {
      return frame > lastUsed + static_cast<std::uint64_t>(options.releaseAfterFrames);
    };
    for (auto it = texts.begin(); it != texts.end();) {
      if (stale(it->second.lastUsed)) {
        if (it->second.texture) {
          SDL_DestroyTexture(it->second.texture);
          bytes -= bytesOf(it->second.width, it->second.height);
        }
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
    std::vector<ImageEntry*> candidates;
    for (auto& [key, e] : images) {
      if (e.state != State::ready) continue;
      if (stale(e.lastUsed)) {
        drop(e);
        continue;
      }
      for (auto t = e.tiles.begin(); t != e.tiles.end();) {
        if (stale(t->second.lastUsed)) {
          freeTile(t->second);
          t = e.tiles.erase(t);
          continue;
        }
        // A fade's copy of an opaque tile, kept as pixels too: once the fade is over it only
        // doubles the tile's bytes.
        Tile& kept = t->second;
        if (kept.surface && kept.texture && kept.translucentUsed + 1 < frame) {
          SDL_DestroyTexture(kept.texture);
          kept.texture = nullptr;
          bytes -= bytesOf(kept.width, kept.height);
          list.invalidate();
        }
        ++t;
      }
      if (e.texture &&
          e.drawnFrame + static_cast<std::uint64_t>(options.releaseAfterFrames) < frame) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        bytes -= bytesOf(e.source->w, e.source->h);
      }
      if (e.lastUsed < frame) candidates.push_back(&e);
    }
    if (bytes <= options.textureBudgetBytes) return;
    std::sort(candidates.begin(), candidates.end(),
              [](const ImageEntry* x, const ImageEntry* y) { return x->lastUsed < y->lastUsed; });
    for (ImageEntry* e : candidates) {
      if (bytes <= options.textureBudgetBytes) break;
      drop(*e);
    }
  }

  // Back to undecoded: it is decoded again when it next comes near the screen.
  void drop(ImageEntry& e) {
    dropTiles(e);
    if (e.texture) {
      SDL_DestroyTexture(e.texture);
      bytes -= bytesOf(e.source->w, e.source->h);
      e.texture = nullptr;
      list.invalidate();
    }
    if (e.source) {
      bytes -= bytesOf(e.source->w, e.source->h);
      SDL_FreeSurface(e.source);
      e.source = nullptr;
    }
    e.state = State::idle;
  }

  void draw(Group& stage) {
    ++frame;
    tilesDeferred = false;
    standIns = 0;
    tileTicks = 0;
    // First of all: the band threads take a while to wake, and this frame's work hides it.
    list.prepare();
    uploadDecoded();
    const Box screenBox{0, 0, static_cast<double>(metrics.pixelWidth),
                        static_cast<double>(metrics.pixelHeight)};
    list.reset();
    list.fill(pixelRect(screenBox), SDL_Color{0, 0, 0, 255}, pixelRect(screenBox));
    drawObject(stage, screen, 1, screenBox);
    damage = list.flush(renderer);
    release();
  }

  SDL_Renderer* renderer;
  SdlResources& resources;
  ScreenMetrics metrics;
  Options options;
  Affine screen;
  std::unique_ptr<ImageDecoder> decoder;
  std::unordered_map<std::string, ImageEntry> images;
  std::unordered_map<std::string, TextEntry> texts;
  std::uint64_t frame = 0;
  bool tilesDeferred = false;  // some tile was left for the next frame
  int standIns = 0;
  Uint64 tileTicks = 0;  // spent making tiles in this frame
  std::size_t bytes = 0;
  DrawList list;
  std::unique_ptr<BandPool> bands;
  PixelBlocks pixelBlocks;  // the tiles' pixels
  SDL_Rect damage{0, 0, 0, 0};
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlResources& resources, ScreenMetrics metrics)
    : SdlRenderer(renderer, resources, metrics, Options{}) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlResources& resources, ScreenMetrics metrics,
                         Options options)
    : impl_(std::make_unique<Impl>(renderer, resources, metrics, options)) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::draw(Group& stage) {
  impl_->draw(stage);
}

int SdlRenderer::standIns() const {
  return impl_->standIns;
}

bool SdlRenderer::wantsRedraw() const {
  return impl_->tilesDeferred || (impl_->decoder && impl_->decoder->hasFinished());
}

void SdlRenderer::setOnImageDecoded(std::function<void()> cb) {
  if (impl_->decoder) impl_->decoder->setOnFinished(std::move(cb));
}

SDL_Rect SdlRenderer::damage() const {
  return impl_->damage;
}

void SdlRenderer::invalidate() {
  impl_->list.invalidate();
}

std::size_t SdlRenderer::textureBytes() const {
  return impl_->bytes;
}
const ScreenMetrics& SdlRenderer::metrics() const {
  return impl_->metrics;
}

}  // namespace platform::sdl
