#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/display/Font.h"

namespace platform::sdl {

// Opens faces for the fonts the app names and keeps them per (file, pixel size).
// Font::Kind::file is a file among the assets; where it is missing or unreadable the caption
// face (Comic Neue) stands in, with one diagnostic per file. The system face is Roboto, or
// DejaVu Sans where Roboto is not installed; the bold one is DejaVu Sans Bold. Installed faces
// are found through fontconfig.
class FontCache {
 public:
  using Diagnostics = std::function<void(const std::string&)>;
  FontCache(std::filesystem::path assetDir, Diagnostics diagnostics);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // nullptr only when not even a fallback face can be opened.
  TTF_Font* get(const Font& font, int pixelSize);
  // The file the font is drawn from after any fallback (empty when there is none).
  std::filesystem::path fileFor(const Font& font);

 private:
  std::filesystem::path installed(const std::string& pattern);
  std::filesystem::path systemFile();
  TTF_Font* open(const std::filesystem::path& file, int pixelSize);

  std::filesystem::path assetDir_;
  Diagnostics diagnostics_;
  std::map<std::string, std::filesystem::path> installed_;
  std::map<std::string, std::filesystem::path> resolvedFiles_;
  std::optional<std::filesystem::path> systemFile_;
  std::map<std::pair<std::string, int>, TTF_Font*> faces_;
  bool ttfReady_ = false;
};

}  // namespace platform::sdl
