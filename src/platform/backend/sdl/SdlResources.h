#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/Resources.h"

namespace platform::sdl {

class FontCache;

// Resources answered from an asset directory, SDL_image and SDL_ttf.
// - Image sizes come from the file's header (never from a decode), and are remembered per path.
// - Where the content scale is 2 or more and a sound "name@2x.ext", exactly twice the size,
//   lies beside "name.ext", textures are made from the @2x file; the object keeps the plain
//   file's size. A broken or wrongly sized @2x file is named in a line and the plain one used.
// - A missing, unusable or oversized image gives a placeholder and one line naming the file
//   and the reason; every line about a file is said once per run.
// - Text is measured with the face opened at the content size, in content units; that is the
//   width the renderer draws each line to on every screen.
class SdlResources : public Resources {
 public:
  using Diagnostics = std::function<void(const std::string&)>;
  static constexpr Size placeholderSize{300, 200};

  // Without a sink, diagnostics go to stderr, one line each.
  SdlResources(std::filesystem::path assetDir, double contentScale, Diagnostics diagnostics = {});
  ~SdlResources() override;

  ImageInfo image(const std::string& path) override;
  Size measure(const Font& font, double size, const std::string& text) override;
  std::vector<std::string> wrap(const Font& font, double size, const std::string& text,
                                double width) override;
  double lineHeight(const Font& font, double size) override;

  // The file a texture for `path` is decoded from (the @2x file where it applies).
  std::filesystem::path textureFile(const std::string& path);
  const std::filesystem::path& assetDir() const { return assetDir_; }
  double contentScale() const { return contentScale_; }
  FontCache& fonts() { return *fonts_; }
  void diagnostic(const std::string& line) const { diagnostics_(line); }
  // A line about one file, said only the first time that file has something to report.
  void reportFile(const std::filesystem::path& file, const std::string& line);
  // How lines name a file: its path within the asset directory.
  std::string nameOf(const std::filesystem::path& file) const;

 private:
  std::filesystem::path assetDir_;
  double contentScale_;
  Diagnostics diagnostics_;
  std::unique_ptr<FontCache> fonts_;
  std::map<std::string, ImageInfo> images_;
  std::map<std::string, std::filesystem::path> textureFiles_;
  std::set<std::string> reported_;
};

}  // namespace platform::sdl
