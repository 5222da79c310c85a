#pragma once

#include <filesystem>

#include "BenchWorld.h"

namespace bench {

struct ScrollFigures {
  Stats draw;
  Stats present;
};

// The heavy page scrolled 40 units a frame for 600 frames, paced at 60 a second: each frame's
// draw plus the renderer's flush, and its present (on a surface, or windowed).
ScrollFigures scrolling(const std::filesystem::path& assets, int w, int h, bool windowed);

}  // namespace bench
