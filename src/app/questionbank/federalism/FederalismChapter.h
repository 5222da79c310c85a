#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/federalism/federalism`, "Federalism", and its five pages.
SceneTables federalismChapter();

}  // namespace app
