#pragma once

#include <filesystem>
#include <string>

namespace platform::sdl {

// Why the font file cannot be drawn with ("missing", "not a regular file", "cannot be opened:
// ...", "draws no text"); empty when it can. A font whose header is sound but whose glyphs are
// scrambled opens fine, so the test is to draw a string and look for ink.
std::string fontFileProblem(const std::filesystem::path& file);

// What decoding the image file says: why it fails, or what the decoder warned of.
struct DecodeReport {
  std::string error;
  std::string warning;
};
DecodeReport decodeReport(const std::filesystem::path& file);

}  // namespace platform::sdl
