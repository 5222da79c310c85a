#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/time/FrameListener.h"
#include "platform/time/Loop.h"

namespace platform {

class DisplayObject;
using TweenId = std::uint64_t;

// Alpha tweens: linear from the object's alpha when the tween starts to the target, over the
// given time. Several tweens on one object may run together; each writes the object's alpha
// on every frame until it ends, the one started last writing last. The end is exact: the
// target value is set by a loop timer at start + duration, then onEnd runs.
class Tweens : public FrameListener {
 public:
  explicit Tweens(Loop& loop) : loop_(loop) {}

  TweenId alphaTo(std::shared_ptr<DisplayObject> object, double target, Millis duration,
                  std::function<void()> onEnd = {});
  bool cancel(TweenId id);
  std::size_t running() const { return tweens_.size(); }

  void onFrame(Millis now) override;
  bool animating() const override { return !tweens_.empty(); }

 private:
  struct Tween {
    TweenId id;
    std::weak_ptr<DisplayObject> object;
    double from;
    double to;
    Millis start;
    Millis duration;
    TimerId endTimer;
    std::function<void()> onEnd;
  };
  void finish(TweenId id);

  Loop& loop_;
  TweenId nextId_ = 1;
  std::vector<Tween> tweens_;
};

}  // namespace platform
