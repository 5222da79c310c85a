#include "platform/backend/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include <iostream>

namespace platform::sdl {

SdlUrlOpener::SdlUrlOpener(Diagnostics diagnostics) : diagnostics_(std::move(diagnostics)) {
  if (!diagnostics_) diagnostics_ = [](const std::string& line) { std::cerr << line << std::endl; };
}

void SdlUrlOpener::open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    diagnostics_("cannot open " + url + ": " + SDL_GetError());
  }
}

}  // namespace platform::sdl
