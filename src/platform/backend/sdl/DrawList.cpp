#include "platform/backend/sdl/DrawList.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

constexpr std::size_t maxPieces = 64;
constexpr std::size_t maxCovers = 48;

// p minus c, appended to out as up to four rectangles.
void subtract(const SDL_Rect& p, const SDL_Rect& c, std::vector<SDL_Rect>& out) {
  SDL_Rect i;
  if (!SDL_IntersectRect(&p, &c, &i)) {
    out.push_back(p);
    return;
  }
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
    if (pieces.size() > maxPieces) return false;
  }
  out = std::move(pieces);
  return true;
}

SDL_Rect outerBox(const SDL_FRect& f) {
  const int x0 = static_cast<int>(std::floor(f.x));
  const int y0 = static_cast<int>(std::floor(f.y));
  return {x0, y0, static_cast<int>(std::ceil(f.x + f.w)) - x0,
          static_cast<int>(std::ceil(f.y + f.h)) - y0};
}

}  // namespace

void DrawList::reset() {
  commands_.clear();
  pieces_.clear();
}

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
                    const SDL_Rect& clip, bool opaque, Uint8 alpha) {
  Command c{Kind::copy, dst, clip, opaque && alpha == 255};
  c.texture = texture;
  c.src = src;
  c.hasSrc = true;
  c.dst = dst;
  c.alpha = alpha;
  c.blend = !c.covers;
  add(c);
}

void DrawList::copyF(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst,
                     const SDL_Rect& clip, bool opaque, Uint8 alpha, SDL_RendererFlip flip) {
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
  Command c{Kind::quad, outerBox({x0, y0, x1 - x0, y1 - y0}), clip, false};
  c.texture = texture;
  c.vertices = vertices;
  c.blend = blend;
  add(c);
}

void DrawList::flush(SDL_Renderer* renderer) {
  // Back to front: whatever is under opaque pixels drawn later is left out.
  std::vector<SDL_Rect> covers;
  std::vector<char> keep(commands_.size(), 1);
  std::vector<SDL_Rect> rest;
  for (std::size_t k = commands_.size(); k-- > 0;) {
    Command& c = commands_[k];
    if (!covers.empty()) {
      if (!uncovered(c.bounds, covers, rest)) {
        rest.assign(1, c.bounds);
      }
      if (rest.empty()) {
        keep[k] = 0;
        continue;
      }
      if (c.kind == Kind::fill) {
        c.firstPiece = pieces_.size();
        c.pieceCount = rest.size();
        pieces_.insert(pieces_.end(), rest.begin(), rest.end());
      }
    }
    if (c.covers && covers.size() < maxCovers) covers.push_back(c.bounds);
  }

  SDL_Rect clip{0, 0, -1, -1};
  for (std::size_t k = 0; k < commands_.size(); ++k) {
    if (!keep[k]) continue;
    const Command& c = commands_[k];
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
        static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
        if (c.texture) {
          SDL_SetTextureBlendMode(c.texture, mode);
          SDL_SetTextureAlphaMod(c.texture, 255);
        }
        SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_RenderGeometry(renderer, c.texture, c.vertices.data(), 4, indices, 6);
        break;
      }
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  reset();
}

}  // namespace platform::sdl
