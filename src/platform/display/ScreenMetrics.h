#pragma once

#include <string>

#include "platform/geometry/Geometry.h"

namespace platform {

// The letterbox: the 768 x 1024 canvas scaled uniformly to the largest size that fits the
// real screen and centred on it. The real screen's edges are given in canvas coordinates.
struct ScreenMetrics {
  static constexpr double contentWidth = 768;
  static constexpr double contentHeight = 1024;
  static constexpr int framesPerSecond = 60;
  // The sides a screen can have, in pixels: below the least no canvas text can be read, and a
  // frame of the largest (256 MB) is as much as the renderer may hold.
  static constexpr int minSide = 64;
  static constexpr int maxSide = 8192;

  int pixelWidth = 768;
  int pixelHeight = 1024;
  double contentScale = 1;  // device pixels per content unit
  double left = 0;          // L: 0, or negative where the screen reaches beyond the canvas
  double top = 0;           // T
  double width = 768;       // W: the real screen's width in content units (>= 768)
  double height = 1024;     // H: the real screen's height in content units (>= 1024)

  static ScreenMetrics forPixels(int pixelWidth, int pixelHeight);
  // Why no screen is pixelWidth x pixelHeight ("20000x30000 is not a size ..."); empty when one can
  // be. A size read from text is named as it was `written`, whose sides may lie beyond int.
  static std::string sizeProblem(int pixelWidth, int pixelHeight, const std::string& written = {});

  double right() const { return contentWidth - left; }
  double bottom() const { return contentHeight - top; }
  // Canvas point -> device pixel, and back.
  Vec2 toPixels(Vec2 content) const {
    return {(content.x - left) * contentScale, (content.y - top) * contentScale};
  }
  Vec2 toContent(Vec2 pixels) const {
    return {pixels.x / contentScale + left, pixels.y / contentScale + top};
  }
};

}  // namespace platform
