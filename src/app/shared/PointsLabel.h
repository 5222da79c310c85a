#pragma once

#include <memory>

#include "app/shared/AppContext.h"
#include "app/shared/MenuTable.h"
#include "platform/display/Shapes.h"

namespace app {

// "Points:" and the live profile's points, on the top bar; its screen puts it into the view.
// Only the purchases of its own screen change its text afterwards.
std::shared_ptr<platform::TextObject> makePointsLabel(AppContext& ctx,
                                                      PointsLabelPlacement placement);

}  // namespace app
