/*
 * Forwards each request to the factory of the object wanted, adding the resources, input or clock
 * that the runtime owns. These bodies need the full Runtime type, which the header only declares.
 */
#include "platform/Display.h"

#include "platform/Runtime.h"

namespace platform {

const ScreenMetrics& Display::screen() const {
  return runtime_.screen();
}
Resources& Display::resources() const {
  return runtime_.resources();
}

std::shared_ptr<ImageObject> Display::newImage(const std::string& path) const {
  return ImageObject::make(resources(), path);
}

std::shared_ptr<ImageObject> Display::newImageRect(const std::string& path, double width,
                                                   double height) const {
  return ImageObject::make(resources(), path, width, height);
}

std::shared_ptr<TextObject> Display::newText(const std::string& text, Font font, double size,
                                             double wrapWidth) const {
  return TextObject::make(resources(), std::move(font), size, text, wrapWidth);
}

std::shared_ptr<ImageButton> Display::newButton(ImageButton::Options options) const {
  return ImageButton::make(resources(), std::move(options));
}

std::shared_ptr<ScrollView> Display::newScrollView(ScrollView::Options options) const {
  auto view = ScrollView::make(runtime_.input(), runtime_.clock(), options);
  // The view gets its onFrame calls through this registration. The runtime keeps only a weak
  // pointer, so the caller must hold the view or insert it into a group, or it is destroyed.
  runtime_.addFrameListener(view);
  return view;
}

void Display::setStatusBarHidden(bool hidden) {
  statusBarHidden_ = hidden;
  markDisplayChanged();
}

}  // namespace platform
