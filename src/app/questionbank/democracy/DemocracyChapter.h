#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/democracy/democracy`, "Democracy and Diversity", and its eight pages.
SceneTables democracyChapter();

}  // namespace app
