#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/resources/resources`, "Resources and Development", and its thirteen
// pages.
SceneTables resourcesChapter();

}  // namespace app
