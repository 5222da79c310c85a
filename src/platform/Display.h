#pragma once

#include <memory>
#include <string>

#include "platform/display/Font.h"
#include "platform/display/Group.h"
#include "platform/display/Resources.h"
#include "platform/display/ScreenMetrics.h"
#include "platform/display/Shapes.h"
#include "platform/widget/ImageButton.h"
#include "platform/widget/ScrollView.h"

namespace platform {

class Runtime;

// Makes display objects and widgets, so it stands above both folders, and tells the screen's
// metrics. Handed to the app by the runtime; it holds no scene and no app state.
class Display {
 public:
  explicit Display(Runtime& runtime) : runtime_(runtime) {}

  const ScreenMetrics& screen() const;
  Resources& resources() const;

  std::shared_ptr<Group> newGroup() const { return Group::make(); }
  std::shared_ptr<RectShape> newRect(double width, double height) const {
    return RectShape::make(width, height);
  }
  // At the file's own size (one content unit per pixel of the plain file).
  std::shared_ptr<ImageObject> newImage(const std::string& path) const;
  // Stretched to width x height.
  std::shared_ptr<ImageObject> newImageRect(const std::string& path, double width,
                                            double height) const;
  std::shared_ptr<TextObject> newText(const std::string& text, Font font, double size,
                                      double wrapWidth = 0) const;
  std::shared_ptr<ImageButton> newButton(ImageButton::Options options) const;
  std::shared_ptr<ScrollView> newScrollView(ScrollView::Options options) const;

  void setStatusBarHidden(bool hidden);
  bool statusBarHidden() const { return statusBarHidden_; }

 private:
  Runtime& runtime_;
  bool statusBarHidden_ = false;
};

}  // namespace platform
