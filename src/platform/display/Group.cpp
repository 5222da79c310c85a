/*
 * Keeps both sides of the tree in step: a group shares ownership of its children, and each child
 * points back through a raw parent_. Insertion, removal and destruction each update both sides,
 * while bounds and hits are answered by asking the children.
 */
#include "platform/display/Group.h"

#include <algorithm>

namespace platform {

Group::~Group() {
  for (const auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(DisplayObjectPtr child) {
  if (!child || child.get() == this) return;
  // This also covers a child already in this group, so none is listed twice: inserting A into [A,
  // B, C] gives [B, C, A]. The by-value pointer keeps the child alive meanwhile.
  if (child->parent_ != nullptr) child->parent_->remove(*child);
  child->parent_ = this;
  children_.push_back(std::move(child));
  markDisplayChanged();
}

bool Group::remove(const DisplayObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const DisplayObjectPtr& c) { return c.get() == &child; });
  if (it == children_.end()) return false;
  // Keep the child alive until it is fully detached; the group may hold its last reference.
  DisplayObjectPtr keep = *it;
  keep->parent_ = nullptr;
  children_.erase(it);
  markDisplayChanged();
  return true;
}

Rect Group::stageBounds() const {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto& c : children_) {
    if (!c->visible()) continue;
    const Rect b = c->stageBounds();
    // The first visible child sets the box; starting from the zeros would stretch it to the
    // stage's origin.
    if (!any) {
      x0 = b.x, y0 = b.y, x1 = b.right(), y1 = b.bottom();
      any = true;
      continue;
    }
    x0 = std::min(x0, b.x);
    y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.right());
    y1 = std::max(y1, b.bottom());
  }
  // With no visible child the result is an empty rectangle at the group's origin.
  if (!any) {
    const Vec2 origin = localToStage({0, 0});
    return {origin.x, origin.y, 0, 0};
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Group::hit(Vec2 stagePoint) const {
  if (!visibleAndTouchable(stagePoint)) return false;
  return std::any_of(children_.begin(), children_.end(),
                     [&](const DisplayObjectPtr& c) { return c->hit(stagePoint); });
}

}  // namespace platform
