#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/novels/novels`, "Novels, Society and History", and its 21 pages.
SceneTables novelsChapter();

}  // namespace app
