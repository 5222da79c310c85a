/*
 * Expands one page table row into a complete PageScene, combining the row's own values with the
 * folder, back target and settings that its table shares.
 */
#include "app/shared/PageFolder.h"

#include <cstdlib>
#include <iostream>
#include <utility>

namespace app {

PageScene PageFolder::page(std::string sceneName, const std::string& openedBy,
                           std::vector<ImageAt> images, double topPadding, double bottomPadding,
                           std::optional<double> friction,
                           std::optional<PageDiffers> differs) const {
  // The empty test comes before back(), which must not be called on an empty string.
  if (images.empty() || folder.empty() || folder.back() != '/') {
    // A table fault: stop before a screen shows nothing or looks in the wrong place.
    std::cerr << "page table " << sceneName << ": no images, or folder \"" << folder
              << "\" without a closing /\n";
    std::abort();
  }
  // A row's settings replace everyPage whole, not field by field: with everyPage.xScale at 1.5, a
  // row giving only bounce = false gets 1.7, the struct's default.
  const PageDiffers& d = differs ? *differs : everyPage;
  PageScene scene;
  scene.sceneName = std::move(sceneName);
  scene.backTarget = backTarget;
  scene.openedBy = openedBy;
  for (ImageAt& image : images) {
    scene.images.push_back(
        PageImage{folder + image.file, image.xOffset, image.yOffset, d.xScale, 2});
  }
  scene.scrollArea = ScrollArea{.left = 0,
                                .topPadding = topPadding,
                                .bottomPadding = bottomPadding,
                                .friction = friction,
                                .bounce = d.bounce};
  scene.fixedBottomBar = d.fixedBottomBar;
  scene.chapterInterstitial = d.chapterInterstitial;
  return scene;
}

}  // namespace app
