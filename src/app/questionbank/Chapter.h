#pragma once

#include <vector>

#include "app/shared/MenuTable.h"
#include "app/shared/PageTable.h"

namespace app {

// A chapter of the question bank: its chapter menu and the pages that menu opens.
struct Chapter {
  MenuScene menu;
  std::vector<PageScene> pages;
};

}  // namespace app
