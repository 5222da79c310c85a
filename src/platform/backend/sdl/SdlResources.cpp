#include "platform/backend/sdl/SdlResources.h"

#include <SDL_image.h>

#include <cmath>
#include <iostream>

#include "platform/backend/sdl/FontCache.h"
#include "platform/backend/sdl/ImageHeader.h"

namespace platform::sdl {
namespace {

int pixelSizeOf(double size) {
  return std::max(1, static_cast<int>(std::lround(size)));
}

std::filesystem::path doubleDensityFile(const std::filesystem::path& plain) {
  std::filesystem::path twice = plain;
  twice.replace_filename(plain.stem().string() + "@2x" + plain.extension().string());
  return twice;
}

}  // namespace

SdlResources::SdlResources(std::filesystem::path assetDir, double contentScale,
                           Diagnostics diagnostics)
    : assetDir_(std::move(assetDir)),
      contentScale_(contentScale),
      diagnostics_(diagnostics ? std::move(diagnostics) : Diagnostics([](const std::string& line) {
        std::cerr << line << std::endl;
      })),
      fonts_(std::make_unique<FontCache>(assetDir_, diagnostics_)) {}

SdlResources::~SdlResources() = default;

Resources::ImageInfo SdlResources::image(const std::string& path) {
  auto it = images_.find(path);
  if (it != images_.end()) return it->second;
  const std::filesystem::path file = assetDir_ / path;
  ImageInfo info;
  if (auto header = readImageHeaderSize(file)) {
    info.size = {static_cast<double>(header->first), static_cast<double>(header->second)};
  } else if (SDL_Surface* surface = IMG_Load(file.string().c_str())) {
    info.size = {static_cast<double>(surface->w), static_cast<double>(surface->h)};
    SDL_FreeSurface(surface);
  } else {
    info.size = placeholderSize;
    info.missing = true;
    diagnostics_("missing image: " + path);
  }
  return images_.emplace(path, info).first->second;
}

std::filesystem::path SdlResources::textureFile(const std::string& path) {
  auto it = textureFiles_.find(path);
  if (it != textureFiles_.end()) return it->second;
  std::filesystem::path file = assetDir_ / path;
  if (contentScale_ >= 2) {
    std::error_code ec;
    std::filesystem::path twice = doubleDensityFile(file);
    if (std::filesystem::is_regular_file(twice, ec)) file = twice;
  }
  return textureFiles_.emplace(path, file).first->second;
}

Size SdlResources::measure(const Font& font, double size, const std::string& text) {
  TTF_Font* face = fonts_->get(font, pixelSizeOf(size));
  if (!face) return {size * 0.5 * static_cast<double>(text.size()), size};
  int w = 0;
  int h = TTF_FontHeight(face);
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
      if (!line.empty() && measure(font, size, candidate).width > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      pos = wordEnd;
    }
    lines.push_back(line);
    if (paragraphEnd == std::string::npos) break;
    paragraphStart = paragraphEnd + 1;
  }
  return lines;
}

double SdlResources::lineHeight(const Font& font, double size) {
  TTF_Font* face = fonts_->get(font, pixelSizeOf(size));
  return face ? static_cast<double>(TTF_FontLineSkip(face)) : size * 1.2;
}

}  // namespace platform::sdl
