#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/backend/sdl/FontLocator.h"
#include "support/Files.h"

// Content files spoilt the ways files from outside come spoilt.
namespace broken_files {

inline std::string readBytes(const std::filesystem::path& file) {
  return testing_support::readFile(file);
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A PNG whose image data no longer matches its checksum (the last byte of that chunk's CRC).
inline std::string withBadChecksum(std::string png) {
  png[png.rfind("IEND") - 5] ^= 0x55;
  return png;
}

// The first bytes of a width x height JPEG (its frame header alone), and its end: all that
// is read before any pixel is decoded.
inline std::string jpegHeaderBytes(int width, int height, char components) {
  const auto twoBytes = [](int v) {
    return std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xff)};
  };
  std::string b = "\xff\xd8\xff\xc0";
  b += twoBytes(8 + 3 * components) + '\x08' + twoBytes(height) + twoBytes(width) + components;
  for (char id = 1; id <= components; ++id) b += std::string{id, '\x11', '\x00'};
  return b + "\xff\xd9";
}

// The signature and header of a width x height PNG, and its end, with no image data between.
inline std::string pngHeaderBytes(std::uint32_t width, std::uint32_t height) {
  const auto fourBytes = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xff),
                       static_cast<char>((v >> 8) & 0xff), static_cast<char>(v & 0xff)};
  };
  std::string b("\x89PNG\r\n\x1a\n", 8);
  b += fourBytes(13) + "IHDR" + fourBytes(width) + fourBytes(height) +
       std::string("\x08\x06\0\0\0", 5);
  b += fourBytes(0);  // the checksum, never read before the pixels
  return b + fourBytes(0) + "IEND" + std::string("\xae\x42\x60\x82", 4);
}

// A 48 x 32 JPEG with four colour components (CMYK).
inline std::string cmykJpegBytes() {
  return jpegHeaderBytes(48, 32, 4);
}

// An installed face with its glyph outlines zeroed: its header is sound and it opens, but it
// draws nothing.
inline void writeScrambledFont(const std::filesystem::path& file) {
  std::string font = readBytes(platform::sdl::findInstalledFont("DejaVu Sans"));
  const auto u16 = [&](std::size_t at) {
    return (static_cast<std::size_t>(static_cast<unsigned char>(font.at(at))) << 8) |
           static_cast<unsigned char>(font.at(at + 1));
  };
  const auto u32 = [&](std::size_t at) { return (u16(at) << 16) | u16(at + 2); };
  for (std::size_t i = 0; i < u16(4); ++i) {
    const std::size_t record = 12 + 16 * i;
    if (font.compare(record, 4, "glyf") != 0) continue;
    std::fill_n(font.begin() + static_cast<std::ptrdiff_t>(u32(record + 8)), u32(record + 12),
                '\0');
  }
  writeBytes(file, font);
}

}  // namespace broken_files
