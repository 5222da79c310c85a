#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/water/water`, "Water Resources", and its five pages; the way in is bought on
// the Geography menu.
SceneTables waterChapter();

}  // namespace app
