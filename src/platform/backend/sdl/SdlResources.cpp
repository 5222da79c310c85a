/*
 * Answers image sizes and text extents from files under one asset directory, and picks the file
 * each texture is decoded from. Picking a texture file goes through `image()`, so the plain file
 * is probed, and reported if bad, along the way. Wrapping goes through `measure()`, so line breaks
 * and measured widths agree. Answers about files are kept for the object's lifetime, so a later
 * change on disk goes unnoticed. The maps and the set of reported files are filled without a lock,
 * so these calls must not overlap across threads.
 */
#include "platform/backend/sdl/SdlResources.h"

#include <cmath>
#include <iostream>

#include "platform/backend/sdl/FontCache.h"
#include "platform/backend/sdl/ImageHeader.h"

namespace platform::sdl {
namespace {

// Rounds to the nearest whole size, halves up, and at least 1: 12.5 gives 13, 0.3 gives 1.
int pixelSizeOf(double size) {
  return std::max(1, static_cast<int>(std::lround(size)));
}

}  // namespace

// `fonts_` is built from the members, since both parameters have been moved from by then; it must
// stay declared after `assetDir_` and `diagnostics_`.
SdlResources::SdlResources(std::filesystem::path assetDir, double contentScale,
                           Diagnostics diagnostics)
    : assetDir_(std::move(assetDir)),
      contentScale_(contentScale),
      diagnostics_(diagnostics ? std::move(diagnostics) : Diagnostics([](const std::string& line) {
        std::cerr << line << std::endl;
      })),
      fonts_(std::make_unique<FontCache>(assetDir_, diagnostics_)) {}

// Defined here because the `unique_ptr` needs the complete FontCache, which the header only
// forward-declares.
SdlResources::~SdlResources() = default;

// Failures are remembered too, so a bad file is probed once.
Resources::ImageInfo SdlResources::image(const std::string& path) {
  auto it = images_.find(path);
  if (it != images_.end()) return it->second;
  const std::filesystem::path file = assetDir_ / path;
  const ImageProbe probe = probeImage(file);
  ImageInfo info;
  // An oversized image keeps no size of its own: a placeholder that large would bury the page.
  info.sizeKnown = probe.hasSize() && probe.verdict != ImageProbe::Verdict::tooLarge;
  info.size = info.sizeKnown
                  ? Size{static_cast<double>(probe.width), static_cast<double>(probe.height)}
                  : placeholderSize;
  // Independent of `sizeKnown`: a failed probe that still has a size, and is not too large, keeps
  // that size.
  if (!probe.ok()) {
    info.missing = true;
    info.problem = probe.why();
    reportFile(file, imageProblemLine(path, probe));
  }
  return images_.emplace(path, info).first->second;
}

// Keyed by the normalized path, so "a/../b.png" and "b.png" count as one file; a second, different
// line about it is dropped.
void SdlResources::reportFile(const std::filesystem::path& file, const std::string& line) {
  if (reported_.insert(file.lexically_normal().string()).second) diagnostics_(line);
}

// Works on the path's text alone. With assets in "assets", "assets/ui/a.png" becomes "ui/a.png",
// while "other/a.png" would start with ".." and is kept whole.
std::string SdlResources::nameOf(const std::filesystem::path& file) const {
  const std::filesystem::path relative = file.lexically_relative(assetDir_);
  return relative.empty() || *relative.begin() == ".." ? file.string() : relative.string();
}

std::filesystem::path SdlResources::textureFile(const std::string& path) {
  auto it = textureFiles_.find(path);
  if (it != textureFiles_.end()) return it->second;
  std::filesystem::path file = assetDir_ / path;
  const std::filesystem::path twice = doubleDensityPath(file);
  std::error_code ec;
  // The link itself is checked, not its target, so a dangling @2x link is probed and reported
  // rather than passed over silently.
  if (contentScale_ >= 2 && std::filesystem::exists(std::filesystem::symlink_status(twice, ec))) {
    const ImageProbe probe = probeImage(twice);
    const Size plain = image(path).size;
    if (!probe.ok()) {
      // A plain 100 x 50 needs exactly 200 x 100; 199 x 100 falls back to the plain file.
      reportFile(twice, imageProblemLine(nameOf(twice), probe) + "; using " + path);
    } else if (probe.width != 2 * plain.width || probe.height != 2 * plain.height) {
      reportFile(twice, "@2x image not twice the plain size: " + nameOf(twice) + " (" +
                            std::to_string(probe.width) + " x " + std::to_string(probe.height) +
                            " for " + std::to_string(static_cast<int>(plain.width)) + " x " +
                            std::to_string(static_cast<int>(plain.height)) + "); using " + path);
    } else {
      file = twice;
    }
  }
  return textureFiles_.emplace(path, file).first->second;
}

Size SdlResources::measure(const Font& font, double size, const std::string& text) {
  TTF_Font* face = fonts_->get(font, pixelSizeOf(size));
  // Without a face the width is half the size per byte, not per character: "abc" at 10 gives 15 by
  // 10.
  if (!face) return {size * 0.5 * static_cast<double>(text.size()), size};
  int w = 0;
  int h = TTF_FontHeight(face);
  // Empty text has no width but keeps the face's height.
  if (!text.empty() && TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) w = 0;
  return {static_cast<double>(w), static_cast<double>(h)};
}

std::vector<std::string> SdlResources::wrap(const Font& font, double size, const std::string& text,
                                            double width) {
  std::vector<std::string> lines;
  std::size_t paragraphStart = 0;
  // Explicit line breaks always break; within a paragraph lines break at blanks, and the
  // blanks at a break are dropped.
  for (;;) {
    const std::size_t paragraphEnd = text.find('\n', paragraphStart);
    const std::string paragraph = text.substr(paragraphStart, paragraphEnd == std::string::npos
                                                                  ? std::string::npos
                                                                  : paragraphEnd - paragraphStart);
    std::string line;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
      std::size_t wordStart = paragraph.find_first_not_of(' ', pos);
      if (wordStart == std::string::npos) {
        line += paragraph.substr(pos);  // trailing blanks stay on the last line
        break;
      }
      std::size_t wordEnd = paragraph.find(' ', wordStart);
      if (wordEnd == std::string::npos) wordEnd = paragraph.size();
      const std::string blanks = paragraph.substr(pos, wordStart - pos);
      const std::string word = paragraph.substr(wordStart, wordEnd - wordStart);
      const std::string candidate = line + blanks + word;
      // A word alone on a line is taken however wide, never split. At 10 units a letter and width
      // 50, "aa bb cc" gives "aa bb" (exactly 50 fits) and "cc".
      if (!line.empty() && measure(font, size, candidate).width > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      // Stops at the blank after the word, so the next round picks it up as `blanks`.
      pos = wordEnd;
    }
    // Pushed even when empty: "" gives one empty line, and "a\n" gives "a" and "".
    lines.push_back(line);
    if (paragraphEnd == std::string::npos) break;
    paragraphStart = paragraphEnd + 1;
  }
  return lines;
}

// The distance from line to line, which may differ from the height `measure()` gives: without a
// face, size 10 gives 12 here and 10 there.
double SdlResources::lineHeight(const Font& font, double size) {
  TTF_Font* face = fonts_->get(font, pixelSizeOf(size));
  return face ? static_cast<double>(TTF_FontLineSkip(face)) : size * 1.2;
}

}  // namespace platform::sdl
