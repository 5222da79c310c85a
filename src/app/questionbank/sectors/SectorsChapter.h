#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/sectors/sectors`, "Sectors of the Indian Economy", and its ten pages.
SceneTables sectorsChapter();

}  // namespace app
