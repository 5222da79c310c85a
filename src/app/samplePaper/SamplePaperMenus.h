#pragma once

#include <vector>

#include "app/shared/MenuTable.h"

namespace app {

// The section menu `samplePaper/samplePaper` and its two lists, `samplePaper/quest` and
// `samplePaper/sol`: menus standing on the screen, one handler per entry.
std::vector<MenuScene> samplePaperMenus();

}  // namespace app
