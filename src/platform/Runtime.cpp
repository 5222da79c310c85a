#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>

#include "platform/services/OverlayAlerts.h"

namespace platform {

namespace {

class Stage : public Group {
 public:
  static std::shared_ptr<Stage> make() { return std::shared_ptr<Stage>(new Stage()); }
  bool isStage() const override { return true; }

 private:
  Stage() = default;
};

constexpr Millis frameMs = 1000.0 / ScreenMetrics::framesPerSecond;

// The first frame boundary strictly after t, computed from its index so that no rounding
// builds up over a long run.
Millis frameAfter(Millis t) {
  double k = std::floor(t / frameMs) + 1;
  while (k * frameMs <= t) k += 1;
  while (k > 0 && (k - 1) * frameMs > t) k -= 1;
  return k * frameMs;
}

}  // namespace

Runtime::Runtime(ScreenMetrics metrics, Services services)
    : metrics_(metrics), services_(services) {
  stage_ = Stage::make();
  sceneLayer_ = Group::make();
  overlayLayer_ = Group::make();
  stage_->insert(sceneLayer_);
  stage_->insert(overlayLayer_);
  input_.setRoot(stage_.get());
  scenes_ = std::make_unique<SceneManager>(loop_, *sceneLayer_, input_);
  scenes_->setScreenWidth(metrics_.width);
  scenes_->setDiagnostics([this](const std::string& line) { services_.console.diagnostic(line); });
  alerts_ = std::make_unique<OverlayAlerts>(*this);
  // The tweens live as long as the runtime: a handle that owns nothing.
  tweensHandle_ = std::shared_ptr<FrameListener>(&tweens_, [](FrameListener*) {});
  frameListeners_.push_back(tweensHandle_);
}

Runtime::~Runtime() {
  // Scenes may still reach the alerts, the input or the loop while they are destroyed.
  scenes_.reset();
  alerts_.reset();
}

void Runtime::addFrameListener(std::weak_ptr<FrameListener> l) {
  frameListeners_.push_back(std::move(l));
}

void Runtime::frame() {
  const Millis now = clock_.now();
  scenes_->onFrame(now);
  std::erase_if(frameListeners_, [](const auto& l) { return l.expired(); });
  // Copied: a listener may register another one.
  const auto listeners = frameListeners_;
  for (const auto& weak : listeners) {
    if (auto l = weak.lock()) l->onFrame(now);
  }
}

bool Runtime::animating() const {
  if (scenes_->animating()) return true;
  return std::any_of(frameListeners_.begin(), frameListeners_.end(), [](const auto& weak) {
    auto l = weak.lock();
    return l && l->animating();
  });
}

void Runtime::advanceTo(Millis t) {
  loop_.runDue();
  bool framed = false;
  // What a pass schedules for its own instant runs in further passes there, so that virtual
  // time settles before it moves on. A task that reposts itself forever would hold time still,
  // so after a bounded number of passes at one instant the clock moves on regardless.
  constexpr int passesPerInstant = 64;
  int passesHere = 0;
  for (;;) {
    const Millis now = clock_.now();
    if (nextFrame_ <= now) {
      frame();
      framed = true;
      nextFrame_ = frameAfter(now);
      loop_.runDue();
      continue;
    }
    auto due = loop_.nextDue();
    if (due && passesHere >= passesPerInstant) due.reset();
    if (now >= t && !(due && *due <= now)) break;
    Millis stop = std::min(t, nextFrame_);
    if (due && *due < stop) stop = std::max(*due, now);
    if (!animating()) {
      // A frame with nothing animating changes nothing: only a task can start an animation,
      // so the frames up to the next task (or t) are skipped.
      Millis until = std::max(t, now);
      if (due && *due < until) until = std::max(*due, now);
      stop = until;
      if (nextFrame_ <= until) nextFrame_ = frameAfter(until);
    }
    passesHere = stop > now ? 0 : passesHere + 1;
    clock_.advanceTo(stop);
    framed = false;
    loop_.runDue();
  }
  if (!framed && animating()) frame();
}

bool Runtime::needsRedraw() const {
  return displayRevision() != drawnRevision_ || animating();
}

void Runtime::markDrawn() {
  drawnRevision_ = displayRevision();
}

bool Runtime::idle() const {
  if (animating()) return false;
  auto due = loop_.nextDue();
  return !due || *due > nextFrame_;
}

}  // namespace platform
