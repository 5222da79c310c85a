/*
 * Supplies the common starting point of the chapter menus and the override for their one-mark row.
 */
#include "app/questionbank/ChapterMenu.h"

namespace app {

MenuScene chapterMenu(std::string sceneName, std::string subjectMenu, double bottomPadding) {
  MenuScene menu;
  menu.sceneName = std::move(sceneName);
  menu.backTarget = std::move(subjectMenu);
  menu.scrollArea = ScrollArea{.left = 0,
                               .topPadding = 100,
                               .bottomPadding = bottomPadding,
                               .friction = 1.0,
                               .bounce = true};
  menu.chapterInterstitial = true;
  return menu;
}

// The override is tied to the entry by name, so a table using it must call its first row
// "oneMark".
Differing oneMarkEntry() {
  return Differing{{"oneMark"},
                   {.left = 60, .top = 80, .width = 650, .height = 80, .captionSize = 35}};
}

}  // namespace app
