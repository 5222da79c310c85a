#pragma once

#include <array>
#include <memory>

#include "app/shared/AppContext.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"

namespace app {

// The three black lines below the entries of the chapter menus whose sections were merged.
// Plain text: they take no touches, so a tap on them reaches whatever lies beneath.
struct MergedNotice {
  std::array<std::shared_ptr<platform::TextObject>, 3> lines;

  // centreX is the menu's canvas centre x; the lines stand 4 units left of it, at T + 900,
  // T + 950 and T + 1000 like the entries' tops.
  static MergedNotice make(AppContext& ctx, double centreX);
  void insertInto(platform::Group& group) const;
};

}  // namespace app
