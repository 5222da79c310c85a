/*
 * Tries a font or image file by really drawing with it or decoding it, returns just the messages,
 * and frees the face or the pixels before returning.
 */
#include "platform/backend/sdl/FileChecks.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/backend/sdl/FontFile.h"
#include "platform/backend/sdl/ImageDecoder.h"

namespace platform::sdl {

std::string fontFileProblem(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return "missing";
  if (TTF_Init() != 0) return std::string("cannot start the font renderer: ") + TTF_GetError();
  std::string problem;
  if (TTF_Font* face = openFontFile(file, 32, &problem)) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(face, "Points: 500 Ag", SDL_Color{0, 0, 0, 255});
    bool ink = false;
    if (s && SDL_LockSurface(s) == 0) {
      // A blended render has a transparent background, so one pixel with nonzero alpha proves that
      // a glyph left ink, and it ends both loops.
      for (int y = 0; y < s->h && !ink; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w && !ink; ++x) ink = (row[x] & s->format->Amask) != 0;
      }
      SDL_UnlockSurface(s);
    }
    if (s) SDL_FreeSurface(s);
    TTF_CloseFont(face);
    if (!ink) problem = "draws no text";
  }
  // SDL_ttf counts its starts, so this undoes the TTF_Init above and leaves a renderer started
  // elsewhere running.
  TTF_Quit();
  return problem;
}

DecodeReport decodeReport(const std::filesystem::path& file) {
  DecodedImage decoded = decodeImage(file.string(), file);
  if (decoded.surface) SDL_FreeSurface(decoded.surface);
  return {decoded.error, decoded.warning};
}

}  // namespace platform::sdl
