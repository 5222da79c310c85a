#pragma once

#include <string>
#include <vector>

#include "platform/display/Font.h"
#include "platform/geometry/Geometry.h"

namespace platform {

// What display objects need to know about files and fonts when they are made, without
// decoding anything. The SDL backend answers from the asset directory and SDL_ttf; unit tests
// answer with a fixed-width fake.
class Resources {
 public:
  virtual ~Resources() = default;

  struct ImageInfo {
    Size size;             // of the plain file, one content unit per pixel
    bool missing = false;  // not drawable: a placeholder of `size` is drawn, showing the path
    // A placeholder's size is the file's own where its header could be read, so that the page
    // lays out as it would with the image; otherwise it is a stand-in of no meaning.
    bool sizeKnown = true;
    std::string problem;  // what the placeholder says is wrong
  };
  // Reads only the file's header. A missing or unusable file writes one stderr line the
  // first time it is asked for and gives a placeholder.
  virtual ImageInfo image(const std::string& path) = 0;

  // The width and height of one line of text in content units.
  virtual Size measure(const Font& font, double size, const std::string& text) = 0;
  // Breaks text into lines no wider than width, at blanks where it can (left-aligned wrap).
  virtual std::vector<std::string> wrap(const Font& font, double size, const std::string& text,
                                        double width) = 0;
  virtual double lineHeight(const Font& font, double size) = 0;
};

}  // namespace platform
