#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shared/PageTable.h"

namespace app {

// The page table form that names its images' folder once and writes every image as a file with
// its offsets. Each file name is written out whole, so no name is made from a pattern, and the
// scene's name is a column of its own, since some pages' files are not named after the scene.
//
//   const PageFolder pages{"questionbank/agriculture/", "questionbank/agriculture/agriculture"};
//   pages.page(scene, openedBy, {{file, xOffset, yOffset}, ...}, topPadding, bottomPadding,
//              friction)

// One image of a row: a file under the table's folder, its centre at (384 + xOffset,
// 512 + yOffset) in the scroll content.
struct ImageAt {
  std::string file;
  double xOffset = 0;
  double yOffset = 0;
};

// What a page sets apart from the usual one: images 1.7 across and 2 down, bounce on, the
// corner bottom bar, no interstitial.
struct PageDiffers {
  double xScale = 1.7;
  bool bounce = true;
  bool fixedBottomBar = false;
  bool chapterInterstitial = false;
};

struct PageFolder {
  std::string folder;  // ends in "/"; every file of the table lies in it
  std::string backTarget;
  PageDiffers everyPage;  // what the note under the table sets apart for all its rows

  // One row. `friction` is 1 or defaultFriction (unset). `differs`, where a row names a setting
  // of its own, takes the place of everyPage for that row.
  PageScene page(std::string sceneName, const std::string& openedBy, std::vector<ImageAt> images,
                 double topPadding, double bottomPadding, std::optional<double> friction,
                 std::optional<PageDiffers> differs = std::nullopt) const;
};

}  // namespace app
