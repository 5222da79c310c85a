/*
 * Gathers menus and pages in the order they are added, each overload returning the same table so
 * that calls can be chained.
 */
#include "app/shared/SceneTables.h"

#include <utility>

namespace app {

SceneTables& SceneTables::add(MenuScene menu) {
  menus.push_back(std::move(menu));
  return *this;
}

SceneTables& SceneTables::add(PageScene page) {
  pages.push_back(std::move(page));
  return *this;
}

SceneTables& SceneTables::add(std::vector<PageScene> morePages) {
  for (PageScene& p : morePages) pages.push_back(std::move(p));
  return *this;
}

// Taken by value, so moving its rows out leaves the caller's copy intact.
SceneTables& SceneTables::add(SceneTables more) {
  for (MenuScene& m : more.menus) menus.push_back(std::move(m));
  return add(std::move(more.pages));
}

}  // namespace app
