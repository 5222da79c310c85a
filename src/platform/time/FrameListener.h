#pragma once

#include "platform/time/Clock.h"

namespace platform {

// Something that animates: called once per frame (60 a second) with the clock's time.
// Animations are functions of time, so a frame that comes late shows the right state.
class FrameListener {
 public:
  virtual ~FrameListener() = default;
  virtual void onFrame(Millis now) = 0;
  // True while the listener still changes something on screen; an idle runtime draws nothing.
  virtual bool animating() const = 0;
};

}  // namespace platform
