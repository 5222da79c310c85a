#pragma once

#include <vector>

#include "app/shared/MenuTable.h"

namespace app {

// The four NCERT subject menus: history, politicalScience, geography and economics.
std::vector<MenuScene> ncertSubjectMenus();

}  // namespace app
