#pragma once

#include <memory>
#include <optional>

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/input/Touch.h"
#include "platform/time/FrameListener.h"

namespace platform {

class TouchDispatcher;
class Clock;

// A vertical scroll area. Its rectangle is (left, top, width, height) in its parent's
// coordinates; its content is a group whose origin lies `topPadding` below the area's top when
// the content rests at the top of its range. Only what lies inside the rectangle is drawn and
// takes touches. A drag moves the content with the finger; a flick carries on and slows down
// by the friction until it rests. With bounce on, the content can be dragged past either end
// (by less than the finger moves) and springs back; with bounce off it stops dead at the ends.
//
// The range: from offset topPadding down to height - (extent + bottomPadding), never below
// the offset that brings the lowest touchable object of the content fully into view, and never
// above topPadding. The extent is the bottom edge of the content's bounds (content
// coordinates). So a negative bottomPadding trims blank room after the content, but never
// makes a control of the content unreachable. With revealTopTouchable the top of the range
// likewise rises, where needed, until the highest touchable object lies fully inside the area:
// content placed above its origin (as on a screen taller than the layout was made for) stays
// within reach.
class ScrollView : public Group, public FrameListener {
 public:
  struct Options {
    double left = 0;
    double top = 0;
    double width = 768;
    double height = 744;
    double topPadding = 0;
    double bottomPadding = 0;
    std::optional<double> friction;  // unset: the standard deceleration
    bool bounce = true;
    bool revealTopTouchable = false;
    std::optional<Color> background = Color{1, 1, 1, 1};
  };

  static std::shared_ptr<ScrollView> make(TouchDispatcher& input, Clock& clock, Options o);

  // Objects go into the content; their coordinates are content coordinates.
  void insert(DisplayObjectPtr child) { content_->insert(std::move(child)); }
  Group& content() { return *content_; }
  const Options& options() const { return options_; }

  // Take over a running touch that began on one of the content's objects: from now on the
  // touch moves the content; the object gets a cancelled event and nothing more.
  void takeFocus(const TouchEvent& e);

  double contentOffset() const;        // current y of the content origin below the area's top
  double maxOffset() const;            // at rest at the top: topPadding
  double minOffset() const;            // scrolled to the end
  void scrollToOffset(double offset);  // jumps, within the range; stops any motion
  void restAtTop();                    // once the content is in: where a list starts
  bool moving() const;

  Size size() const override { return {options_.width, options_.height}; }
  const Rect* clipRect() const override { return &clip_; }
  Rect stageBounds() const override;
  bool hit(Vec2 stagePoint) const override;

  void onFrame(Millis now) override;
  bool animating() const override { return moving(); }

 private:
  ScrollView(TouchDispatcher& input, Clock& clock, Options o);
  bool handleTouch(const TouchEvent& e);
  void release(double velocity);  // the finger has let go: flick, spring back, or rest

  struct Impl;
  TouchDispatcher& input_;
  Clock& clock_;
  Options options_;
  Rect clip_;
  std::shared_ptr<Group> content_;
  std::shared_ptr<RectShape> backgroundRect_;
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform
