/*
 * Builds the Political Science menu from the shared subject values and four rows laid out by
 * entriesByRule, the last of them locked.
 */
#include "app/questionbank/PoliticalScienceMenu.h"

#include "app/questionbank/SubjectMenu.h"
#include "app/shared/MenuRule.h"

namespace app {

MenuScene politicalScienceMenu() {
  // The scene name set here is passed on to entriesByRule below, so it has to be in place before
  // the entries are made.
  MenuScene menu = subjectMenu("questionbank/politicalScience");
  menu.openedBy = "Political Science";
  // These settings accompany the locked "Gender, Religion and Caste" row.
  menu.pointsLabel = PointsLabelPlacement::besideBack;
  menu.notEnoughNote = NoteStyle::belowList;
  menu.reloadsProfile = true;

  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, {.left = 30, .width = 710}, {
  // name       caption lines                   xOffset target                                    lock
    {"button1", {"Power Sharing"},              -4,     "questionbank/powerSharing/powerSharing"},
    {"button2", {"Federalism"},                 -4,     "questionbank/federalism/federalism"},
    {"button3", {"Democracy and Diversity"},    -4,     "questionbank/democracy/democracy"},
    {"button4", {"Gender, Religion and Caste"}, -4,     "questionbank/gender/gender",             LockedEntry{"isGenderEnabled", 500, 0.6, TapLine::yes}},
  });
  // clang-format on
  return menu;
}

}  // namespace app
