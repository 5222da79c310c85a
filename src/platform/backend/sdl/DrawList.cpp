/*
 * Records drawing calls as commands and, in flush(), leaves out the pixel writes that would not
 * show. Each call goes through add(), which trims it to its clip. flush() compares the commands
 * with those of the last frame, narrows them to the box that changed and drops what later opaque
 * commands hide. What is left goes either to writeRun(), which writes into the target surface, or
 * to issue(), which uses the renderer. The commands and their pieces last for one frame, while
 * previous_ is kept for the next comparison.
 */
#include "platform/backend/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/backend/sdl/BandPool.h"

namespace platform::sdl {
namespace {

// Both limits bound the time spent on finding hidden pixels. Past them flush() draws more than it
// needs to, but the picture is the same.
constexpr std::size_t maxPieces = 64;
constexpr std::size_t maxCovers = 48;
// A thread helps with a write of this many pixels or more: below that its wake costs more
// than it saves.
constexpr long pixelsPerThread = 64000;
// A write is cut into bands of about this many rows, so that the threads share it out
// however late each wakes.
constexpr int rowsPerBand = 24;

// p minus c, appended to out as up to four rectangles.
void subtract(const SDL_Rect& p, const SDL_Rect& c, std::vector<SDL_Rect>& out) {
  SDL_Rect i;
  if (!SDL_IntersectRect(&p, &c, &i)) {
    out.push_back(p);
    return;
  }
  // The strips above and below take the full width and those at the sides only the rows between,
  // so no two pieces overlap and a translucent fill blends each pixel once. With p {0,0,10,10} and
  // c {2,3,4,5} they are {0,0,10,3}, {0,8,10,2}, {0,3,2,5} and {6,3,4,5}.
  if (i.y > p.y) out.push_back({p.x, p.y, p.w, i.y - p.y});
  if (i.y + i.h < p.y + p.h) out.push_back({p.x, i.y + i.h, p.w, p.y + p.h - i.y - i.h});
  if (i.x > p.x) out.push_back({p.x, i.y, i.x - p.x, i.h});
  if (i.x + i.w < p.x + p.w) out.push_back({i.x + i.w, i.y, p.x + p.w - i.x - i.w, i.h});
}

// What of `r` stays uncovered; false when it falls into too many pieces to be worth it.
bool uncovered(const SDL_Rect& r, const std::vector<SDL_Rect>& covers, std::vector<SDL_Rect>& out) {
  std::vector<SDL_Rect> pieces{r};
  std::vector<SDL_Rect> next;
  for (const SDL_Rect& c : covers) {
    next.clear();
    for (const SDL_Rect& p : pieces) subtract(p, c, next);
    pieces.swap(next);
    if (pieces.empty()) break;
    // `out` is left untouched here, so the caller has to fill in the whole rectangle itself.
    if (pieces.size() > maxPieces) return false;
  }
  out = std::move(pieces);
  return true;
}

// The smallest box of whole pixels around `f`: x 1.5 and w 2 reach from 1.5 to 3.5, which gives x
// 1 and w 3.
SDL_Rect outerBox(const SDL_FRect& f) {
  const int x0 = static_cast<int>(std::floor(f.x));
  const int y0 = static_cast<int>(std::floor(f.y));
  return {x0, y0, static_cast<int>(std::ceil(f.x + f.w)) - x0,
          static_cast<int>(std::ceil(f.y + f.h)) - y0};
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameFRect(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// An empty box adds nothing, wherever it lies, so damage() can start from one at the origin
// without stretching its result to there.
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Both formats are 32 bits wide with red, green and blue in the same places, so pixels pass
// between them without conversion, apart from the alpha bits.
bool directFormat(Uint32 format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

// A surface that must be locked is refused because writeBand() writes to its pixels without
// locking. A new target does not hold the last frame, so that frame is forgotten too.
void DrawList::setTarget(SDL_Surface* target, BandPool* pool) {
  const bool usable = target && !SDL_MUSTLOCK(target) && directFormat(target->format->format);
  target_ = usable ? target : nullptr;
  pool_ = usable ? pool : nullptr;
  invalidate();
}

// Commands point into pieces_ by index, so the two are emptied together. previous_ stays, as the
// next flush needs it.
void DrawList::reset() {
  commands_.clear();
  pieces_.clear();
}

// A command wholly outside its clip is not recorded, so it cannot count as a change either.
void DrawList::add(Command c) {
  SDL_Rect within;
  if (!SDL_IntersectRect(&c.bounds, &c.clip, &within)) return;
  c.bounds = within;
  commands_.push_back(c);
}

void DrawList::fill(const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip) {
  Command c{Kind::fill, rect, clip, color.a == 255};
  c.color = color;
  c.blend = color.a < 255;
  add(c);
}

void DrawList::copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst,
                    const SDL_Rect& clip, bool opaque, Uint8 alpha, const SDL_Surface* pixels) {
  Command c{Kind::copy, dst, clip, opaque && alpha == 255};
  c.texture = texture;
  c.pixels = pixels;
  c.src = src;
  c.hasSrc = true;
  c.dst = dst;
  c.alpha = alpha;
  // An opaque texture at less than full alpha still has to blend, and then hides nothing.
  c.blend = !c.covers;
  add(c);
}

void DrawList::copyF(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst,
                     const SDL_Rect& clip, bool opaque, Uint8 alpha, SDL_RendererFlip flip) {
  // The box is rounded outwards, so its edge pixels may be painted only in part and it must not
  // count as covering, even when blending is off.
  Command c{Kind::copyF, outerBox(dst), clip, false};
  c.texture = texture;
  if (src) {
    c.src = *src;
    c.hasSrc = true;
  }
  c.dstF = dst;
  c.alpha = alpha;
  c.flip = flip;
  c.blend = !(opaque && alpha == 255);
  add(c);
}

void DrawList::quad(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& vertices,
                    const SDL_Rect& clip, bool blend) {
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (const SDL_Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
  }
  // A turned quad leaves corners of its box unpainted, hence the false for `covers`.
  Command c{Kind::quad, outerBox({x0, y0, x1 - x0, y1 - y0}), clip, false};
  c.texture = texture;
  c.vertices = vertices;
  c.blend = blend;
  add(c);
}

// Two commands that leave the same pixels, given the same pixels under them.
bool DrawList::same(const Command& a, const Command& b) {
  // Textures and surfaces are compared by address, so new pixels under an old address do not count
  // as a change.
  if (a.kind != b.kind || !sameRect(a.bounds, b.bounds) || !sameRect(a.clip, b.clip) ||
      a.texture != b.texture || a.pixels != b.pixels || a.alpha != b.alpha || a.blend != b.blend) {
    return false;
  }
  switch (a.kind) {
    case Kind::fill:
      return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
             a.color.a == b.color.a;
    case Kind::copy:
      return sameRect(a.src, b.src) && sameRect(a.dst, b.dst);
    case Kind::copyF:
      return a.hasSrc == b.hasSrc && (!a.hasSrc || sameRect(a.src, b.src)) &&
             sameFRect(a.dstF, b.dstF) && a.flip == b.flip;
    case Kind::quad:
      return std::memcmp(a.vertices.data(), b.vertices.data(), sizeof a.vertices) == 0;
  }
  return false;
}

// The commands the two frames share at their start and at their end leave the same pixels;
// what lies between, in either frame, is what changed.
SDL_Rect DrawList::damage() const {
  const std::size_t n = commands_.size();
  const std::size_t m = previous_.size();
  std::size_t head = 0;
  while (head < n && head < m && same(commands_[head], previous_[head])) ++head;
  std::size_t tail = 0;
  // The tail may not reach into the head, or a command would be matched twice. With one command
  // inserted at index 2 of five, head is 2 and tail is 3, and the box is that of the new command
  // alone.
  while (tail < n - head && tail < m - head &&
         same(commands_[n - 1 - tail], previous_[m - 1 - tail])) {
    ++tail;
  }
  SDL_Rect box{0, 0, 0, 0};
  for (std::size_t k = head; k < n - tail; ++k) box = unite(box, commands_[k].bounds);
  // The old commands count as well, so that a place something has left is drawn again.
  for (std::size_t k = head; k < m - tail; ++k) box = unite(box, previous_[k].bounds);
  return box;
}

// Whether writeBand() can do the command: it neither blends nor scales, and it reads its source
// from a surface, not from a texture.
bool DrawList::direct(const Command& c) const {
  if (!target_ || c.blend) return false;
  if (c.kind == Kind::fill) return true;
  return c.kind == Kind::copy && c.pixels && c.src.w == c.dst.w && c.src.h == c.dst.h &&
         directFormat(c.pixels->format->format);
}

// The rows of `rows` that the run's commands touch, in their order.
void DrawList::writeBand(const Command* const* run, std::size_t count, const SDL_Rect& rows) const {
  auto* base = static_cast<Uint8*>(target_->pixels);
  const int pitch = target_->pitch;
  const Uint32 alphaBits = target_->format->Amask;
  for (std::size_t k = 0; k < count; ++k) {
    const Command& c = *run[k];
    SDL_Rect area;
    if (!SDL_IntersectRect(&c.clip, &rows, &area)) continue;
    if (c.kind == Kind::fill) {
      const Uint32 value = SDL_MapRGBA(target_->format, c.color.r, c.color.g, c.color.b, 255);
      // No pieces means that nothing opaque came later when the fill was checked, so the whole of
      // its bounds is painted.
      const SDL_Rect* pieces = c.pieceCount > 0 ? &pieces_[c.firstPiece] : &c.bounds;
      const std::size_t n = c.pieceCount > 0 ? c.pieceCount : 1;
      for (std::size_t p = 0; p < n; ++p) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&pieces[p], &area, &r)) continue;
        for (int y = r.y; y < r.y + r.h; ++y) {
          auto* out =
              reinterpret_cast<Uint32*>(base + static_cast<std::ptrdiff_t>(y) * pitch) + r.x;
          std::fill(out, out + r.w, value);
        }
      }
      continue;
    }
    SDL_Rect r;
    if (!SDL_IntersectRect(&c.dst, &area, &r)) continue;
    const SDL_Surface* from = c.pixels;
    // The source is shifted by as much as clip and band cut off: with src.x 10, dst.x 100 and r.x
    // 130, reading starts at 40.
    const int sx = c.src.x + (r.x - c.dst.x);
    const int sy = c.src.y + (r.y - c.dst.y);
    // An opaque source without alpha bits lands opaque in a target that has them.
    const bool setAlpha = from->format->format != target_->format->format;
    for (int y = 0; y < r.h; ++y) {
      const auto* in =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) +
                                          static_cast<std::ptrdiff_t>(sy + y) * from->pitch) +
          sx;
      auto* out =
          reinterpret_cast<Uint32*>(base + static_cast<std::ptrdiff_t>(r.y + y) * pitch) + r.x;
      if (setAlpha) {
        for (int x = 0; x < r.w; ++x) out[x] = in[x] | alphaBits;
      } else {
        std::memcpy(out, in, static_cast<std::size_t>(r.w) * 4);
      }
    }
  }
}

SDL_Rect DrawList::flush(SDL_Renderer* renderer) {
  SDL_Rect changed = damage();
  // The renderer clips scaled copies and turned quads in its own way: each is drawn whole or
  // not at all, with the box grown to hold it.
  for (bool grown = changed.w > 0; grown;) {
    grown = false;
    for (const Command& c : commands_) {
      if (c.kind != Kind::copyF && c.kind != Kind::quad) continue;
      SDL_Rect both;
      // A larger box may now cut through a command that was passed before, so the loop runs until
      // a pass changes nothing. It ends because a command that is wholly inside never grows the
      // box again.
      if (!SDL_IntersectRect(&c.bounds, &changed, &both) || sameRect(both, c.bounds)) continue;
      changed = unite(changed, c.bounds);
      grown = true;
    }
  }
  // Saved before the commands are narrowed to the changed box, since the next frame's commands
  // will come with their full clips and bounds.
  previous_ = commands_;
  lastHelpers_ = 0;
  if (changed.w <= 0 || changed.h <= 0) {
    reset();
    return changed;
  }
  for (Command& c : commands_) {
    SDL_Rect within;
    if (!SDL_IntersectRect(&c.clip, &changed, &within)) within = {0, 0, 0, 0};
    // Only clip and bounds shrink. src and dst stay whole, so a scaled copy keeps its scale and
    // the clip does the cutting.
    c.clip = within;
    SDL_Rect drawn;
    c.bounds = SDL_IntersectRect(&c.bounds, &within, &drawn) ? drawn : SDL_Rect{0, 0, 0, 0};
  }

  // Back to front: whatever is under opaque pixels drawn later is left out.
  std::vector<SDL_Rect> covers;
  std::vector<char> keep(commands_.size(), 1);
  std::vector<SDL_Rect> rest;
  for (std::size_t k = commands_.size(); k-- > 0;) {
    Command& c = commands_[k];
    if (c.bounds.w <= 0 || c.bounds.h <= 0) {
      keep[k] = 0;
      continue;
    }
    if (!covers.empty()) {
      if (!uncovered(c.bounds, covers, rest)) {
        // With too many pieces the whole command is drawn, and the later opaque ones paint over
        // it.
        rest.assign(1, c.bounds);
      }
      if (rest.empty()) {
        keep[k] = 0;
        continue;
      }
      if (c.kind == Kind::fill) {
        // An index and not a pointer, because pieces_ may move as it grows.
        c.firstPiece = pieces_.size();
        c.pieceCount = rest.size();
        pieces_.insert(pieces_.end(), rest.begin(), rest.end());
      }
    }
    if (c.covers && covers.size() < maxCovers) covers.push_back(c.bounds);
  }

  // A direct write that touches none of the renderer's held commands is moved ahead of them
  // (they touch other pixels), so that a frame needs few hand-overs between the two.
  SDL_Rect clip{0, 0, -1, -1};
  std::vector<const Command*> run;
  std::vector<const Command*> held;
  // The run goes first: its commands either came before the held ones or touch none of them. If Q
  // is held and fill B lies elsewhere, B joins the run; a fill C over Q makes B be written, then Q
  // drawn, and C starts a new run.
  const auto release = [&] {
    if (!run.empty()) writeRun(renderer, run, changed);
    run.clear();
    for (const Command* h : held) issue(renderer, *h, clip);
    held.clear();
  };
  for (std::size_t k = 0; k < commands_.size(); ++k) {
    if (!keep[k]) continue;
    const Command& c = commands_[k];
    if (!direct(c)) {
      held.push_back(&c);
      continue;
    }
    const bool under = std::any_of(held.begin(), held.end(), [&](const Command* h) {
      return SDL_HasIntersection(&h->bounds, &c.bounds) == SDL_TRUE;
    });
    if (under) release();
    run.push_back(&c);
  }
  release();
  // The renderer keeps its clip between calls, so the last command's must not stay behind.
  SDL_RenderSetClipRect(renderer, nullptr);
  reset();
  return changed;
}

// `clip` is the one set last, so commands that share a clip set it once. flush() starts it with a
// negative size, which no kept command has.
void DrawList::issue(SDL_Renderer* renderer, const Command& c, SDL_Rect& clip) const {
  if (c.clip.x != clip.x || c.clip.y != clip.y || c.clip.w != clip.w || c.clip.h != clip.h) {
    clip = c.clip;
    SDL_RenderSetClipRect(renderer, &clip);
  }
  const SDL_BlendMode mode = c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  switch (c.kind) {
    case Kind::fill:
      SDL_SetRenderDrawBlendMode(renderer, mode);
      SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      if (c.pieceCount > 0) {
        SDL_RenderFillRects(renderer, &pieces_[c.firstPiece], static_cast<int>(c.pieceCount));
      } else {
        SDL_RenderFillRect(renderer, &c.bounds);
      }
      break;
    case Kind::copy:
      SDL_SetTextureBlendMode(c.texture, mode);
      SDL_SetTextureAlphaMod(c.texture, c.alpha);
      SDL_RenderCopy(renderer, c.texture, &c.src, &c.dst);
      break;
    case Kind::copyF:
      SDL_SetTextureBlendMode(c.texture, mode);
      SDL_SetTextureAlphaMod(c.texture, c.alpha);
      if (c.flip != SDL_FLIP_NONE) {
        SDL_RenderCopyExF(renderer, c.texture, c.hasSrc ? &c.src : nullptr, &c.dstF, 0, nullptr,
                          c.flip);
      } else {
        SDL_RenderCopyF(renderer, c.texture, c.hasSrc ? &c.src : nullptr, &c.dstF);
      }
      break;
    case Kind::quad: {
      // Two triangles that share the diagonal from 0 to 2, so the vertices must go round the quad
      // in order.
      static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
      if (c.texture) {
        SDL_SetTextureBlendMode(c.texture, mode);
        // A texture keeps its alpha setting, and an earlier copy of it may have left a lower one.
        SDL_SetTextureAlphaMod(c.texture, 255);
      }
      SDL_SetRenderDrawBlendMode(renderer, mode);
      SDL_RenderGeometry(renderer, c.texture, c.vertices.data(), 4, indices, 6);
      break;
    }
  }
}

// How many threads help with a write of `rows`: each should be worth its wake.
int DrawList::helpersFor(const SDL_Rect& rows) const {
  if (!pool_ || rows.w <= 0 || rows.h <= 0) return 0;
  const long pixels = static_cast<long>(rows.w) * rows.h;
  // One share is the calling thread's own, hence the minus 1: 120000 pixels get no helper, 128000
  // get one, and 768 x 1024 asks for 11, if the pool has that many.
  return static_cast<int>(std::clamp<long>(pixels / pixelsPerThread - 1, 0, pool_->threads() - 1));
}

void DrawList::prepare() {
  // lastHelpers_ is 0 after a frame that changed nothing, so a still picture wakes no thread.
  if (pool_ && lastHelpers_ > 0) pool_->prepare(lastHelpers_);
}

// The renderer first finishes what it was given, then the bands write the run over it.
void DrawList::writeRun(SDL_Renderer* renderer, const std::vector<const Command*>& run,
                        const SDL_Rect& rows) {
  SDL_RenderFlush(renderer);
  const int helpers = helpersFor(rows);
  lastHelpers_ = std::max(lastHelpers_, helpers);
  const int bands = helpers > 0 ? std::clamp(rows.h / rowsPerBand, 1, 64) : 1;
  const auto job = [&](int band) {
    // Multiplying before dividing makes each band end where the next begins. 110 rows in 4 bands
    // are cut at 27, 55 and 82, with no row lost or written twice.
    const int y0 = rows.y + rows.h * band / bands;
    const int y1 = rows.y + rows.h * (band + 1) / bands;
    writeBand(run.data(), run.size(), SDL_Rect{rows.x, y0, rows.w, y1 - y0});
  };
  if (pool_) {
    // run() returns only when all bands are done, so the job may refer to locals, and the renderer
    // is not used while threads still write.
    pool_->run(job, bands, helpers);
  } else {
    job(0);
  }
}

}  // namespace platform::sdl
