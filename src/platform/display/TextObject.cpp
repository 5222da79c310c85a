/*
 * Lays text out through Resources when it is made and whenever its text changes, caching lines and
 * sizes for drawing.
 */
#include "platform/display/Shapes.h"

namespace platform {

std::shared_ptr<TextObject> TextObject::make(Resources& res, Font font, double fontSize,
                                             std::string text, double wrapWidth) {
  auto t = std::shared_ptr<TextObject>(new TextObject());
  // Only the address is kept, and setText measures through it again, so the Resources must outlive
  // this object.
  t->res_ = &res;
  t->font_ = std::move(font);
  t->fontSize_ = fontSize;
  t->wrapWidth_ = wrapWidth;
  t->text_ = std::move(text);
  t->layout();
  return t;
}

void TextObject::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  layout();
  markDisplayChanged();
}

void TextObject::setColor(Color c) {
  color_ = c;
  markDisplayChanged();
}

void TextObject::layout() {
  lineHeight_ = res_->lineHeight(font_, fontSize_);
  if (wrapWidth_ > 0) {
    lines_ = res_->wrap(font_, fontSize_, text_, wrapWidth_);
    // The width stays wrapWidth_ even if every line is shorter; three lines of height 20 give a
    // height of 60.
    size_ = {wrapWidth_, static_cast<double>(lines_.size()) * lineHeight_};
  } else {
    lines_ = {text_};
    size_ = res_->measure(font_, fontSize_, text_);
  }
  lineSizes_.clear();
  for (const std::string& line : lines_) {
    // Keeps one size per line, in the same order; a single line reuses the measurement above.
    lineSizes_.push_back(wrapWidth_ > 0 ? res_->measure(font_, fontSize_, line) : size_);
  }
}

}  // namespace platform
