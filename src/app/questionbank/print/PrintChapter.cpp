#include "app/questionbank/print/PrintChapter.h"

#include "app/questionbank/ChapterMenu.h"

namespace app {

namespace {

MenuScene printMenu() {
  MenuScene menu = chapterMenu("questionbank/print/print", "questionbank/history", -100);
  menu.openedBy = "Print Culture and the Modern World";
  menu.mergedNotice = true;

  // clang-format off
  menu.entries = {
  //        name       caption                                            size left top  width height targetScene
  menuEntry("oneMark", {"Click here for one mark questions"},             35,  60,  80,  650,  80,    "questionbank/print/oneMark"),
  menuEntry("button1", {"Print Culture and the Modern World"},            45,  0,   250, 780,  150,   "questionbank/print/modern"),
  menuEntry("button2", {"The growth of press in ", "19th century India"}, 45,  0,   400, 780,  150,   "questionbank/print/india"),
  };
  // clang-format on
  setCaptionOffset(menu, "oneMark", -10);
  setCaptionOffset(menu, "button1", -5);
  setCaptionOffset(menu, "button2", -4);
  return menu;
}

// modern6.png is listed last on purpose: it lies between images 1 and 2 and is drawn over them.
std::vector<PageScene> printPages() {
  const std::string back = "questionbank/print/print";
  // clang-format off
  return {
  //   scene                         back  opened by                                       images       xOffset yOffset of each image                     scales    topPadding bottomPadding
  page("questionbank/print/modern",  back, "Print Culture and the Modern World",           numbered(6), 20,     {3100, 12400, 19300, 26000, 32830, 7830}, {1.7, 2}, 100,       -1750),
  page("questionbank/print/india",   back, "The growth of press in  / 19th century India", numbered(4), -10,    {3300, 11250, 18750, 24120},              {1.7, 2}, 100,       -1950),
  page("questionbank/print/oneMark", back, "Click here for one mark questions",            numbered(1), -15,    {2000},                                   {1.7, 2}, 100,       -1300),
  };
  // clang-format on
}

}  // namespace

SceneTables printChapter() {
  return SceneTables{{printMenu()}, printPages()};
}

}  // namespace app
