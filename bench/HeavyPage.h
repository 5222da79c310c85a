#pragma once

#include <memory>

#include "platform/Runtime.h"

namespace bench {

// A page as heavy as the app's longest: the frame's two bars, a back button and a scroll area
// holding `images` page images of 765 x 6900 units (the 450 x 3450 file scaled 1.7 x 2) and 30
// texts. `firstImage` picks the file names (page000.png ...).
std::shared_ptr<platform::ScrollView> buildHeavyPage(platform::Runtime& rt, platform::Group& into,
                                                     int images, int firstImage);

}  // namespace bench
