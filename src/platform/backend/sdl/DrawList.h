#pragma once

#include <SDL.h>

#include <array>
#include <vector>

namespace platform::sdl {

// One frame's drawing, collected first and then sent to the renderer without what later
// opaque drawing hides: a fill or copy wholly under opaque pixels drawn after it is skipped,
// and a fill only paints the parts that stay uncovered. The software renderer spends its time
// writing pixels, so pixels nobody sees are the cheapest to leave out.
class DrawList {
 public:
  void reset();
  // Axis-aligned fill of `rect` within `clip`.
  void fill(const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip);
  // Copy of src to dst at the same size, or scaled: `dst` in whole pixels. `opaque`: the
  // texture's pixels are all opaque (alpha applies on top).
  void copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& clip,
            bool opaque, Uint8 alpha);
  // Copy to a rectangle in fractions of pixels, maybe flipped; never counted as covering.
  void copyF(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, const SDL_Rect& clip,
             bool opaque, Uint8 alpha, SDL_RendererFlip flip = SDL_FLIP_NONE);
  // A turned quad (texture may be null for a plain colour); never counted as covering.
  void quad(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& vertices, const SDL_Rect& clip,
            bool blend);

  void flush(SDL_Renderer* renderer);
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

  std::vector<Command> commands_;
  std::vector<SDL_Rect> pieces_;
};

}  // namespace platform::sdl
