/*
 * Fades objects by writing their alpha on each frame, while a loop timer per tween decides when it
 * ends. alphaTo records the tween and schedules finish, which sets the final value and runs onEnd;
 * cancel removes both tween and timer, leaving the alpha as it stands and onEnd uncalled.
 */
#include "platform/time/Tweens.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace platform {

TweenId Tweens::alphaTo(std::shared_ptr<DisplayObject> object, double target, Millis duration,
                        std::function<void()> onEnd) {
  const TweenId id = nextId_++;
  Tween t;
  t.id = id;
  // A null object is accepted: nothing is faded, but the tween still lasts its duration and runs
  // onEnd.
  t.from = object ? object->alpha() : 0;
  t.to = std::clamp(target, 0.0, 1.0);
  t.object = object;
  t.start = loop_.now();
  t.duration = std::max(duration, 0.0);
  t.onEnd = std::move(onEnd);
  t.endTimer = loop_.after(t.duration, [this, id] { finish(id); });
  tweens_.push_back(std::move(t));
  return id;
}

bool Tweens::cancel(TweenId id) {
  auto it =
      std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
  if (it == tweens_.end()) return false;
  loop_.cancel(it->endTimer);
  tweens_.erase(it);
  return true;
}

void Tweens::onFrame(Millis now) {
  for (const Tween& t : tweens_) {
    auto object = t.object.lock();
    if (!object) continue;
    // A zero duration counts as complete, avoiding a division by zero. Fading from 1 to 0 over 200
    // ms, 50 ms in, f is 0.25 and the alpha 0.75.
    const double f = t.duration <= 0 ? 1.0 : std::clamp((now - t.start) / t.duration, 0.0, 1.0);
    object->setAlpha(t.from + (t.to - t.from) * f);
  }
}

void Tweens::finish(TweenId id) {
  auto it =
      std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
  if (it == tweens_.end()) return;
  // Moved out and erased before onEnd runs, as onEnd may start or cancel tweens and so invalidate
  // the iterator.
  Tween done = std::move(*it);
  tweens_.erase(it);
  if (auto object = done.object.lock()) object->setAlpha(done.to);
  if (done.onEnd) done.onEnd();
}

}  // namespace platform
