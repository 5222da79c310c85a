#pragma once

#include <vector>

#include "app/shared/MenuTable.h"
#include "app/shared/PageTable.h"

namespace app {

// Every menu and page of the app as data; each chapter's tables live in its own folder.
std::vector<MenuScene> menuTables();
std::vector<PageScene> pageTables();

}  // namespace app
