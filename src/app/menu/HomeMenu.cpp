/*
 * Builds the root menu as plain data, with no logic of its own. The six entries stand at tops from
 * 550 to 1300 in steps of 150, which is also their height, so each begins where the one above
 * ends: 550 + 150 = 700. Targets are scene names as text; "ncertSol/ncertSol", for example, has to
 * match the sceneName set in ncertSolMenu.
 */
#include "app/menu/HomeMenu.h"

namespace app {

MenuScene homeMenu() {
  MenuScene menu;
  menu.sceneName = "menu";
  menu.scrollArea = ScrollArea{.left = 0,
                               .topPadding = 0,
                               .bottomPadding = -290,
                               .friction = defaultFriction,
                               .bounce = true};
  menu.pointsLabel = PointsLabelPlacement::atScreenLeft;
  // afterEntry refers to an entry by its name, here the "Contact us" row, so renaming button5
  // means changing it here too.
  menu.headerImage = HeaderImage{.path = "bg/head.png",
                                 .xFromScreenLeft = 380,
                                 .yFractionOfHeight = 0.15,
                                 .xScale = 1.4,
                                 .yScale = 0.5,
                                 .afterEntry = "button5",
                                 .clearOfEntries = true};
  menu.reloadsProfile = true;

  // clang-format off
  menu.entries = {
  //        name       caption               size left top   width height targetScene
  menuEntry("button1", {"Question Bank"},    60,  85,  550,  600,  150,   "questionbank/questionBank"),
  menuEntry("button2", {"NCERT Solutions"},  60,  85,  700,  600,  150,   "ncertSol/ncertSol"),
  menuEntry("button3", {"Sample papers"},    60,  85,  850,  600,  150,   "samplePaper/samplePaper"),
  menuEntry("button4", {"Tips for Studies"}, 60,  85,  1000, 600,  150,   "tips/tips"),
  menuEntry("button5", {"Contact us"},       60,  85,  1150, 600,  150,   "contactUs/contactUs"),
  menuEntry("button6", {"Buy Points"},       60,  85,  1300, 600,  150,   "points"),
  };
  // clang-format on
  return menu;
}

}  // namespace app
