#pragma once

#include <memory>

#include "platform/display/Group.h"

namespace platform {

enum class Phase { before, after };

// One screen. The scene manager makes it with its factory the first time it is entered,
// calls create once, then show/hide with their phases at every entry and exit. A scene is
// kept, view and all, until the app ends; destroy runs only when the manager is torn down.
class Scene {
 public:
  virtual ~Scene() = default;
  virtual void create() {}
  virtual void show(Phase) {}
  virtual void hide(Phase) {}
  virtual void destroy() {}

  Group& view() { return *view_; }
  const GroupPtr& viewPtr() const { return view_; }

 private:
  GroupPtr view_ = Group::make();
};

}  // namespace platform
