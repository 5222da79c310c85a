#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/forests/forests`, "Forest and Wildlife Resources", and its six pages.
SceneTables forestsChapter();

}  // namespace app
