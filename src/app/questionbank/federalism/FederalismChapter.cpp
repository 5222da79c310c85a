/*
 * Turns two literal tables, five menu entries and five image pages, into the scene tables of one
 * chapter. The entries name their pages by scene name, and the pages name the menu through the
 * PageFolder they are built with, so the links run both ways as strings. No entry is locked, and
 * the menu keeps what chapterMenu gives it apart from its opener and its entries.
 */
#include "app/questionbank/federalism/FederalismChapter.h"

#include "app/questionbank/ChapterMenu.h"
#include "app/shared/MenuRule.h"
#include "app/shared/PageFolder.h"

namespace app {

namespace {

// The third argument is -100 here, while Democracy, Development, Gender and Novels pass -150 and
// Forests passes 0, so it has to be looked at again when a menu is copied to start a new chapter.
MenuScene federalismMenu() {
  MenuScene menu =
      chapterMenu("questionbank/federalism/federalism", "questionbank/politicalScience", -100);
  menu.openedBy = "Federalism";

  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, {}, {
  // name       caption lines                            xOffset target                              lock
    {"oneMark", {"Click here for one mark questions"},   -10,    "questionbank/federalism/oneMark"},
    {"button1", {"What is Federalism?"},                 -20,    "questionbank/federalism/what"},
    {"button2", {"What makes India a Federal Country?"}, -4,     "questionbank/federalism/makes"},
    {"button3", {"How is Federalism practised? "},       -4,     "questionbank/federalism/how"},
    {"button4", {"Decentralisation in India"},           -4,     "questionbank/federalism/india"},
  }, {oneMarkEntry()});
  // clang-format on
  return menu;
}

std::vector<PageScene> federalismPages() {
  // This scene name is typed a second time, so it has to stay equal to the one passed to
  // chapterMenu.
  const PageFolder pages{"questionbank/federalism/", "questionbank/federalism/federalism", {}};
  // clang-format off
  return {
  //         scene                              opened by                               images: file (xOffset, yOffset), in creation order                                                                                                                                                                                                                                                                                     topPadding, bottomPadding, friction
  pages.page("questionbank/federalism/oneMark", "Click here for one mark questions",    {{"oneMark1.png", 0, 0}, {"oneMark2.png", -5, 1100}, {"oneMark3.png", 0, 2090}},                                                                                                                                                                                                                                                          150,  -250, 1),
  pages.page("questionbank/federalism/what",    "What is Federalism?",                  {{"what1.png", 0, 0}, {"what2.png", 10, 950}, {"what3.png", -20, 1880}, {"what4.png", -15, 3140}, {"what5.png", -15, 4180}, {"what6.png", -20, 5180}, {"what7.png", -15, 6400}, {"what8.png", -5, 7250}},                                                                                                                                  150,  -300, 1),
  pages.page("questionbank/federalism/makes",   "What makes India a Federal Country?",  {{"makes1.png", -40, 0}, {"makes2.png", -40, 1200}, {"makes3.png", -40, 2250}, {"makes4.png", -35, 3340}, {"makes5.png", -40, 4600}, {"makes6.png", -40, 5580}, {"makes7.png", -15, 6260}},                                                                                                                                     50,   -250, 1, PageDiffers{.xScale = 1.8}),
  pages.page("questionbank/federalism/how",     "How is Federalism practised? ",        {{"how1.png", -40, 0}, {"how2.png", -40, 1000}, {"how3.png", -40, 2180}, {"how4.png", -35, 3140}, {"how5.png", -35, 4175}, {"how6.png", -40, 5455}, {"how7.png", -35, 6440}, {"how8.png", -25, 7400}, {"how9.png", -25, 8480}, {"how10.png", -25, 9500}, {"how11.png", -28, 10725}, {"or.png", -10, 450}},                              -100, -100, 1),
  pages.page("questionbank/federalism/india",   "Decentralisation in India",            {{"india1.png", -70, 0}, {"india2.png", -70, 1000}, {"india3.png", -70, 1980}, {"india4.png", -65, 3150}, {"india5.png", -50, 4105}, {"india6.png", -60, 5140}, {"india7.png", -60, 6280}, {"india8.png", -65, 7260}, {"india9.png", -70, 8280}, {"india10.png", -55, 9280}, {"india11.png", -50, 10255}, {"india12.png", -50, 11210}}, 150,  -200, 1),
  };
  // clang-format on
}

}  // namespace

// Every entry has a target and every target has a page row, five of each; keep the two tables in
// step when a topic is added or dropped.
SceneTables federalismChapter() {
  return SceneTables{{federalismMenu()}, federalismPages()};
}

}  // namespace app
