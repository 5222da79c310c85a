#pragma once

#include <string>

namespace platform {

// A font as the app names it: a font file among the assets, or one of the system's own faces.
// Where a file is missing the platform falls back to an installed face (see Resources).
struct Font {
  enum class Kind { file, system, systemBold };
  Kind kind = Kind::system;
  std::string file;  // relative asset path, for Kind::file

  static Font fromFile(std::string path) { return Font{Kind::file, std::move(path)}; }
  static Font system() { return Font{Kind::system, {}}; }
  static Font systemBold() { return Font{Kind::systemBold, {}}; }
  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace platform
