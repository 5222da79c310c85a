/*
 * Produces a menu scene and nine page scenes for one chapter, all from literal rows. The menu and
 * the pages are built by separate functions that share just the menu's scene name, and the
 * exported function joins their results. Each menu target is spelled again as a page's scene name,
 * so renaming a page means editing both tables.
 */
#include "app/questionbank/development/DevelopmentChapter.h"

#include "app/questionbank/ChapterMenu.h"
#include "app/shared/PageFolder.h"

namespace app {

namespace {

// Shared by the menu and by the PageFolder of its pages, so the name the pages refer back to
// cannot drift from the menu's own.
constexpr const char* menuName = "questionbank/development/development";

// The rule here is given left 0 and width 780 for the whole list, where the Democracy, Federalism,
// Forests and Gender menus pass empty braces. Locks belong to entries and not to topics of a
// similar name: isIncomeEnabled sits on button5, which opens "other", while button2, which opens
// "income", has no lock.
MenuScene developmentMenu() {
  MenuScene menu = chapterMenu(menuName, "questionbank/economics", -150);
  menu.openedBy = "Development";
  menu.pointsLabel = PointsLabelPlacement::besideBack;
  menu.notEnoughNote = NoteStyle::onFooter;

  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, {.left = 0, .width = 780}, {
  // name       caption lines                                                          xOffset target                                 lock
    {"oneMark", {"Click here for one mark questions"},                                 -10,    "questionbank/development/oneMark"},
    {"button1", {"What Development Promises- ", "Different People, Different Goals"},  -20,    "questionbank/development/what"},
    {"button2", {"Income and other Goals "},                                           -4,     "questionbank/development/income"},
    {"button3", {"National Development"},                                              -4,     "questionbank/development/national"},
    {"button4", {"How to Compare Different   ", "Countries or States?  "},             -4,     "questionbank/development/how"},
    {"button5", {"Income and other Criteria"},                                         -4,     "questionbank/development/other",    LockedEntry{"isIncomeEnabled", 200, 0.6, TapLine::no}},
    {"button6", {"Public Facilities"},                                                 -4,     "questionbank/development/public"},
    {"button7", {"Human Development Report "},                                         -4,     "questionbank/development/human"},
    {"button8", {"Sustainability of Development "},                                    -4,     "questionbank/development/sus",      LockedEntry{"isSusEnabled", 200, 0.55, TapLine::no}},
  }, {oneMarkEntry()});
  // clang-format on
  return menu;
}

// Two-line captions are handled differently from those in Democracy and Forests: the opener is the
// first line alone. Thus button1 shows two lines, but the page "what" is opened by "What
// Development Promises- ", with the trailing space kept. The menu likewise gives such an entry one
// xOffset, not one per line.
std::vector<PageScene> developmentPages() {
  const PageFolder pages{"questionbank/development/", menuName, {}};
  // clang-format off
  return {
  //         scene                                opened by                            images: file (xOffset, yOffset)                         topPadding bottomPadding friction
  pages.page("questionbank/development/oneMark",  "Click here for one mark questions", {{"oneMark1.png", -30, 2000}},                          100,       -1300,        1),
  pages.page("questionbank/development/what",     "What Development Promises- ",       {{"what1.png", -10, 1250}},                             100,       -900,         1),
  pages.page("questionbank/development/income",   "Income and other Goals ",           {{"income1.png", -10, 2500}},                           100,       -1470,        1),
  pages.page("questionbank/development/national", "National Development",              {{"national1.png", -10, 100}},                          100,       -300,         1),
  pages.page("questionbank/development/how",      "How to Compare Different   ",       {{"how1.png", -10, 2400}},                              100,       -1500,        1),
  pages.page("questionbank/development/other",    "Income and other Criteria",         {{"other1.png", 0, 2850}},                              100,       -1650,        1),
  pages.page("questionbank/development/public",   "Public Facilities",                 {{"public1.png", 10, 1900}},                            100,       -1250,        1),
  pages.page("questionbank/development/human",    "Human Development Report ",         {{"human1.png", -10, 2000}, {"human2.png", -10, 7080}}, 100,       -1230,        1),
  pages.page("questionbank/development/sus",      "Sustainability of Development ",    {{"sus1.png", -10, 2250}, {"sus2.png", -10, 7690}},     100,       -1400,        1),
  };
  // clang-format on
}

}  // namespace

// The two builders do not depend on each other's result, so the order in which they run does not
// matter.
SceneTables developmentChapter() {
  return SceneTables{{developmentMenu()}, developmentPages()};
}

}  // namespace app
