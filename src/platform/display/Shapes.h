#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Font.h"
#include "platform/display/Resources.h"

namespace platform {

class RectShape : public DisplayObject {
 public:
  static std::shared_ptr<RectShape> make(double width, double height);
  Size size() const override { return size_; }
  void setSize(double w, double h);
  Color fill() const { return fill_; }
  void setFill(Color c);

 private:
  RectShape() = default;
  Size size_;
  Color fill_{1, 1, 1, 1};
};

// An image file drawn at a given size (by default its file's size). The texture is the
// backend's business: it may be released while the image is off screen and decoded again.
class ImageObject : public DisplayObject {
 public:
  static std::shared_ptr<ImageObject> make(Resources& res, std::string path);
  static std::shared_ptr<ImageObject> make(Resources& res, std::string path, double width,
                                           double height);
  const std::string& path() const { return path_; }
  Size naturalSize() const { return natural_; }
  bool missing() const { return missing_; }
  // Only for a missing image: whether its size is the file's own, and what is wrong with it.
  bool sizeKnown() const { return sizeKnown_; }
  const std::string& problem() const { return problem_; }
  Size size() const override { return size_; }
  void setSize(double w, double h);

 private:
  ImageObject() = default;
  std::string path_;
  Size natural_;
  Size size_;
  bool missing_ = false;
  bool sizeKnown_ = true;
  std::string problem_;
};

// Text in one line (wrapWidth 0), or wrapped to wrapWidth and left-aligned within it.
class TextObject : public DisplayObject {
 public:
  static std::shared_ptr<TextObject> make(Resources& res, Font font, double fontSize,
                                          std::string text, double wrapWidth = 0);
  const std::string& text() const { return text_; }
  void setText(std::string t);
  const Font& font() const { return font_; }
  double fontSize() const { return fontSize_; }
  double wrapWidth() const { return wrapWidth_; }
  Color color() const { return color_; }
  void setColor(Color c);
  // The lines as drawn: one for single-line text, the wrapped lines otherwise.
  const std::vector<std::string>& lines() const { return lines_; }
  // Each line's measured size in content units: the box a renderer fits the line into on
  // every screen, so that text covers the same canvas whatever pixel size it is drawn at.
  const std::vector<Size>& lineSizes() const { return lineSizes_; }
  double lineHeight() const { return lineHeight_; }
  // Single-line text: the measured width of the whole line; wrapped text: wrapWidth.
  Size size() const override { return size_; }

 private:
  TextObject() = default;
  void layout();
  Resources* res_ = nullptr;
  Font font_;
  double fontSize_ = 0;
  double wrapWidth_ = 0;
  std::string text_;
  Color color_{1, 1, 1, 1};
  std::vector<std::string> lines_;
  std::vector<Size> lineSizes_;
  double lineHeight_ = 0;
  Size size_;
};

}  // namespace platform
