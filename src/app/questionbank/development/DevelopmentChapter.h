#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/development/development`, "Development", and its nine pages.
SceneTables developmentChapter();

}  // namespace app
