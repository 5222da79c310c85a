#include "platform/widget/ImageButton.h"

namespace platform {

std::shared_ptr<ImageButton> ImageButton::make(Resources& res, Options options) {
  auto b = std::shared_ptr<ImageButton>(new ImageButton(std::move(options)));
  const Options& o = b->options_;
  b->setName(o.name);
  b->normal_ = ImageObject::make(res, o.normalImage, o.width, o.height);
  b->normal_->setAnchor(0, 0);
  b->pressedImg_ = ImageObject::make(res, o.pressedImage, o.width, o.height);
  b->pressedImg_->setAnchor(0, 0);
  b->pressedImg_->setVisible(false);
  b->Group::insert(b->normal_);
  b->Group::insert(b->pressedImg_);
  if (o.label) {
    b->labelObject_ = TextObject::make(res, o.labelFont, o.labelSize, *o.label);
    b->labelObject_->setAnchor(0.5, 0.5);
    b->labelObject_->setPosition(o.width / 2, o.height / 2);
    b->labelObject_->setColor(o.labelColor);
    b->Group::insert(b->labelObject_);
  }
  ImageButton* self = b.get();
  b->setTouchHandler([self](const TouchEvent& e) { return self->handleTouch(e); });
  return b;
}

void ImageButton::setEnabled(bool e) {
  enabled_ = e;
  if (!e) setPressed(false);
}

Rect ImageButton::stageBounds() const {
  return DisplayObject::stageBounds();
}

bool ImageButton::hit(Vec2 stagePoint) const {
  return DisplayObject::hit(stagePoint);
}

bool ImageButton::handleTouch(const TouchEvent& e) {
  if (!enabled_) {
    // A touch that began before the button was disabled is still the button's, but does nothing.
    if (e.phase == TouchPhase::began) return false;
    setPressed(false);
    return true;
  }
  // Asked before any handler runs: a handler may move the button or start a transition.
  const bool over = containsStage(e.position);
  switch (e.phase) {
    case TouchPhase::began:
      setPressed(true);
      break;
    case TouchPhase::moved:
      setPressed(over);
      break;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
      setPressed(false);
      break;
  }
  // Copies: a handler may replace the handlers or drop the last reference to the button.
  auto keep = shared_from_this();
  if (event_) {
    const EventHandler handler = event_;
    handler(*this, e);
  }
  if (e.phase == TouchPhase::ended && release_ && over) {
    const ReleaseHandler handler = release_;
    handler(*this);
  }
  return true;
}

void ImageButton::setPressed(bool p) {
  if (p == pressed_) return;
  pressed_ = p;
  normal_->setVisible(!p);
  pressedImg_->setVisible(p);
  if (labelObject_) labelObject_->setColor(p ? options_.labelPressedColor : options_.labelColor);
}

}  // namespace platform
