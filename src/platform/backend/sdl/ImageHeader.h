#pragma once

#include <filesystem>
#include <string>

namespace platform::sdl {

// Past these an image is refused from its header: decoding it would take gigabytes and
// seconds, and no page needs it. A decoded image is held once, at 4 bytes a pixel: at 24
// megapixels (24 x 2^20) that is 96 MB. This bounds one image, not a page: a page of several
// images at the limit holds each near the screen decoded, and the tiles drawn from them too.
inline constexpr int maxImageSide = 16384;
inline constexpr long long maxImagePixels = 24LL * 1024 * 1024;

// What an image file is, read from its first bytes and its last few (never decoded), so that it
// is cheap enough for the main thread.
struct ImageProbe {
  enum class Verdict { ok, missing, tooLarge, unusable };
  enum class Format { unknown, png, jpeg };
  Verdict verdict = Verdict::missing;
  Format format = Format::unknown;
  int width = 0;  // from the header; 0 where it could not be read
  int height = 0;
  // Why it is not ok, in a few words ("truncated", "not a PNG or JPEG"); for a file that is
  // too large its size, for a missing one a hint or nothing.
  std::string reason;

  bool ok() const { return verdict == Verdict::ok; }
  bool hasSize() const { return width > 0 && height > 0; }
  // The reason in words that stand alone, for a placeholder or a check's line.
  std::string why() const;
};

ImageProbe probeImage(const std::filesystem::path& file);

// The one line that reports a bad image, naming it by `name`: "missing image: NAME",
// "image too large: NAME (W x H)", "unusable image: NAME (REASON)".
std::string imageProblemLine(const std::string& name, const ImageProbe& probe);

// "dir/name@2x.ext" for "dir/name.ext".
std::filesystem::path doubleDensityPath(const std::filesystem::path& plain);

}  // namespace platform::sdl
