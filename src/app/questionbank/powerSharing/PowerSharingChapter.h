#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/powerSharing/powerSharing`, "Power Sharing", and its six pages under the fixed bar.
SceneTables powerSharingChapter();

}  // namespace app
