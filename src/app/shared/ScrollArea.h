#pragma once

#include <optional>

namespace app {

// The settings of a screen's vertical scroll area; its top, width and height come from the
// frame.
struct ScrollArea {
  double left = 0;
  double topPadding = 0;
  double bottomPadding = 0;
  std::optional<double> friction = 1.0;  // unset: the scroll implementation's default
  bool bounce = true;
};

inline constexpr std::optional<double> defaultFriction = std::nullopt;

}  // namespace app
