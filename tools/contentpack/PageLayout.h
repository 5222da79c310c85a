#pragma once

#include <string>
#include <vector>

#include "app/shared/PageTable.h"

namespace contentpack {

// How one page image is to be drawn so that its page lays out as the table intends.
struct PageImagePlan {
  std::string path;
  int number = 0;  // from 1, in list order
  int count = 0;   // images on the page
  int widthPx = 0;
  int heightPx = 0;
  // Pixel row where the page's scroll range ends: below it the image can never be scrolled
  // into view. heightPx when all of it can be seen; 0 when none of it can.
  int visibleToPx = 0;
};

struct PageLayout {
  std::vector<PageImagePlan> images;  // in list order
  bool overlapping = false;           // some image could not be made to meet the one above
};

inline constexpr int pageImageWidthPx = 450;
// Below this height (content units) a chained image is not a believable page.
inline constexpr double minImageHeight = 100;

// Heights in content units are pixel rows times yScale. The image placed highest has its top
// at content y -topPadding, where the scroll area's top edge lies at rest; each next image (by
// centre) starts where the one above ends. An image whose centre lies too close below the one
// above for that (it would be under minImageHeight) starts at that one's centre instead, drawn
// over its lower half, and the chain goes on from it. The range ends bottomPadding after the
// lowest edge of any image (the scroll view's extent).
PageLayout layoutPage(const app::PageScene& page);

}  // namespace contentpack
