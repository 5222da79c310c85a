#include "platform/backend/sdl/PixelBlocks.h"

#include <cstdlib>

namespace platform::sdl {

PixelBlocks::PixelBlocks() : thread_([this] { work(); }) {}

PixelBlocks::~PixelBlocks() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

SDL_Surface* PixelBlocks::surface(int width, int height, Uint32 format) {
  if (width <= 0 || height <= 0) return nullptr;
  const std::size_t pitch = static_cast<std::size_t>(width) * 4;
  void* pixels = std::malloc(pitch * static_cast<std::size_t>(height));
  if (!pixels) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32,
                                                      static_cast<int>(pitch), format);
  if (!s) std::free(pixels);
  return s;
}

void PixelBlocks::release(SDL_Surface* surface) {
  if (!surface) return;
  void* pixels = surface->pixels;
  SDL_FreeSurface(surface);  // leaves the pixels, which SDL did not allocate
  bool first = false;
  {
    std::lock_guard lock(mutex_);
    first = waiting_.empty();
    waiting_.push_back(pixels);
  }
  // A page's worth of tiles goes in one frame: one wake takes them all, as the thread takes
  // the whole list each time it looks.
  if (first) wake_.notify_one();
}

void PixelBlocks::work() {
  std::vector<void*> now;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      now.swap(waiting_);
      if (now.empty() && stopping_) return;
    }
    for (void* p : now) std::free(p);
    now.clear();
  }
}

}  // namespace platform::sdl
