#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/theMaking/theMaking`, "The Making of a Global World", and its 22 pages.
SceneTables theMakingChapter();

}  // namespace app
