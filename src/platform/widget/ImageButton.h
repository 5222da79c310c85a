#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/input/Touch.h"

namespace platform {

class TouchDispatcher;

// An image button: the normal image, and the pressed image in its place while a touch that
// began on the button rests over it, both stretched to the button's width and height; an
// optional one-line label centred on it, with a normal and a pressed colour.
// Handlers:
// - onRelease runs when a touch that began on the button ends over it;
// - onEvent runs on every phase of a touch that began on the button (and on cancelled when a
//   scroll view takes the touch away); whether the end lies over the button is for the handler
//   to ask (containsStage).
// Either way the button handles every event of its touches, so nothing beneath sees them.
// A disabled button takes no touches (they pass to whatever lies beneath) and keeps its look;
// its alpha is set apart from that.
class ImageButton : public Group {
 public:
  struct Options {
    std::string name;
    double width = 0;
    double height = 0;
    std::string normalImage;
    std::string pressedImage;
    std::optional<std::string> label;
    Font labelFont = Font::system();
    double labelSize = 20;
    Color labelColor{1, 1, 1, 1};
    Color labelPressedColor{1, 1, 1, 1};
  };
  using ReleaseHandler = std::function<void(ImageButton&)>;
  using EventHandler = std::function<void(ImageButton&, const TouchEvent&)>;

  static std::shared_ptr<ImageButton> make(Resources& res, Options options);

  void onRelease(ReleaseHandler h) { release_ = std::move(h); }
  void onEvent(EventHandler h) { event_ = std::move(h); }

  void setEnabled(bool e);
  bool enabled() const { return enabled_; }
  bool pressed() const { return pressed_; }
  double width() const { return options_.width; }
  double height() const { return options_.height; }
  // The button is placed like a sized object: by its anchor (default centre).
  Size size() const override { return {options_.width, options_.height}; }
  Rect stageBounds() const override;
  bool hit(Vec2 stagePoint) const override;
  bool containsStage(Vec2 stagePoint) const { return hit(stagePoint); }

  const std::shared_ptr<TextObject>& labelObject() const { return labelObject_; }
  const std::shared_ptr<ImageObject>& normalImage() const { return normal_; }
  const std::shared_ptr<ImageObject>& pressedImage() const { return pressedImg_; }

 private:
  explicit ImageButton(Options o) : options_(std::move(o)) { setAnchor(0.5, 0.5); }
  bool handleTouch(const TouchEvent& e);
  void setPressed(bool p);

  Options options_;
  std::shared_ptr<ImageObject> normal_;
  std::shared_ptr<ImageObject> pressedImg_;
  std::shared_ptr<TextObject> labelObject_;
  ReleaseHandler release_;
  EventHandler event_;
  bool enabled_ = true;
  bool pressed_ = false;
};

}  // namespace platform
