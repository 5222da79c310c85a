#include "platform/display/ScreenMetrics.h"

#include <algorithm>

namespace platform {

ScreenMetrics ScreenMetrics::forPixels(int pixelWidth, int pixelHeight) {
  ScreenMetrics m;
  m.pixelWidth = pixelWidth;
  m.pixelHeight = pixelHeight;
  m.contentScale = std::min(pixelWidth / contentWidth, pixelHeight / contentHeight);
  m.width = pixelWidth / m.contentScale;
  m.height = pixelHeight / m.contentScale;
  m.left = -(m.width - contentWidth) / 2;
  m.top = -(m.height - contentHeight) / 2;
  return m;
}

}  // namespace platform
