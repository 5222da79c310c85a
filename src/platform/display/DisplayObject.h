#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/geometry/Geometry.h"

namespace platform {

class Group;
struct TouchEvent;

// Bumped by every change to anything drawn, so the renderer can tell a still screen from a
// changed one without walking the tree.
std::uint64_t displayRevision();
void markDisplayChanged();

// The base of everything drawn. An object is placed by its anchor point: `position` is where
// the point (anchor.x * width, anchor.y * height) of the object lies in its parent's
// coordinates; scale and rotation (degrees, clockwise) act about that point. Groups have no
// size of their own and are placed by their origin.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  Vec2 position() const { return position_; }
  double x() const { return position_.x; }
  double y() const { return position_.y; }
  void setPosition(double x, double y);
  Vec2 anchor() const { return anchor_; }
  void setAnchor(double ax, double ay);
  Vec2 scale() const { return scale_; }
  void setScale(double sx, double sy);
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  double alpha() const { return alpha_; }
  void setAlpha(double a);  // clamped to 0..1
  bool visible() const { return visible_; }
  void setVisible(bool v);
  // An object that is not hit-testable, with everything in it, is still drawn but takes no
  // touches (the scene leaving during a transition).
  bool hitTestable() const { return hitTestable_; }
  void setHitTestable(bool h) { hitTestable_ = h; }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // Unscaled size; {0, 0} for groups.
  virtual Size size() const = 0;

  Group* parent() const { return parent_; }
  void removeSelf();

  // Coordinate conversion through every parent up to the root (the stage, whose coordinates
  // are canvas coordinates).
  Vec2 localToStage(Vec2 local) const;
  Vec2 stageToLocal(Vec2 stagePoint) const;
  // The object's rectangle in its own unscaled coordinates: (0, 0) is its top-left corner.
  Rect localBounds() const { return Rect{0, 0, size().width, size().height}; }
  // Axis-aligned bounds of the object (or, for a group, of its children) in stage coordinates.
  virtual Rect stageBounds() const;

  // True when the point (stage coordinates) lies on the object and inside every clipping
  // ancestor (a scroll view shows, and takes touches on, only its own rectangle). Invisible
  // objects and objects with an invisible ancestor are never hit; alpha does not matter.
  virtual bool hit(Vec2 stagePoint) const;
  // The part of hit() that does not depend on the object's own shape: shown, hit-testable,
  // and inside every clipping rectangle from the object itself up to the root.
  bool visibleAndTouchable(Vec2 stagePoint) const;
  bool shownOnStage() const;  // visible here and in every ancestor, and attached to a stage

  // A touch handler returns true when it handles the event, which then goes no further.
  using TouchHandler = std::function<bool(const TouchEvent&)>;
  void setTouchHandler(TouchHandler h) { touchHandler_ = std::move(h); }
  const TouchHandler& touchHandler() const { return touchHandler_; }
  bool takesTouches() const { return static_cast<bool>(touchHandler_); }

  // Local transform helpers used by the renderer and hit testing.
  Vec2 toParent(Vec2 local) const;
  Vec2 fromParent(Vec2 parentPoint) const;

  // A group that clips its children to a rectangle (in its own coordinates); scroll views.
  virtual const Rect* clipRect() const { return nullptr; }

 protected:
  DisplayObject() = default;

 private:
  friend class Group;
  Vec2 position_{};
  Vec2 anchor_{0.5, 0.5};
  Vec2 scale_{1, 1};
  double rotation_ = 0;
  double alpha_ = 1;
  bool visible_ = true;
  bool hitTestable_ = true;
  std::string name_;
  Group* parent_ = nullptr;
  TouchHandler touchHandler_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform
