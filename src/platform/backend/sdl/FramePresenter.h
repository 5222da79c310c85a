#pragma once

#include <SDL.h>

#include <vector>

namespace platform::sdl {

// Where a frame of frameW x frameH pixels stands in a target of targetW x targetH: scaled
// uniformly to the largest size that fits, and centred.
SDL_Rect letterboxRect(int frameW, int frameH, int targetW, int targetH);

// Puts a finished frame onto the window's surface and says which of its rectangles changed.
// Where the sizes agree the copy is 1:1, and the target still holds the frame shown before, so
// only the band of rows that differ is copied and reported. Where they differ (a window that
// the desktop resized) the frame is scaled into its letterbox on black, and the whole target
// is reported. `whole` asks for the full copy anyway (the target's pixels were lost).
// `drawn`, when known, holds every pixel drawn since the last present: rows outside it are
// not compared.
std::vector<SDL_Rect> presentFrame(SDL_Surface* frame, SDL_Surface* target, bool whole,
                                   const SDL_Rect* drawn = nullptr);

}  // namespace platform::sdl
