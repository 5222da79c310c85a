#include "PageLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace contentpack {

namespace {

constexpr double canvasCentreY = 512;

int toPixels(double units, double yScale) {
  double scale = yScale > 0 ? yScale : 1;
  return std::max(1, static_cast<int>(std::lround(units / scale)));
}

}  // namespace

PageLayout layoutPage(const app::PageScene& page) {
  const auto& images = page.images;
  const std::size_t n = images.size();
  PageLayout layout;
  if (n == 0) return layout;

  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return images[a].yOffset < images[b].yOffset;
  });
  auto centre = [&](std::size_t k) { return canvasCentreY + images[order[k]].yOffset; };
  auto scaleOf = [&](std::size_t k) { return images[order[k]].yScale; };

  // Pixel heights in sorted order. The chain uses the rounded heights, so rounding does not
  // add up into gaps further down.
  std::vector<int> px(n);
  double previous = 0;
  for (std::size_t k = 0; k < n; ++k) {
    double h = k == 0 ? 2 * (centre(0) + page.scrollArea.topPadding)
                      : 2 * (centre(k) - centre(k - 1)) - previous;
    if (h < minImageHeight) {
      // Too close below the one before to meet it: it starts at that one's centre instead and
      // is drawn over its lower half.
      layout.overlapping = true;
      h = std::max(minImageHeight, k == 0 ? 0.0 : 2 * (centre(k) - centre(k - 1)));
    }
    px[k] = toPixels(h, scaleOf(k));
    previous = px[k] * scaleOf(k);
  }

  double extent = -1e18;
  for (std::size_t k = 0; k < n; ++k) extent = std::max(extent, centre(k) + px[k] * scaleOf(k) / 2);
  const double rangeEnd = extent + page.scrollArea.bottomPadding;

  layout.images.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    PageImagePlan& plan = layout.images[order[k]];
    plan.path = images[order[k]].path;
    plan.number = static_cast<int>(order[k]) + 1;
    plan.count = static_cast<int>(n);
    plan.widthPx = pageImageWidthPx;
    plan.heightPx = px[k];
    double top = centre(k) - px[k] * scaleOf(k) / 2;
    double visible = (rangeEnd - top) / scaleOf(k);
    plan.visibleToPx = std::clamp(static_cast<int>(std::lround(visible)), 0, px[k]);
  }
  return layout;
}

}  // namespace contentpack
