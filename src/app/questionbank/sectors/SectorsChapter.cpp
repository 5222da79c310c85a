/*
 * Produces the menu and pages of an economics chapter, with eleven menu rows but ten pages,
 * because one row is a heading without a target. Two of the rows also carry a lock description.
 * The menu builder and the page builder share one constant for the menu's scene name, and the
 * exported function pairs their results.
 */
#include "app/questionbank/sectors/SectorsChapter.h"

#include "app/questionbank/ChapterMenu.h"
#include "app/shared/PageFolder.h"

namespace app {

namespace {

// Shared by sectorsMenu and sectorsPages so that the menu and the pages' folder can't name
// different scenes. Being constexpr, it is ready before any run-time initialisation.
constexpr const char* menuName = "questionbank/sectors/sectors";

// Row button4 has std::nullopt as its target, so no page answers to it. The locks sit on the last
// two rows, and their keys don't follow the target names: "isHowEnabled" belongs to button9, which
// opens pro, and not to button7, which opens how.
MenuScene sectorsMenu() {
  MenuScene menu = chapterMenu(menuName, "questionbank/economics", -150);
  menu.openedBy = "Sectors of the Indian Economy";
  // This and the next setting aren't among chapterMenu's arguments, so they are set on the menu it
  // returns.
  menu.pointsLabel = PointsLabelPlacement::besideBack;
  menu.notEnoughNote = NoteStyle::onFooter;

  // Names the rows that depart from the base geometry passed to entriesByRule. The base is left 0
  // and width 780; these rows take left 30 and width 700, so they end at 730 instead of 780.
  // Renumbering the buttons means updating this list, since it selects rows by name.
  const Differing inset{{"button3", "button5", "button6", "button7", "button9"},
                        {.left = 30, .width = 700}};
  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, {.left = 0, .width = 780}, {
  // name        caption lines                                                        xOffset    target                            lock
    {"oneMark",  {"Click here for one mark questions"},                               -10,       "questionbank/sectors/oneMark"},
    {"button1",  {"Sectors of Economic Activities "},                                 0,         "questionbank/sectors/sect"},
    {"button2",  {"Comparing the three sectors "},                                    -4,        "questionbank/sectors/comp"},
    {"button3",  {"Historical Changes in Sectors"},                                   -4,        "questionbank/sectors/hist"},
    {"button4",  {"Primary, Secondary and   ", "Tertiary Sectors in India "},         {-4, -4},  std::nullopt},
    {"button5",  {"Rising Importance of ", "Tertiary Sector in Production"},          {-4, -20}, "questionbank/sectors/ris"},
    {"button6",  {"Where are most of the ", "People Employed?"},                      {-4, -4},  "questionbank/sectors/where"},
    {"button7",  {"How to Create more Employment? "},                                 -4,        "questionbank/sectors/how"},
    {"button8",  {"Divisions of Sectors as  ", "Organised and Unorganised "},         {-4, -4},  "questionbank/sectors/div"},
    {"button9",  {"How to Protect Workers ", "in the Unorganised Sector?   "},        {-4, -4},  "questionbank/sectors/pro",       LockedEntry{"isHowEnabled", 200, 0.6, TapLine::yes}},
    {"button10", {"Sectors in terms of ownership: ", "Public and Private sector   "}, {-4, -4},  "questionbank/sectors/own",       LockedEntry{"isPublicEnabled", 200, 0.55, TapLine::no}},
  }, {oneMarkEntry(), inset});
  // clang-format on
  return menu;
}

// Follows the menu order, skipping button4. For a two-line caption the "opened by" text is the
// first line alone, such as "Rising Importance of " with its trailing space, unlike the resources
// and water tables, which join both lines with a slash.
std::vector<PageScene> sectorsPages() {
  const PageFolder pages{"questionbank/sectors/", menuName, {}};
  // clang-format off
  return {
  //         scene                           opened by                            images: file (xOffset, yOffset)                       topPadding bottomPadding friction
  pages.page("questionbank/sectors/oneMark", "Click here for one mark questions", {{"oneMark1.png", -10, 800}},                         100,       -600,         1),
  pages.page("questionbank/sectors/sect",    "Sectors of Economic Activities ",   {{"sect1.png", 5, 2350}, {"sect2.png", 5, 7700}},     100,       -1460,        1),
  pages.page("questionbank/sectors/comp",    "Comparing the three sectors ",      {{"comp1.png", -5, 450}},                             100,       -500,         1),
  pages.page("questionbank/sectors/hist",    "Historical Changes in Sectors",     {{"hist1.png", -5, 650}},                             100,       -550,         1),
  pages.page("questionbank/sectors/ris",     "Rising Importance of ",             {{"ris1.png", -5, 2150}},                             100,       -1300,        1),
  pages.page("questionbank/sectors/where",   "Where are most of the ",            {{"where1.png", -5, 1950}, {"where2.png", -5, 6650}}, 100,       -1250,        1),
  pages.page("questionbank/sectors/how",     "How to Create more Employment? ",   {{"how1.png", -5, 1480}, {"how2.png", -5, 7140}},     100,       -1000,        1),
  pages.page("questionbank/sectors/div",     "Divisions of Sectors as  ",         {{"div1.png", 0, 2650}},                              100,       -1600,        1),
  pages.page("questionbank/sectors/pro",     "How to Protect Workers ",           {{"pro1.png", 0, 1200}},                              100,       -870,         1),
  pages.page("questionbank/sectors/own",     "Sectors in terms of ownership: ",   {{"own1.png", 0, 2000}},                              100,       -1300,        1),
  };
  // clang-format on
}

}  // namespace

// Puts the single menu and its ten pages into one value.
SceneTables sectorsChapter() {
  return SceneTables{{sectorsMenu()}, sectorsPages()};
}

}  // namespace app
