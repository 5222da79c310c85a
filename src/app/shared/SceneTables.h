#pragma once

#include <vector>

#include "app/shared/MenuTable.h"
#include "app/shared/PageTable.h"

namespace app {

// Menus and pages as data, as a chapter, a subject or a section gives them. The registry adds
// up what each one gives, so nothing counts the chapters.
struct SceneTables {
  std::vector<MenuScene> menus;
  std::vector<PageScene> pages;

  SceneTables& add(MenuScene menu);
  SceneTables& add(PageScene page);
  SceneTables& add(std::vector<PageScene> morePages);
  SceneTables& add(SceneTables more);
};

}  // namespace app
