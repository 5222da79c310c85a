#pragma once

#include <SDL.h>

#include <array>
#include <vector>

namespace platform::sdl {

class BandPool;

// One frame's drawing, collected first and then sent to the renderer without what later
// opaque drawing hides: a fill or copy wholly under opaque pixels drawn after it is skipped,
// and a fill only paints the parts that stay uncovered. The software renderer spends its time
// writing pixels, so pixels nobody sees are the cheapest to leave out.
//
// Only what differs from the last frame flushed is drawn: the bounding box of the commands
// that changed, over what the target still holds from then. With a target surface, opaque
// fills and copies of pixels are written straight into it in bands on several threads; the
// rest goes through the renderer, in order.
class DrawList {
 public:
  // The software renderer's own surface, written into directly (null: everything through the
  // renderer). Only 32-bit RGB888 and ARGB8888 targets are taken.
  void setTarget(SDL_Surface* target, BandPool* pool);
  bool hasTarget() const { return target_ != nullptr; }
  // Forgets the last frame: the next flush draws everything (the target lost its pixels, or a
  // texture the last frame used may have been freed and its address reused).
  void invalidate() { previous_.clear(); }
  void reset();
  // Axis-aligned fill of `rect` within `clip`.
  void fill(const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip);
  // Copy of src to dst at the same size, or scaled: `dst` in whole pixels. `opaque`: the
  // texture's pixels are all opaque (alpha applies on top). `pixels`, with a target set: the
  // same pixels in a surface, copied straight when src and dst have one size, opaque and at
  // full alpha; the texture may then be null.
  void copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& clip,
            bool opaque, Uint8 alpha, const SDL_Surface* pixels = nullptr);
  // Copy to a rectangle in fractions of pixels, maybe flipped; never counted as covering.
  void copyF(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, const SDL_Rect& clip,
             bool opaque, Uint8 alpha, SDL_RendererFlip flip = SDL_FLIP_NONE);
  // A turned quad (texture may be null for a plain colour); never counted as covering.
  void quad(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& vertices, const SDL_Rect& clip,
            bool blend);

  // Wakes the band threads when the last frame wrote through them: the next is likely to.
  void prepare();
  // Draws what changed and returns the box it drew (empty when nothing changed).
  SDL_Rect flush(SDL_Renderer* renderer);
  std::size_t size() const { return commands_.size(); }

 private:
  enum class Kind { fill, copy, copyF, quad };
  struct Command {
    Kind kind;
    SDL_Rect bounds;  // the pixels it may touch, within the clip
    SDL_Rect clip;
    bool covers;  // paints every pixel of bounds opaque
    SDL_Color color{};
    SDL_Texture* texture = nullptr;
    const SDL_Surface* pixels = nullptr;
    SDL_Rect src{};
    bool hasSrc = false;
    SDL_Rect dst{};
    SDL_FRect dstF{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Uint8 alpha = 255;
    bool blend = false;
    std::array<SDL_Vertex, 4> vertices{};
    std::size_t firstPiece = 0;
    std::size_t pieceCount = 0;
  };
  void add(Command c);
  static bool same(const Command& a, const Command& b);
  SDL_Rect damage() const;
  bool direct(const Command& c) const;
  void issue(SDL_Renderer* renderer, const Command& c, SDL_Rect& clip) const;
  int helpersFor(const SDL_Rect& rows) const;
  void writeRun(SDL_Renderer* renderer, const std::vector<const Command*>& run,
                const SDL_Rect& rows);
  void writeBand(const Command* const* run, std::size_t count, const SDL_Rect& rows) const;

  std::vector<Command> commands_;
  std::vector<Command> previous_;
  std::vector<SDL_Rect> pieces_;
  SDL_Surface* target_ = nullptr;
  BandPool* pool_ = nullptr;
  int lastHelpers_ = 0;  // the most threads that helped with a write of the last frame
};

}  // namespace platform::sdl
