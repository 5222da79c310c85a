/*
 * Defines one chapter as data: a menu with three rows and the three pages those rows open.
 * ageChapter joins the two into the tables that the History subject adds.
 */
#include "app/questionbank/age/AgeChapter.h"

#include "app/questionbank/ChapterMenu.h"

namespace app {

namespace {

MenuScene ageMenu() {
  MenuScene menu = chapterMenu("questionbank/age/age", "questionbank/history", -100);
  menu.openedBy = "The Age of Industrialisation";
  menu.mergedNotice = true;

  // clang-format off
  menu.entries = {
  //        name       caption                                size left top  width height targetScene
  menuEntry("oneMark", {"Click here for one mark questions"}, 35,  60,  80,  650,  80,    "questionbank/age/oneMark"),
  menuEntry("button1", {"Industrialisation in India"},        45,  0,   250, 780,  150,   "questionbank/age/india"),
  menuEntry("button2", {"Industrialisation in Britain"},      45,  0,   400, 780,  150,   "questionbank/age/bri"),
  };
  // clang-format on
  setCaptionOffset(menu, "oneMark", -10);
  // Offsets are looked up by entry name, so they can only be set once the entries are filled in.
  // "button2" gets no call and keeps the offset menuEntry gave it.
  setCaptionOffset(menu, "button1", -20);
  return menu;
}

// Each scene name equals a row's target in ageMenu, and each opened-by text equals that row's
// caption. The offset list needs one value per image: numbered(4) goes with four offsets,
// numbered(1) with one.
std::vector<PageScene> agePages() {
  const std::string back = "questionbank/age/age";
  // clang-format off
  return {
  //   scene                       back  opened by                            images       xOffset yOffset of each image        scales    topPadding bottomPadding
  page("questionbank/age/india",   back, "Industrialisation in India",        numbered(4), 0,      {2950, 10380, 17040, 23150}, {1.7, 2}, 550,       -1950),
  page("questionbank/age/bri",     back, "Industrialisation in Britain",      numbered(4), -10,    {2950, 9850, 15780, 20150},  {1.7, 2}, 100,       -1700),
  page("questionbank/age/oneMark", back, "Click here for one mark questions", numbered(1), -10,    {600},                       {1.7, 2}, 100,       -600),
  };
  // clang-format on
}

}  // namespace

SceneTables ageChapter() {
  return SceneTables{{ageMenu()}, agePages()};
}

}  // namespace app
