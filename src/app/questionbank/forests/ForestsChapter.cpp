/*
 * Assembles one chapter's menu and its six pages from fixed rows and hands them back as a single
 * value. The menu rows point at pages by scene name, and each page row repeats the caption that
 * leads to it. There are no locks and no headings, so entries and pages pair off one to one.
 */
#include "app/questionbank/forests/ForestsChapter.h"

#include "app/questionbank/ChapterMenu.h"
#include "app/shared/PageFolder.h"

namespace app {

namespace {

MenuScene forestsMenu() {
  MenuScene menu = chapterMenu("questionbank/forests/forests", "questionbank/geography", 0);
  // Easily confused with the caption of button1, which reads "Forests" where this reads "Forest".
  // This text opens the menu itself, the other opens the page "wild", so a search and replace must
  // not merge them.
  menu.openedBy = "Forest and Wildlife Resources";

  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, {}, {
  // name       caption lines                                                     xOffset    target                           lock
    {"oneMark", {"Click here for one mark questions"},                            -10,       "questionbank/forests/oneMark"},
    {"button1", {"Forests and Wildlife Resources"},                               -20,       "questionbank/forests/wild"},
    {"button2", {"Flora and Fauna in India"},                                     -4,        "questionbank/forests/flora"},
    {"button3", {"Conservation of Forest and ", "Wildlife in India"},             {-4, -4},  "questionbank/forests/cons"},
    {"button4", {"Types and Distribution of ", "Forest and Wildlife Resources"},  {-4, -4},  "questionbank/forests/types"},
    {"button5", {"Community and Conservation"},                                   -4,        "questionbank/forests/comm"},
  }, {oneMarkEntry()});
  // clang-format on
  return menu;
}

// Openers of two-line entries join both lines with " / ". For button3, "Conservation of Forest and
// " and "Wildlife in India" become "Conservation of Forest and  / Wildlife in India", with two
// spaces before the slash because the first line ends in one.
std::vector<PageScene> forestsPages() {
  const PageFolder pages{"questionbank/forests/", "questionbank/forests/forests", {}};
  // clang-format off
  return {
  //         scene                            opened by                                                      images: file (xOffset, yOffset), in creation order     topPadding  bottomPadding  friction
  pages.page("questionbank/forests/oneMark",  "Click here for one mark questions",                           {{"oneMark1.png", 0, 0}, {"oneMark2.png", -5, 1150}},  150,        -250,          1),
  pages.page("questionbank/forests/wild",     "Forests and Wildlife Resources",                              {{"wild1.png", -20, 750}},                             100,        -600,          1),
  pages.page("questionbank/forests/flora",    "Flora and Fauna in India",                                    {{"flora1.png", 20, 2300}, {"flora2.png", 20, 7270}},  100,        -1400,         1),
  pages.page("questionbank/forests/cons",     "Conservation of Forest and  / Wildlife in India",             {{"cons1.png", 0, 2150}},                              100,        -1300,         1),
  pages.page("questionbank/forests/types",    "Types and Distribution of  / Forest and Wildlife Resources",  {{"types1.png", 0, 550}},                              100,        -500,          1),
  pages.page("questionbank/forests/comm",     "Community and Conservation",                                  {{"comm1.png", 0, 1400}},                              100,        -1000,         1),
  };
  // clang-format on
}

}  // namespace

// Nothing is kept between calls; each one builds the menu and the pages again.
SceneTables forestsChapter() {
  return SceneTables{{forestsMenu()}, forestsPages()};
}

}  // namespace app
