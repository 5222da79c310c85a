/*
 * Judges an image file by its header and last bytes, without decoding pixels. probeImage rules out
 * paths that are not regular, non-empty files, picks the format by the leading bytes and not the
 * extension, and hands the rewound stream to pngProbe or jpegProbe. Those read the dimensions, and
 * sized then applies the limits and looks for the end marker. The outcome is an ImageProbe, which
 * why and imageProblemLine put into words.
 */
#include "platform/backend/sdl/ImageHeader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform::sdl {
namespace {

using Verdict = ImageProbe::Verdict;
using Format = ImageProbe::Format;

std::uint32_t bigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

ImageProbe unusable(std::string reason, Format format = Format::unknown) {
  ImageProbe p;
  p.verdict = Verdict::unusable;
  p.format = format;
  p.reason = std::move(reason);
  return p;
}

// Within the pixel budget, and whole: the end marker of its format lies at its end (a writer
// may leave a little padding after it, hence the search of the last few kilobytes).
ImageProbe sized(std::istream& in, std::uintmax_t fileSize, Format format, int w, int h,
                 std::string_view endMarker) {
  ImageProbe p;
  p.format = format;
  p.width = w;
  p.height = h;
  // The product is taken in long long because it can pass the range of int: 65535 x 65535 is over
  // 4 billion.
  if (w > maxImageSide || h > maxImageSide ||
      static_cast<long long>(w) * static_cast<long long>(h) > maxImagePixels) {
    p.verdict = Verdict::tooLarge;
    p.reason = std::to_string(w) + " x " + std::to_string(h);
    return p;
  }
  // A file shorter than 4096 bytes is read whole, from offset 0.
  const std::uintmax_t tail = std::min<std::uintmax_t>(fileSize, 4096);
  std::string end(static_cast<std::size_t>(tail), '\0');
  in.clear();
  in.seekg(static_cast<std::streamoff>(fileSize - tail));
  if (!in.read(end.data(), static_cast<std::streamsize>(end.size())) ||
      end.find(endMarker) == std::string::npos) {
    p.verdict = Verdict::unusable;
    p.reason = "truncated";
    return p;
  }
  p.verdict = Verdict::ok;
  return p;
}

// Expects the stream at offset 0 and the signature already matched by probeImage, so the check
// starts at the chunk name.
ImageProbe pngProbe(std::istream& in, std::uintmax_t fileSize) {
  // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
  std::array<unsigned char, 24> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), h.size()))
    return unusable("truncated", Format::png);
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R')
    return unusable("damaged PNG header", Format::png);
  const std::uint32_t w = bigEndian32(&h[16]);
  const std::uint32_t ht = bigEndian32(&h[20]);
  // PNG allows sides from 1 to 2^31 - 1; the upper bound also keeps the casts to int below in
  // range.
  if (w == 0 || ht == 0 || w > 0x7fffffff || ht > 0x7fffffff)
    return unusable("damaged PNG header", Format::png);
  return sized(in, fileSize, Format::png, static_cast<int>(w), static_cast<int>(ht),
               std::string_view("IEND\xae\x42\x60\x82", 8));
}

// Walks the segments after the two start bytes until one states the frame size. A segment is 0xFF,
// a marker byte and a two-byte length that counts itself, so a length of 16 leaves 14 bytes to
// skip.
ImageProbe jpegProbe(std::istream& in, std::uintmax_t fileSize) {
  auto byte = [&in]() -> int {
    const int c = in.get();
    return c == std::char_traits<char>::eof() ? -1 : c;
  };
  const auto truncated = [] { return unusable("truncated", Format::jpeg); };
  in.seekg(2);
  for (;;) {
    if (const int c = byte(); c != 0xFF) {
      return c < 0 ? truncated() : unusable("damaged JPEG header", Format::jpeg);
    }
    int marker = byte();
    while (marker == 0xFF) marker = byte();  // fill bytes
    if (marker < 0) return truncated();
    // These markers stand alone; reading a length after one would lose the place in the stream.
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    if (marker == 0xD9 || marker == 0xDA) return unusable("damaged JPEG header", Format::jpeg);
    const int hi = byte();
    const int lo = byte();
    if (hi < 0 || lo < 0) return truncated();
    const int length = (hi << 8) | lo;
    if (length < 2) return unusable("damaged JPEG header", Format::jpeg);
    // The three codes left out lie in the same range but do not start a frame, so they carry no
    // dimensions.
    const bool startOfFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      // Precision, height, width, number of colour components.
      std::array<unsigned char, 6> f{};
      if (!in.read(reinterpret_cast<char*>(f.data()), f.size())) return truncated();
      // Height comes before width, high byte first: 0x04 0x38 gives 1024 + 56 = 1080.
      const int height = (f[1] << 8) | f[2];
      const int width = (f[3] << 8) | f[4];
      if (width == 0 || height == 0) return unusable("damaged JPEG header", Format::jpeg);
      // The decoder would hand the four inks over as if they were red, green, blue and alpha.
      if (f[5] != 1 && f[5] != 3) {
        ImageProbe p =
            unusable(f[5] == 4 ? std::string("CMYK JPEG; save it as RGB")
                               : "JPEG with " + std::to_string(f[5]) + " colour components",
                     Format::jpeg);
        p.width = width;
        p.height = height;
        return p;
      }
      return sized(in, fileSize, Format::jpeg, width, height, "\xff\xd9");
    }
    // Seeking past the end of a file need not fail; the next byte() then returns -1 and the file
    // counts as truncated.
    in.seekg(length - 2, std::ios::cur);
    if (!in) return truncated();
  }
}

}  // namespace

ImageProbe probeImage(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // Tested before ec, because status may set an error code for an absent file too.
  if (status.type() == fs::file_type::not_found) {
    ImageProbe p;
    std::error_code twiceEc;
    if (fs::exists(doubleDensityPath(file), twiceEc)) {
      p.reason = "only " + doubleDensityPath(file).filename().string() + " is there";
    }
    return p;
  }
  if (ec) return unusable("cannot be read: " + ec.message());
  if (status.type() == fs::file_type::directory) return unusable("a directory, not a file");
  // The kind is settled before opening, as opening a FIFO could wait for a writer.
  if (status.type() != fs::file_type::regular) return unusable("not a regular file");
  const std::uintmax_t fileSize = fs::file_size(file, ec);
  if (ec) return unusable("cannot be read: " + ec.message());
  if (fileSize == 0) return unusable("empty file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return unusable("cannot be opened");
  std::array<char, 24> start{};
  in.read(start.data(), start.size());
  // A file under 24 bytes leaves the stream failed, so gcount gives the real length and clear must
  // come before the seek.
  const std::string_view head(start.data(), static_cast<std::size_t>(in.gcount()));
  in.clear();
  in.seekg(0);
  // The full signature holds line-ending bytes that a text conversion alters, so it is tested
  // before the four-byte start that would survive one.
  if (head.starts_with("\x89PNG\r\n\x1a\n")) return pngProbe(in, fileSize);
  if (head.starts_with("\x89PNG")) return unusable("damaged PNG (copied as text?)", Format::png);
  if (head.starts_with("\xff\xd8")) return jpegProbe(in, fileSize);
  if (head.starts_with("version https://git-lfs"))
    return unusable("a Git LFS pointer, not the image");
  return unusable("not a PNG or JPEG");
}

std::string imageProblemLine(const std::string& name, const ImageProbe& probe) {
  switch (probe.verdict) {
    case Verdict::ok:
      break;
    case Verdict::missing:
      return "missing image: " + name + (probe.reason.empty() ? "" : " (" + probe.reason + ")");
    case Verdict::tooLarge:
      return "image too large: " + name + " (" + probe.reason + ")";
    case Verdict::unusable:
      return "unusable image: " + name + " (" + probe.reason + ")";
  }
  return {};
}

std::string ImageProbe::why() const {
  switch (verdict) {
    case Verdict::ok:
      break;
    case Verdict::missing:
      return reason.empty() ? "no such file" : "no such file; " + reason;
    case Verdict::tooLarge:
      return "too large (" + reason + ")";
    case Verdict::unusable:
      return reason;
  }
  return {};
}

std::filesystem::path doubleDensityPath(const std::filesystem::path& plain) {
  std::filesystem::path twice = plain;
  twice.replace_filename(plain.stem().string() + "@2x" + plain.extension().string());
  return twice;
}

}  // namespace platform::sdl
