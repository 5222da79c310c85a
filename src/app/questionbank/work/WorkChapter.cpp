/*
 * Builds one chapter's menu and the three pages its entries open, tied together by strings alone:
 * each entry's target must equal a page's scene name, and the pages' back target must equal the
 * menu's own scene name.
 */
#include "app/questionbank/work/WorkChapter.h"

#include "app/questionbank/ChapterMenu.h"

namespace app {

namespace {

MenuScene workMenu() {
  MenuScene menu = chapterMenu("questionbank/work/work", "questionbank/history", -150);
  menu.openedBy = "Work, Life and Leisure";
  menu.mergedNotice = true;

  // clang-format off
  menu.entries = {
  //        name       caption                                  size left top  width height targetScene
  menuEntry("oneMark", {"Click here for one mark questions"},   35,  60,  80,  650,  80,    "questionbank/work/oneMark"),
  menuEntry("button1", {"London in the 19th and 20th Century"}, 45,  0,   250, 780,  150,   "questionbank/work/london"),
  menuEntry("button2", {"Bombay in the 19th and 20th Century"}, 45,  0,   400, 780,  150,   "questionbank/work/bomb"),
  };
  // clang-format on
  setCaptionOffset(menu, "oneMark", -10);
  // Assigning the entries replaces the whole list, so adjustments to a single entry, found by its
  // name, have to come after it.
  setCaptionOffset(menu, "button1", 0);
  return menu;
}

// The opened-by column repeats the caption of the menu entry that leads to the page, so a changed
// caption is changed in both places. The number in numbered() goes with the count of yOffsets:
// four images with four offsets, one with one.
std::vector<PageScene> workPages() {
  const std::string back = "questionbank/work/work";
  // clang-format off
  return {
  //   scene                        back  opened by                              images       xOffset yOffset of each image       scales    topPadding bottomPadding
  page("questionbank/work/london",  back, "London in the 19th and 20th Century", numbered(4), 0,      {2200, 9180, 16300, 22200}, {1.7, 2}, 100,       -1590),
  page("questionbank/work/bomb",    back, "Bombay in the 19th and 20th Century", numbered(4), 5,      {2500, 8700, 14500, 18870}, {1.7, 2}, 100,       -1700),
  page("questionbank/work/oneMark", back, "Click here for one mark questions",   numbered(1), -10,    {460},                      {1.7, 2}, 100,       -530),
  };
  // clang-format on
}

}  // namespace

SceneTables workChapter() {
  return SceneTables{{workMenu()}, workPages()};
}

}  // namespace app
