#pragma once

#include <filesystem>

#include "BenchWorld.h"

namespace bench {

struct ScrollFigures {
  Stats draw;
  Stats present;
  Stats frame;             // draw and present of one frame together
  double cpuPerFrame = 0;  // ms of CPU time, all of the process's threads, per frame
};

// The heavy page scrolled 40 units a frame for 600 frames, paced at 60 a second: each frame's
// draw plus the renderer's flush, and its present (on a surface, or windowed).
ScrollFigures scrolling(const std::filesystem::path& assets, int w, int h, bool windowed);

}  // namespace bench
