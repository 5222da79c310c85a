#pragma once

#include "BenchWorld.h"

namespace bench {

// The floor: one full-screen clear. Hot, 200 back to back on memory still in cache; paced,
// one a frame at 60 frames a second as the frames are drawn, each starting out of cache.
struct Floor {
  double hot = 0;
  double paced = 0;
  double memsetHot = 0;
  double memsetPaced = 0;
};

Floor floorOf(Target& t);

}  // namespace bench
