/*
 * Turns one row of a page table into a PageScene and checks the row first. page() settles the list
 * of paths, and its length then decides how many x and y offsets the row must supply. A mismatch
 * ends the program before any scene is built. No state is kept between calls, so rows can be built
 * in any order.
 */
#include "app/shared/PageTable.h"

#include <cstdlib>
#include <iostream>

namespace app {

namespace {

// Never returns, so page() can dereference xOffsets right after its check.
[[noreturn]] void tableFault(const std::string& sceneName, const std::string& what) {
  std::cerr << "page table " << sceneName << ": " << what << "\n";
  std::abort();
}

std::vector<std::string> imagePaths(const std::string& sceneName, const ImagePaths& images) {
  if (const auto* numbered = std::get_if<Numbered>(&images.value)) {
    std::vector<std::string> paths;
    // Numbers start at 1: a count of 2 for scene "a" gives a1.png and a2.png. A count of zero
    // gives an empty list, which then needs an empty yOffsets too.
    for (int n = 1; n <= numbered->count; ++n) paths.push_back(numberedImagePath(sceneName, n));
    return paths;
  }
  return std::get<std::vector<std::string>>(images.value);
}

}  // namespace

std::string numberedImagePath(const std::string& sceneName, int n) {
  return sceneName + std::to_string(n) + ".png";
}

PageScene page(const std::string& sceneName, const std::string& backTarget,
               const std::string& openedBy, ImagePaths images, XOffsets xOffset,
               std::vector<double> yOffsets, Scales scales, double topPadding, double bottomPadding,
               PageOther other) {
  const std::vector<std::string> paths = imagePaths(sceneName, images);
  const auto xOffsets = xOffset.forEach(paths.size());
  if (!xOffsets) tableFault(sceneName, "xOffsets and images differ in number");
  if (yOffsets.size() != paths.size()) {
    tableFault(sceneName, std::to_string(yOffsets.size()) + " yOffsets for " +
                              std::to_string(paths.size()) + " images");
  }

  PageScene scene;
  scene.sceneName = sceneName;
  scene.backTarget = backTarget;
  scene.openedBy = openedBy;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // The scales are shared by the whole row; only the path and offsets go by index.
    scene.images.push_back(PageImage{paths[i], (*xOffsets)[i], yOffsets[i], scales.x, scales.y});
  }
  scene.scrollArea.left = other.left;
  scene.scrollArea.topPadding = topPadding;
  scene.scrollArea.bottomPadding = bottomPadding;
  scene.scrollArea.friction = other.frictionUnset ? defaultFriction : std::optional<double>(1.0);
  scene.scrollArea.bounce = !other.bounceOff;
  scene.fixedBottomBar = other.fixedBottomBar;
  scene.chapterInterstitial = other.chapterInterstitial;
  return scene;
}

}  // namespace app
