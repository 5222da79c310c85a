/*
 * Builds the Economics menu from the shared subject values and two rows laid out by entriesByRule,
 * with left 30 and width 710 replacing the rule's own. No row is locked, so the points settings
 * stay at their defaults.
 */
#include "app/questionbank/EconomicsMenu.h"

#include "app/questionbank/SubjectMenu.h"
#include "app/shared/MenuRule.h"

namespace app {

MenuScene economicsMenu() {
  MenuScene menu = subjectMenu("questionbank/economics");
  menu.openedBy = "Economics";

  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, {.left = 30, .width = 710}, {
  // name       caption lines                     xOffset target
    {"button1", {"Development"},                  -4,     "questionbank/development/development"},
    {"button2", {"Sectors of the Indian Economy"}, -4,     "questionbank/sectors/sectors"},
  });
  // clang-format on
  return menu;
}

}  // namespace app
