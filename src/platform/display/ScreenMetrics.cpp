/*
 * Fits the canvas to a pixel size and words the refusal of sizes out of range.
 */
#include "platform/display/ScreenMetrics.h"

#include <algorithm>

namespace platform {

ScreenMetrics ScreenMetrics::forPixels(int pixelWidth, int pixelHeight) {
  ScreenMetrics m;
  m.pixelWidth = pixelWidth;
  m.pixelHeight = pixelHeight;
  // The smaller ratio lets both sides fit. For 1536 x 1024 pixels the ratios are 2 and 1, so the
  // scale is 1, width 1536, left -384 and top 0.
  m.contentScale = std::min(pixelWidth / contentWidth, pixelHeight / contentHeight);
  m.width = pixelWidth / m.contentScale;
  m.height = pixelHeight / m.contentScale;
  m.left = -(m.width - contentWidth) / 2;
  m.top = -(m.height - contentHeight) / 2;
  return m;
}

std::string ScreenMetrics::sizeProblem(int pixelWidth, int pixelHeight,
                                       const std::string& written) {
  const auto fits = [](int side) { return side >= minSide && side <= maxSide; };
  // Both limits are themselves allowed.
  if (fits(pixelWidth) && fits(pixelHeight)) return {};
  return (written.empty() ? std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight)
                          : written) +
         " is not a size a screen can be (each side must be " + std::to_string(minSide) + " to " +
         std::to_string(maxSide) + " pixels)";
}

}  // namespace platform
