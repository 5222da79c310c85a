/*
 * Builds the Geography menu from the shared subject values, the settings that go with a locked
 * row, and five rows laid out by entriesByRule. The last argument overrides the rule for "button5"
 * alone.
 */
#include "app/questionbank/GeographyMenu.h"

#include "app/questionbank/SubjectMenu.h"
#include "app/shared/MenuRule.h"

namespace app {

MenuScene geographyMenu() {
  MenuScene menu = subjectMenu("questionbank/geography");
  menu.openedBy = "Geography";
  // This setting and the next two accompany the locked "Water Resources" row; the Economics menu,
  // with nothing locked, sets none of them.
  menu.pointsLabel = PointsLabelPlacement::besideBack;
  menu.notEnoughNote = NoteStyle::onFooter;
  menu.reloadsProfile = true;

  // Named here to keep the table narrow; only "button3" uses it.
  const LockedEntry water{"isWaterEnabled", 500, 0.65, TapLine::yes};
  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, {.left = 30, .width = 710}, {
  // name       caption lines                       xOffset  target                                   lock
    {"button1", {"Resources and Development"},      -4,      "questionbank/resources/resources"},
    {"button2", {"Forest and Wildlife Resources"},  -4,      "questionbank/forests/forests"},
    {"button3", {"Water Resources"},                -4,      "questionbank/water/water",              water},
    {"button4", {"Agriculture"},                    -4,      "questionbank/agriculture/agriculture"},
    {"button5", {"Maps"},                           -4,      "questionbank/map/map"},
  // "Maps" stands apart from the chapters above it.
  }, {{{"button5"}, {.top = 960}}});
  // clang-format on
  return menu;
}

}  // namespace app
