/*
 * Turns a font request into an open face in two cached steps: fileFor settles which file stands
 * for the font, then open finds or loads that file at the pixel size. Failures are cached like
 * successes, so the same lookup is neither repeated nor reported again. The faces belong to the
 * cache and are closed when it is destroyed.
 */
#include "platform/backend/sdl/FontCache.h"

#include <algorithm>

#include "platform/backend/sdl/FileChecks.h"
#include "platform/backend/sdl/FontFile.h"
#include "platform/backend/sdl/FontLocator.h"

namespace platform::sdl {
namespace {

constexpr const char* captionFallback = "Comic Neue";
// A phone's own face first; DejaVu Sans, which every desktop has, behind it.
constexpr const char* systemFace = "Roboto";
constexpr const char* systemFallback = "DejaVu Sans";
constexpr const char* systemBoldFace = "DejaVu Sans:bold";

}  // namespace

FontCache::FontCache(std::filesystem::path assetDir, Diagnostics diagnostics)
    : assetDir_(std::move(assetDir)), diagnostics_(std::move(diagnostics)) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) diagnostics_(std::string("cannot start the font renderer: ") + TTF_GetError());
}

FontCache::~FontCache() {
  // Faces must be closed before TTF_Quit; a null entry records an open that failed.
  for (auto& [key, face] : faces_) {
    if (face) TTF_CloseFont(face);
  }
  if (ttfReady_) TTF_Quit();
}

std::filesystem::path FontCache::installed(const std::string& pattern) {
  auto it = installed_.find(pattern);
  if (it != installed_.end()) return it->second;
  std::filesystem::path file = findInstalledFont(pattern);
  if (file.empty()) diagnostics_("no installed font matches \"" + pattern + "\"");
  return installed_.emplace(pattern, file).first->second;
}

std::filesystem::path FontCache::systemFile() {
  // An unset optional means not looked up yet; an empty path inside it means that neither system
  // face was found.
  if (!systemFile_) {
    systemFile_ = findInstalledFont(systemFace);
    if (systemFile_->empty()) {
      diagnostics_(std::string("no installed font matches \"") + systemFace + "\", using " +
                   systemFallback);
      systemFile_ = installed(systemFallback);
    }
  }
  return *systemFile_;
}

std::filesystem::path FontCache::fileFor(const Font& font) {
  switch (font.kind) {
    case Font::Kind::system:
      return systemFile();
    case Font::Kind::systemBold:
      return installed(systemBoldFace);
    case Font::Kind::file:
      break;
  }
  auto it = resolvedFiles_.find(font.file);
  if (it != resolvedFiles_.end()) return it->second;
  std::filesystem::path file = assetDir_ / font.file;
  // The check opens the font and draws with it, so it runs once per font.file; the outcome,
  // fallback included, is stored below.
  if (const std::string problem = fontFileProblem(file); !problem.empty()) {
    diagnostics_((problem == "missing" ? "missing font: " + file.string()
                                       : "unusable font: " + file.string() + " (" + problem + ")") +
                 ", using " + captionFallback);
    file = installed(captionFallback);
    if (file.empty()) file = systemFile();
  }
  return resolvedFiles_.emplace(font.file, file).first->second;
}

TTF_Font* FontCache::open(const std::filesystem::path& file, int pixelSize) {
  auto key = std::pair{file.string(), pixelSize};
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  TTF_Font* face = nullptr;
  std::string why = std::string("cannot start the font renderer");
  if (ttfReady_ && !file.empty()) face = openFontFile(file, pixelSize, &why);
  // An empty path gets no message here, because installed has already reported the failed search.
  if (!face && !file.empty()) diagnostics_("cannot open font " + file.string() + ": " + why);
  faces_.emplace(key, face);
  return face;
}

TTF_Font* FontCache::get(const Font& font, int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  // A system font is not tried again below: fileFor already gave systemFile(), and the second open
  // would just return the cached null.
  if (TTF_Font* face = open(fileFor(font), pixelSize)) return face;
  // Last resort so that text still shows.
  return font.kind == Font::Kind::system ? nullptr : open(systemFile(), pixelSize);
}

}  // namespace platform::sdl
