#pragma once

#include <filesystem>

#include "BenchWorld.h"

namespace bench {

struct TapFigures {
  double tapToFirstFrame = 0;
  double tapToImages = -1;  // until no white stand-in is left on screen
  Stats transition;
};

// A tap on a menu that slides, over 500 ms, into a page with 12 heavy images: the time to the
// end of the first frame drawn, until the images show, and the 40 frames after the tap.
TapFigures tapToTransition(const std::filesystem::path& assets, int w, int h);

}  // namespace bench
