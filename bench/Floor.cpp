/*
 * Times a full clear of the target and a memset of as many bytes, each first in a tight loop and
 * then once a frame, and keeps the medians. The loops share two sample vectors, emptied between
 * the clears and the memsets.
 */
#include "Floor.h"

#include <cstring>

namespace bench {

Floor floorOf(Target& t) {
  Floor f;
  std::vector<double> hot, paced;
  for (int i = 0; i < 200; ++i) {
    const auto s = Clock::now();
    SDL_SetRenderDrawColor(t.renderer, static_cast<Uint8>(i), 0, 0, 255);
    SDL_RenderClear(t.renderer);
    // Without the flush SDL could leave the clear queued, and the time would miss the filling.
    SDL_RenderFlush(t.renderer);
    hot.push_back(msSince(s));
  }
  for (int i = 0; i < 120; ++i) {
    const auto s = Clock::now();
    SDL_SetRenderDrawColor(t.renderer, static_cast<Uint8>(i), 0, 0, 255);
    SDL_RenderClear(t.renderer);
    SDL_RenderFlush(t.renderer);
    // Stored before the sleep, so the pause isn't counted.
    paced.push_back(msSince(s));
    paceFrom(s);
  }
  f.hot = statsOf(hot).median;
  f.paced = statsOf(paced).median;
  // The bare memory bandwidth, the same way: a memset of the screen's bytes.
  const std::size_t bytes = static_cast<std::size_t>(t.surface->pitch) * t.surface->h;
  std::vector<unsigned char> block(bytes);
  hot.clear();
  paced.clear();
  for (int i = 0; i < 200; ++i) {
    const auto s = Clock::now();
    std::memset(block.data(), i, bytes);
    hot.push_back(msSince(s));
  }
  for (int i = 0; i < 120; ++i) {
    const auto s = Clock::now();
    std::memset(block.data(), i, bytes);
    paced.push_back(msSince(s));
    paceFrom(s);
  }
  f.memsetHot = statsOf(hot).median;
  f.memsetPaced = statsOf(paced).median;
  return f;
}

}  // namespace bench
