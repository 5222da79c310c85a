/*
 * Asks fontconfig for its best match and accepts it only if the family, compared without regard to
 * case, is the one named before the pattern's first colon.
 */
#include "platform/backend/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

namespace platform::sdl {
namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::filesystem::path findInstalledFont(const std::string& pattern) {
  if (!FcInit()) return {};
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!pat) return {};
  // Both substitutions must come before FcFontMatch: they apply the configured rules and fill in
  // properties the pattern leaves unset.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  std::filesystem::path file;
  if (match) {
    FcChar8* family = nullptr;
    FcChar8* path = nullptr;
    // FcFontMatch always answers with something; only a face of the asked-for family counts.
    const std::string wanted = lower(pattern.substr(0, pattern.find(':')));
    // For "DejaVu Sans:bold" the match's first family name must equal "dejavu sans".
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        lower(reinterpret_cast<const char*>(family)) == wanted &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
      // The string belongs to match, so it is copied before match is destroyed.
      file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return file;
}

}  // namespace platform::sdl
