/*
 * Creates rectangles and marks the display changed on later edits; make itself does not, since
 * insertion into a group does.
 */
#include "platform/display/Shapes.h"

namespace platform {

std::shared_ptr<RectShape> RectShape::make(double width, double height) {
  auto r = std::shared_ptr<RectShape>(new RectShape());
  r->size_ = {width, height};
  return r;
}

void RectShape::setSize(double w, double h) {
  size_ = {w, h};
  markDisplayChanged();
}

void RectShape::setFill(Color c) {
  fill_ = c;
  markDisplayChanged();
}

}  // namespace platform
