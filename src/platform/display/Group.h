#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

// An ordered collection: children are drawn in the order they were inserted, later ones over
// earlier ones. Inserting an object that already has a parent moves it (to the end).
class Group : public DisplayObject {
 public:
  static std::shared_ptr<Group> make() { return std::shared_ptr<Group>(new Group()); }
  ~Group() override;  // children that outlive the group are left without a parent

  void insert(DisplayObjectPtr child);
  bool remove(const DisplayObject& child);
  const std::vector<DisplayObjectPtr>& children() const { return children_; }
  std::size_t numChildren() const { return children_.size(); }

  Size size() const override { return {}; }
  Rect stageBounds() const override;
  bool hit(Vec2 stagePoint) const override;  // any child hit

  // The stage root reports itself as attached; everything else asks its parent.
  virtual bool isStage() const { return false; }

 protected:
  Group() { setAnchor(0, 0); }

 private:
  std::vector<DisplayObjectPtr> children_;
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace platform
