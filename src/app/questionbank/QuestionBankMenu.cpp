/*
 * Builds the top menu of the question bank, whose four rows lead to the subject menus and whose
 * back button leads to "menu".
 */
#include "app/questionbank/QuestionBankMenu.h"

namespace app {

// Captions and targets are matched elsewhere: "History", for example, is also the openedBy of the
// menu named "questionbank/history". Renaming either means changing both places.
MenuScene questionBankMenu() {
  MenuScene menu;
  menu.sceneName = "questionbank/questionBank";
  menu.openedBy = "Question Bank";
  menu.backTarget = "menu";
  menu.scrollArea = ScrollArea{
      .left = 0, .topPadding = 0, .bottomPadding = 0, .friction = defaultFriction, .bounce = true};

  // clang-format off
  menu.entries = {
  //        name       caption                size left top  width height targetScene
  menuEntry("button1", {"History"},           60,  85,  260, 600,  150,   "questionbank/history"),
  menuEntry("button2", {"Political Science"}, 60,  85,  410, 600,  150,   "questionbank/politicalScience"),
  menuEntry("button3", {"Geography"},         60,  85,  560, 600,  150,   "questionbank/geography"),
  menuEntry("button4", {"Economics"},         60,  85,  710, 600,  150,   "questionbank/economics"),
  };
  // clang-format on
  return menu;
}

}  // namespace app
