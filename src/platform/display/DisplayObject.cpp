/*
 * Places objects in the display tree and converts points between an object's own coordinates and
 * the stage's. toParent and fromParent are one step of the transform and its inverse; localToStage
 * climbs parent by parent, while stageToLocal recurses to the root first and undoes the steps on
 * the way back down. Bounds and hit tests build on these conversions. Setters here that alter what
 * is drawn bump one counter shared by every tree.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "platform/display/Group.h"

namespace platform {

namespace {
std::atomic<std::uint64_t> revision{1};
}  // namespace

std::uint64_t displayRevision() {
  return revision.load(std::memory_order_relaxed);
}
void markDisplayChanged() {
  // Relaxed order is enough to keep the count exact, but it publishes no other data between
  // threads.
  revision.fetch_add(1, std::memory_order_relaxed);
}

void DisplayObject::setPosition(double x, double y) {
  position_ = {x, y};
  markDisplayChanged();
}

void DisplayObject::setAnchor(double ax, double ay) {
  anchor_ = {ax, ay};
  markDisplayChanged();
}

void DisplayObject::setScale(double sx, double sy) {
  scale_ = {sx, sy};
  markDisplayChanged();
}

void DisplayObject::setRotation(double degrees) {
  rotation_ = degrees;
  markDisplayChanged();
}

void DisplayObject::setAlpha(double a) {
  alpha_ = std::clamp(a, 0.0, 1.0);
  markDisplayChanged();
}

void DisplayObject::setVisible(bool v) {
  visible_ = v;
  markDisplayChanged();
}

void DisplayObject::removeSelf() {
  // The parent may hold the last reference, so this object can be gone when remove returns; touch
  // no member after it.
  if (parent_ != nullptr) parent_->remove(*this);
}

// Anchor offset and scale come first, then rotation, then position. A 100 x 50 object with anchor
// 0.5, scale 2 and position (200, 100) maps its corner (0, 0) to (-100, -50) and so to (100, 50);
// turned by 90 degrees, the same corner lands on (250, 0).
Vec2 DisplayObject::toParent(Vec2 local) const {
  const Size s = size();
  const double px = (local.x - anchor_.x * s.width) * scale_.x;
  const double py = (local.y - anchor_.y * s.height) * scale_.y;
  if (rotation_ == 0) return {px + position_.x, py + position_.y};
  // y grows downwards, so the usual matrix turns clockwise on screen.
  const double r = rotation_ * std::numbers::pi / 180.0;
  const double c = std::cos(r);
  const double sn = std::sin(r);
  return {px * c - py * sn + position_.x, px * sn + py * c + position_.y};
}

Vec2 DisplayObject::fromParent(Vec2 parentPoint) const {
  double px = parentPoint.x - position_.x;
  double py = parentPoint.y - position_.y;
  if (rotation_ != 0) {
    const double r = rotation_ * std::numbers::pi / 180.0;
    const double c = std::cos(r);
    const double sn = std::sin(r);
    // The transposed matrix turns the point back; it must run after the position is taken off and
    // before the scale is divided out.
    const double ux = px * c + py * sn;
    const double uy = -px * sn + py * c;
    px = ux;
    py = uy;
  }
  // A zero scale collapses the object; nothing maps back onto it.
  const double sx = scale_.x == 0 ? NAN : px / scale_.x;
  const double sy = scale_.y == 0 ? NAN : py / scale_.y;
  const Size s = size();
  return {sx + anchor_.x * s.width, sy + anchor_.y * s.height};
}

Vec2 DisplayObject::localToStage(Vec2 local) const {
  Vec2 p = local;
  for (const DisplayObject* o = this; o != nullptr; o = o->parent_) p = o->toParent(p);
  return p;
}

Vec2 DisplayObject::stageToLocal(Vec2 stagePoint) const {
  if (parent_ == nullptr) return fromParent(stagePoint);
  return fromParent(parent_->stageToLocal(stagePoint));
}

Rect DisplayObject::stageBounds() const {
  const Rect b = localBounds();
  const Vec2 corners[4] = {localToStage({b.x, b.y}), localToStage({b.right(), b.y}),
                           localToStage({b.x, b.bottom()}), localToStage({b.right(), b.bottom()})};
  // Rotation or a negative scale can put any corner outermost, so all four are compared.
  double x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool DisplayObject::hit(Vec2 stagePoint) const {
  if (!visibleAndTouchable(stagePoint)) return false;
  // A zero scale yields NAN here, which fails the comparisons in contains, so a collapsed object
  // is not hit.
  return localBounds().contains(stageToLocal(stagePoint));
}

bool DisplayObject::visibleAndTouchable(Vec2 stagePoint) const {
  for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->visible_ || !o->hitTestable_) return false;
    if (const Rect* clip = o->clipRect(); clip != nullptr) {
      // The point is tested in the clipping object's own coordinates, which keeps the test right
      // when that object is rotated or scaled.
      if (!clip->contains(o->stageToLocal(stagePoint))) return false;
    }
  }
  return true;
}

bool DisplayObject::shownOnStage() const {
  const DisplayObject* o = this;
  for (; o != nullptr; o = o->parent_) {
    if (!o->visible_) return false;
    // Stops with o on the root instead of null, so that the cast below can ask it whether it is a
    // stage.
    if (o->parent_ == nullptr) break;
  }
  const auto* root = dynamic_cast<const Group*>(o);
  return root != nullptr && root->isStage();
}

}  // namespace platform
