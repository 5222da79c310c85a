#pragma once

#include "platform/display/Font.h"

namespace app {

// The app's three faces. Captions, labels and notes use the caption font; where its file is
// not among the assets the platform falls back to an installed face.
inline platform::Font captionFont() {
  return platform::Font::fromFile("TEMPSITC.TTF");
}
inline platform::Font systemFont() {
  return platform::Font::system();
}
inline platform::Font boldFont() {
  return platform::Font::systemBold();
}

}  // namespace app
