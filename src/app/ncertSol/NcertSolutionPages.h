#pragma once

#include <vector>

#include "app/shared/PageTable.h"

namespace app {

// The fifteen NCERT solution pages, one per chapter entry of the subject menus.
std::vector<PageScene> ncertSolutionPages();

}  // namespace app
