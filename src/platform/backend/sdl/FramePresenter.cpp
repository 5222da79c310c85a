/*
 * Copies a frame to the window surface and returns the area to show. With equal size and pixel
 * format, the target's old content serves as the record of what was last shown; otherwise the
 * target is cleared to black and the frame blitted or scaled onto it. An empty result means that
 * nothing changed or nothing could be copied.
 */
#include "platform/backend/sdl/FramePresenter.h"

#include <algorithm>
#include <cstring>

namespace platform::sdl {
namespace {

Uint8* row(SDL_Surface* s, int y) {
  return static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
}

// Size and format must agree, since rows are compared and copied as raw bytes. The result is at
// most one full-width band: if rows 10 and 20 differ, rows 10 to 20 are copied and {0, 10, w, 11}
// is returned.
std::vector<SDL_Rect> copyChangedRows(SDL_Surface* frame, SDL_Surface* target, bool whole,
                                      const SDL_Rect* drawn) {
  const auto rowBytes = static_cast<std::size_t>(frame->w) * frame->format->BytesPerPixel;
  const auto same = [&](int y) {
    return std::memcmp(row(frame, y), row(target, y), rowBytes) == 0;
  };
  int first = 0;
  int last = frame->h - 1;
  if (!whole && drawn) {
    // Clamping to the frame makes a drawn rectangle that lies wholly outside it give an empty
    // band.
    first = std::max(first, drawn->y);
    last = std::min(last, drawn->y + drawn->h - 1);
  }
  if (!whole) {
    while (first <= last && same(first)) ++first;
    while (last >= first && same(last)) --last;
  }
  if (first > last) return {};
  for (int y = first; y <= last; ++y) std::memcpy(row(target, y), row(frame, y), rowBytes);
  return {SDL_Rect{0, first, frame->w, last - first + 1}};
}

}  // namespace

SDL_Rect letterboxRect(int frameW, int frameH, int targetW, int targetH) {
  if (frameW <= 0 || frameH <= 0) return SDL_Rect{0, 0, targetW, targetH};
  // A 320 x 240 frame in an 800 x 480 target gets scale min(2.5, 2) = 2, so 640 x 480 at x 80, y
  // 0.
  const double scale =
      std::min(static_cast<double>(targetW) / frameW, static_cast<double>(targetH) / frameH);
  const int w = std::clamp(static_cast<int>(frameW * scale + 0.5), 1, std::max(targetW, 1));
  const int h = std::clamp(static_cast<int>(frameH * scale + 0.5), 1, std::max(targetH, 1));
  return SDL_Rect{(targetW - w) / 2, (targetH - h) / 2, w, h};
}

std::vector<SDL_Rect> presentFrame(SDL_Surface* frame, SDL_Surface* target, bool whole,
                                   const SDL_Rect* drawn) {
  if (!frame || !target || target->w <= 0 || target->h <= 0) return {};
  const bool sameSize = frame->w == target->w && frame->h == target->h;
  const bool sameFormat = frame->format->format == target->format->format;
  if (sameSize && sameFormat) {
    if (SDL_LockSurface(target) != 0) return {};
    auto changed = copyChangedRows(frame, target, whole, drawn);
    SDL_UnlockSurface(target);
    return changed;
  }
  const SDL_Rect box = letterboxRect(frame->w, frame->h, target->w, target->h);
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  if (sameSize) {
    SDL_BlitSurface(frame, nullptr, target, nullptr);
  } else {
    SDL_Rect dst = box;
    // Smooth where it can (both 32-bit, one format); plain scaling otherwise.
    if (!sameFormat || SDL_SoftStretchLinear(frame, nullptr, target, &dst) != 0) {
      dst = box;
      SDL_BlitScaled(frame, nullptr, target, &dst);
    }
  }
  return {SDL_Rect{0, 0, target->w, target->h}};
}

}  // namespace platform::sdl
