/*
 * Supplies the values the question bank's subject menus start from; each caller adds its openedBy
 * and entries.
 */
#include "app/questionbank/SubjectMenu.h"

#include <utility>

namespace app {

MenuScene subjectMenu(std::string sceneName) {
  MenuScene menu;
  menu.sceneName = std::move(sceneName);
  menu.backTarget = "questionbank/questionBank";
  menu.scrollArea = ScrollArea{
      .left = 0, .topPadding = 0, .bottomPadding = 0, .friction = defaultFriction, .bounce = true};
  return menu;
}

}  // namespace app
