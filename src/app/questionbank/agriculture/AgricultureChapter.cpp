/*
 * Defines the Agriculture chapter as data: a menu of ten rows, two of them locked, and the ten
 * pages they open. agricultureMenu lays its rows out by rule, and agriculturePages lists the pages
 * in the same order. The two tables are linked by text alone, each row's target being the scene
 * name of its page, so they have to be edited together. agricultureChapter joins them into one set
 * of scene tables.
 */
#include "app/questionbank/agriculture/AgricultureChapter.h"

#include "app/questionbank/ChapterMenu.h"
#include "app/shared/PageFolder.h"

namespace app {

namespace {

// The empty braces keep the rule's own geometry for the topic rows, unlike the subject menus,
// which replace left and width. oneMarkEntry then overrides the rule for the first row, which is
// smaller and stands higher. A caption given as two strings takes two lines.
MenuScene agricultureMenu() {
  MenuScene menu =
      chapterMenu("questionbank/agriculture/agriculture", "questionbank/geography", -150);
  menu.openedBy = "Agriculture";
  // The label and the footer note accompany the two locked rows, "button4" and "button8".
  menu.pointsLabel = PointsLabelPlacement::besideBack;
  menu.notEnoughNote = NoteStyle::onFooter;

  // The two topics are bought apart; only "Major Crops " announces the transaction first.
  const LockedEntry major{"isMajorEnabled", 200, 0.65, TapLine::yes};
  // Has a flag of its own and otherwise differs from major only in the tap line.
  const LockedEntry food{"isFoodEnabled", 200, 0.65, TapLine::no};
  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, {}, {
  // name       caption lines                                         xOffset  target                               lock
    {"oneMark", {"Click here for one mark questions"},                -10,     "questionbank/agriculture/oneMark"},
    {"button1", {"Agriculture"},                                      -20,     "questionbank/agriculture/agri"},
    {"button2", {"Types of Farming "},                                -4,      "questionbank/agriculture/types"},
    {"button3", {"Cropping Pattern"},                                 -4,      "questionbank/agriculture/patt"},
    {"button4", {"Major Crops "},                                     -4,      "questionbank/agriculture/major",    major},
    {"button5", {"Food Crops other than Grains"},                     -4,      "questionbank/agriculture/grains"},
    {"button6", {"Non-Food Crops"},                                   -4,      "questionbank/agriculture/non1"},
    {"button7", {"Technological and Institutional ", "Reforms"},      -4,      "questionbank/agriculture/tech"},
    {"button8", {"Food Security"},                                    -4,      "questionbank/agriculture/food",     food},
    {"button9", {"Impact of Globalization   ", " on Agriculture  "},  -4,      "questionbank/agriculture/impact"},
  }, {oneMarkEntry()});
  // clang-format on
  return menu;
}

// The opened-by text is made of the row's name, a comma and its caption, with the lines of a
// two-line caption joined by " / ". Spaces in the captions carry over: "Technological and
// Institutional " and "Reforms" give "Technological and Institutional  / Reforms", with two spaces
// before the slash. Trimming a caption in the menu therefore means trimming it here as well.
std::vector<PageScene> agriculturePages() {
  // Holds what the ten pages share, the folder path and the chapter menu they belong to, so the
  // rows give bare image file names.
  const PageFolder pages{"questionbank/agriculture/", "questionbank/agriculture/agriculture", {}};
  // clang-format off
  return {
  //         scene                                opened by                                                   images: file (xOffset, yOffset), in creation order  topPadding  bottomPadding  friction
  pages.page("questionbank/agriculture/oneMark",  "oneMark, Click here for one mark questions",               {{"oneMark1.png", -20, 700}},                       100,        -600,          1),
  pages.page("questionbank/agriculture/agri",     "button1, Agriculture",                                     {{"agri1.png",    -20, -70}},                       0,          0,             1),
  pages.page("questionbank/agriculture/types",    "button2, Types of Farming ",                               {{"types1.png",   -20, 1900}},                      0,          -1200,         1),
  pages.page("questionbank/agriculture/patt",     "button3, Cropping Pattern",                                {{"patt1.png",    -20, 450}},                       0,          -400,          1),
  pages.page("questionbank/agriculture/major",    "button4, Major Crops ",                                    {{"major1.png",   -5,  2600}},                      0,          -1500,         1),
  pages.page("questionbank/agriculture/grains",   "button5, Food Crops other than Grains",                    {{"grains1.png",  -15, 2000}},                      0,          -1200,         1),
  pages.page("questionbank/agriculture/non1",     "button6, Non-Food Crops",                                  {{"non1.png",     -15, 800}},                       0,          -600,          1),
  pages.page("questionbank/agriculture/tech",     "button7, Technological and Institutional  / Reforms",      {{"tech1.png",    -10, 1050}},                      0,          -700,          1),
  pages.page("questionbank/agriculture/food",     "button8, Food Security",                                   {{"food1.png",    -15, 2000}},                      0,          -1200,         1),
  pages.page("questionbank/agriculture/impact",   "button9, Impact of Globalization    /  on Agriculture  ",  {{"impact1.png",  -15, 1100}},                      0,          -750,          1),
  };
  // clang-format on
}

}  // namespace

// The menu goes in as a list of one, since SceneTables takes lists of menus and of pages.
SceneTables agricultureChapter() {
  return SceneTables{{agricultureMenu()}, agriculturePages()};
}

}  // namespace app
