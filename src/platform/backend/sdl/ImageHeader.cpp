#include "platform/backend/sdl/ImageHeader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace platform::sdl {
namespace {

std::uint32_t bigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

std::optional<std::pair<int, int>> pngSize(std::istream& in) {
  // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
  std::array<unsigned char, 24> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
  static constexpr std::array<unsigned char, 8> sig{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(sig.begin(), sig.end(), h.begin())) return std::nullopt;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return std::nullopt;
  const std::uint32_t w = bigEndian32(&h[16]);
  const std::uint32_t ht = bigEndian32(&h[20]);
  if (w == 0 || ht == 0 || w > 0x7fffffff || ht > 0x7fffffff) return std::nullopt;
  return std::pair{static_cast<int>(w), static_cast<int>(ht)};
}

std::optional<std::pair<int, int>> jpegSize(std::istream& in) {
  auto byte = [&in]() -> int {
    const int c = in.get();
    return c == std::char_traits<char>::eof() ? -1 : c;
  };
  if (byte() != 0xFF || byte() != 0xD8) return std::nullopt;
  for (;;) {
    int c = byte();
    if (c < 0) return std::nullopt;
    if (c != 0xFF) return std::nullopt;
    int marker = byte();
    while (marker == 0xFF) marker = byte();  // fill bytes
    if (marker < 0) return std::nullopt;
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame header before data
    const int hi = byte();
    const int lo = byte();
    if (hi < 0 || lo < 0) return std::nullopt;
    const int length = (hi << 8) | lo;
    if (length < 2) return std::nullopt;
    const bool startOfFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      std::array<unsigned char, 5> f{};
      if (!in.read(reinterpret_cast<char*>(f.data()), f.size())) return std::nullopt;
      const int height = (f[1] << 8) | f[2];
      const int width = (f[3] << 8) | f[4];
      if (width == 0 || height == 0) return std::nullopt;
      return std::pair{width, height};
    }
    in.seekg(length - 2, std::ios::cur);
    if (!in) return std::nullopt;
  }
}

}  // namespace

std::optional<std::pair<int, int>> readImageHeaderSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const int first = in.peek();
  if (first == 0x89) return pngSize(in);
  if (first == 0xFF) return jpegSize(in);
  return std::nullopt;
}

}  // namespace platform::sdl
