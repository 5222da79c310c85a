#pragma once

#include <SDL.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::sdl {

// The pixels of the renderer's tiles, in blocks of its own, given back to the system on a
// thread of their own. Scrolling past a page lets go of tens of megabytes at once, and
// unmapping them takes several milliseconds, which a frame cannot spare.
class PixelBlocks {
 public:
  PixelBlocks();
  ~PixelBlocks();  // gives back what is still waiting
  PixelBlocks(const PixelBlocks&) = delete;
  PixelBlocks& operator=(const PixelBlocks&) = delete;

  // A 32-bit surface over a block of this pool's; null when there is no memory for it. It is
  // let go through release() only.
  SDL_Surface* surface(int width, int height, Uint32 format);
  // Frees the surface now and its pixels soon, on the pool's thread.
  void release(SDL_Surface* surface);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<void*> waiting_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform::sdl
