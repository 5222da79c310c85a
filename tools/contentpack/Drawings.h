#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PageLayout.h"
#include "Painter.h"

namespace contentpack {

// A page: white, thin border, its path and number at the top and every ~400 px, an
// "end of page" rule where the scroll range ends, plain below it.
SurfacePtr drawPageImage(const PageImagePlan& plan, Fonts& fonts);

// The fixed assets the screens name, by path; nullopt for a path that is not one of them.
struct FixedAsset {
  std::string path;
  int width = 0;
  int height = 0;
};
const std::vector<FixedAsset>& fixedAssets();
SurfacePtr drawFixedAsset(const FixedAsset& asset, Fonts& fonts);

// Any other image a scene names: a plain card showing its path.
inline constexpr int placeholderSize = 300;
SurfacePtr drawPlaceholder(const std::string& path, Fonts& fonts);

}  // namespace contentpack
