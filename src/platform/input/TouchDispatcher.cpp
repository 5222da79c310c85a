#include "platform/input/TouchDispatcher.h"

#include <algorithm>

namespace platform {

namespace {

// Objects under the point that have a handler, top-most first: later children before earlier
// ones, and a group's children before the group itself (they are drawn over it). Subtrees that
// are hidden, not hit-testable or clipped away at the point are skipped whole.
void collect(const DisplayObjectPtr& object, Vec2 p, std::vector<DisplayObjectPtr>& out) {
  if (!object->visible() || !object->hitTestable()) return;
  if (const Rect* clip = object->clipRect(); clip != nullptr) {
    if (!clip->contains(object->stageToLocal(p))) return;
  }
  if (const auto* group = dynamic_cast<const Group*>(object.get())) {
    const auto& children = group->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) collect(*it, p, out);
  }
  if (object->takesTouches() && object->hit(p)) out.push_back(object);
}

}  // namespace

TouchDispatcher::ListenerId TouchDispatcher::addScreenListener(Listener l) {
  const ListenerId id = nextListener_++;
  listeners_.emplace_back(id, std::move(l));
  return id;
}

void TouchDispatcher::removeScreenListener(ListenerId id) {
  std::erase_if(listeners_, [&](const auto& entry) { return entry.first == id; });
}

void TouchDispatcher::openModal(const DisplayObjectPtr& layer) {
  cancelAll();
  modals_.push_back(layer);
}

void TouchDispatcher::closeModal(const DisplayObject& layer) {
  std::erase_if(modals_, [&](const auto& open) { return open.lock().get() == &layer; });
}

DisplayObjectPtr TouchDispatcher::topModal() {
  std::erase_if(modals_, [](const auto& open) { return open.expired(); });
  return modals_.empty() ? nullptr : modals_.back().lock();
}

void TouchDispatcher::setFocus(int touchId, DisplayObject* object) {
  auto it = active_.find(touchId);
  if (it == active_.end()) return;
  auto old = it->second.focus.lock();
  if (old.get() == object) return;
  it->second.focus = object != nullptr ? object->weak_from_this() : std::weak_ptr<DisplayObject>{};
  if (old && old->takesTouches()) {
    TouchEvent e{TouchPhase::cancelled, touchId, it->second.last, it->second.start, old.get()};
    old->touchHandler()(e);
  }
}

DisplayObject* TouchDispatcher::focus(int touchId) const {
  auto it = active_.find(touchId);
  if (it == active_.end()) return nullptr;
  return it->second.focus.lock().get();
}

void TouchDispatcher::touchBegan(int id, Vec2 p) {
  // A touch that begins again without having ended loses its old run first.
  if (active_.count(id) > 0) touchCancelled(id);
  Active a;
  a.start = p;
  a.last = p;
  const DisplayObjectPtr modal = topModal();
  a.underModal = modal != nullptr;
  active_[id] = a;

  std::vector<DisplayObjectPtr> candidates;
  if (modal) {
    collect(modal, p, candidates);
  } else {
    // Copied: a listener may add or remove listeners.
    const auto listeners = listeners_;
    for (const auto& entry : listeners)
      entry.second(TouchEvent{TouchPhase::began, id, p, p, nullptr});
    if (root_ == nullptr || active_.count(id) == 0) return;
    const auto& layers = root_->children();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) collect(*it, p, candidates);
  }
  for (const auto& object : candidates) {
    if (!object->takesTouches()) continue;
    // The handler is copied: it may replace itself.
    const auto handler = object->touchHandler();
    if (handler(TouchEvent{TouchPhase::began, id, p, p, object.get()})) {
      auto found = active_.find(id);
      // The handler may have taken the touch elsewhere already (or a transition cancelled it).
      if (found != active_.end() && found->second.focus.expired()) found->second.focus = object;
      return;
    }
  }
}

void TouchDispatcher::touchMoved(int id, Vec2 p) {
  deliver(TouchPhase::moved, id, p);
}
void TouchDispatcher::touchEnded(int id, Vec2 p) {
  deliver(TouchPhase::ended, id, p);
}

void TouchDispatcher::touchCancelled(int id) {
  auto it = active_.find(id);
  if (it == active_.end()) return;
  deliver(TouchPhase::cancelled, id, it->second.last);
}

void TouchDispatcher::cancelAll() {
  std::vector<int> ids;
  for (const auto& entry : active_) ids.push_back(entry.first);
  for (int id : ids) touchCancelled(id);
}

void TouchDispatcher::deliver(TouchPhase phase, int id, Vec2 p) {
  auto it = active_.find(id);
  if (it == active_.end()) return;
  it->second.last = p;
  const Active a = it->second;
  // A finished touch is forgotten before anyone hears of its end, so that whatever its end
  // starts (a transition cancelling every touch) does not see it again.
  if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) active_.erase(it);

  if (!a.underModal) {
    const auto listeners = listeners_;
    for (const auto& entry : listeners) entry.second(TouchEvent{phase, id, p, a.start, nullptr});
  }

  // Re-read the focus: a listener may have handed the touch over, or cancelled it.
  std::shared_ptr<DisplayObject> target;
  if (phase == TouchPhase::moved) {
    auto again = active_.find(id);
    if (again == active_.end()) return;
    target = again->second.focus.lock();
  } else {
    target = a.focus.lock();
  }
  if (target && target->takesTouches()) {
    const auto handler = target->touchHandler();
    handler(TouchEvent{phase, id, p, a.start, target.get()});
  }
}

}  // namespace platform
