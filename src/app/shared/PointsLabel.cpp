/*
 * Builds the points text from the current profile and places it on the top bar, leaving insertion
 * to the caller.
 */
#include "app/shared/PointsLabel.h"

#include "app/shared/Fonts.h"

namespace app {

std::shared_ptr<platform::TextObject> makePointsLabel(AppContext& ctx,
                                                      PointsLabelPlacement placement) {
  const platform::ScreenMetrics& screen = ctx.runtime.screen();
  auto label = ctx.runtime.display().newText(pointsText(ctx.user.points()), captionFont(), 48);
  label->setColor({1, 1, 1, 1});
  // Anchored at its top-left corner, so a longer number grows to the right and the left edge stays
  // put.
  label->setAnchor(0, 0);
  // besideBack begins 10 units right of the back button's right edge (L + 20 + 80).
  const double left =
      placement == PointsLabelPlacement::besideBack ? screen.left + 110 : ctx.startup.screenLeft;
  label->setPosition(left, screen.top + 70);
  return label;
}

}  // namespace app
