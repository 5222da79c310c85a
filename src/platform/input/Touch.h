#pragma once

#include <cstdint>

#include "platform/geometry/Geometry.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { began, moved, ended, cancelled };

// One event of one touch (the mouse is the finger on the desktop). Positions are in stage
// (canvas) coordinates.
struct TouchEvent {
  TouchPhase phase = TouchPhase::began;
  int id = 0;
  Vec2 position;
  Vec2 start;                       // where the touch began
  DisplayObject* target = nullptr;  // the object the event is delivered to, or null for the
                                    // screen-wide listeners
};

}  // namespace platform
