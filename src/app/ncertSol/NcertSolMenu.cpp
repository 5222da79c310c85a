/*
 * Builds the NCERT subject menu as data, with four rows of height 150 set 150 apart. Only
 * "Economics" carries a LockedEntry; the other three have none.
 */
#include "app/ncertSol/NcertSolMenu.h"

namespace app {

MenuScene ncertSolMenu() {
  MenuScene menu;
  menu.sceneName = "ncertSol/ncertSol";
  // The same text as the caption of the home menu's button2, which targets this scene.
  menu.openedBy = "NCERT Solutions";
  // The sceneName that homeMenu sets; the two must stay equal.
  menu.backTarget = "menu";
  menu.scrollArea = ScrollArea{
      .left = 0, .topPadding = 0, .bottomPadding = 0, .friction = defaultFriction, .bounce = true};
  menu.pointsLabel = PointsLabelPlacement::besideBack;
  menu.notEnoughNote = NoteStyle::onFooter;

  // clang-format off
  menu.entries = {
  //        name       caption                size left top  width height targetScene                 lock
  menuEntry("button1", {"History"},           60,  85,  260, 600,  150,   "ncertSol/history"),
  menuEntry("button2", {"Political Science"}, 60,  85,  410, 600,  150,   "ncertSol/politicalScience"),
  menuEntry("button3", {"Geography"},         60,  85,  560, 600,  150,   "ncertSol/geography"),
  menuEntry("button4", {"Economics"},         60,  85,  710, 600,  150,   "ncertSol/economics",       LockedEntry{"isEcoEnabled", 800, 0.65, TapLine::yes}),
  };
  // clang-format on
  return menu;
}

}  // namespace app
