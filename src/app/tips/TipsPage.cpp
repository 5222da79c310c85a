#include "app/tips/TipsPage.h"

namespace app {

PageScene tipsPage() {
  // clang-format off
  //          scene        back    opened by            images             xOffset yOffsets scales       topPadding bottomPadding other
  return page("tips/tips", "menu", "Tips for Studies", {"tips/tips.png"},  -5,     {1520},  {1.71, 1.6}, 100,       -900,         {.bounceOff = true});
  // clang-format on
}

}  // namespace app
