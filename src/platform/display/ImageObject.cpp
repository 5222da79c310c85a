/*
 * Builds image objects from what Resources reports about a file, and lets the drawn size differ
 * from the file's own.
 */
#include "platform/display/Shapes.h"

namespace platform {

std::shared_ptr<ImageObject> ImageObject::make(Resources& res, std::string path) {
  auto img = std::shared_ptr<ImageObject>(new ImageObject());
  const Resources::ImageInfo info = res.image(path);
  // The path is moved only after image() has read it.
  img->path_ = std::move(path);
  img->natural_ = info.size;
  img->missing_ = info.missing;
  img->sizeKnown_ = info.sizeKnown;
  img->problem_ = info.problem;
  img->size_ = info.size;
  return img;
}

std::shared_ptr<ImageObject> ImageObject::make(Resources& res, std::string path, double width,
                                               double height) {
  auto img = make(res, std::move(path));
  // Only the drawn size changes; natural_ keeps the size Resources gave.
  img->size_ = {width, height};
  return img;
}

void ImageObject::setSize(double w, double h) {
  size_ = {w, h};
  markDisplayChanged();
}

}  // namespace platform
