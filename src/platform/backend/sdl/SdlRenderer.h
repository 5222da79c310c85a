#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/Group.h"
#include "platform/display/ScreenMetrics.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform::sdl {

class SdlResources;

// Draws a stage tree to an SDL_Renderer through the letterbox transform (the strips beyond the
// canvas are drawn on). Textures of images and text lines are cached and released once they
// have not been drawn for a while; images are decoded on worker threads, and a plain white
// rectangle stands where a texture is not ready yet.
class SdlRenderer {
 public:
  struct Options {
    // false: every image is decoded before the frame is drawn (screenshots, reference images).
    bool decodeInBackground = true;
    // A texture not drawn (nor near the screen) for this many frames is released.
    int releaseAfterFrames = 90;
    // Textures beyond this many bytes are released, least recently drawn first. 0: four
    // screens' worth of pixels, about the images of the two scenes a transition shows.
    std::size_t textureBudgetBytes = 0;
    // The software renderer's own surface, when it draws into one: opaque fills and image
    // tiles are then written straight into it, on several threads.
    SDL_Surface* target = nullptr;
  };

  SdlRenderer(SDL_Renderer* renderer, SdlResources& resources, ScreenMetrics metrics);
  SdlRenderer(SDL_Renderer* renderer, SdlResources& resources, ScreenMetrics metrics,
              Options options);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Draws the tree over what the target holds from the last draw, redrawing only the box that
  // changed (damage()); the caller presents.
  void draw(Group& stage);
  // The box the last draw wrote, in pixels; empty when nothing changed.
  SDL_Rect damage() const;
  // The target lost what was drawn (a new or resized window surface): the next draw is whole.
  void invalidate();
  // How many images (or tiles of them) the last draw showed as white stand-ins.
  int standIns() const;
  // True when images decoded since the last frame are waiting to be shown.
  bool wantsRedraw() const;
  // Runs on a decoding thread whenever an image finishes decoding.
  void setOnImageDecoded(std::function<void()> cb);

  std::size_t textureBytes() const;
  const ScreenMetrics& metrics() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
