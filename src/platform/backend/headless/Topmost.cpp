/*
 * Searches a display tree from front to back for the object at a point, multiplying alpha on the
 * way down, and words an object for messages.
 */
#include "platform/backend/headless/Topmost.h"

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"

namespace platform::headless {
namespace {

const DisplayObject* topmostAt(const DisplayObject& o, Vec2 p, double parentAlpha) {
  if (!o.visible()) return nullptr;
  const double alpha = parentAlpha * o.alpha();
  if (const Rect* clip = o.clipRect(); clip && !clip->contains(o.stageToLocal(p))) return nullptr;
  if (const auto* g = dynamic_cast<const Group*>(&o)) {
    // Later children are drawn over earlier ones, so the walk runs backwards and the first match
    // wins.
    const auto& children = g->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (const DisplayObject* top = topmostAt(**it, p, alpha)) return top;
    }
    return nullptr;
  }
  if (!o.localBounds().contains(o.stageToLocal(p))) return nullptr;
  // An alpha of 0 does not end the walk earlier, because a transparent object still counts when it
  // would take the touch.
  if (alpha > 0 || (o.takesTouches() && o.hit(p))) return &o;
  return nullptr;
}

}  // namespace

const DisplayObject* topmostAt(const DisplayObject& root, Vec2 p) {
  return topmostAt(root, p, 1);
}

std::string describe(const DisplayObject& o) {
  if (!o.name().empty()) return "\"" + o.name() + "\"";
  if (const auto* t = dynamic_cast<const TextObject*>(&o)) return "the text \"" + t->text() + "\"";
  if (const auto* i = dynamic_cast<const ImageObject*>(&o)) return "the image " + i->path();
  return "a rectangle";
}

}  // namespace platform::headless
