#pragma once

#include <vector>

#include "app/shared/SceneTables.h"

namespace app {

// Every menu and page of the app as data, as each section gives them; each chapter's tables
// live in its own folder.
SceneTables contentTables();
std::vector<MenuScene> menuTables();
std::vector<PageScene> pageTables();

}  // namespace app
