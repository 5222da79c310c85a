/*
 * Supplies the smallest of the geography tables: a five-row menu and five pages that show one tall
 * image each. Rows and pages match by scene name, and the exported function bundles them.
 */
#include "app/questionbank/water/WaterChapter.h"

#include "app/questionbank/ChapterMenu.h"
#include "app/shared/PageFolder.h"

namespace app {

namespace {

// The two rows with two-line captions, button2 and button3, are given a caption size of 35 through
// an exception to the rule. In button2 the offsets differ by line, -4 for the first and 24 for the
// second, so the list must keep the order of the caption lines.
MenuScene waterMenu() {
  MenuScene menu = chapterMenu("questionbank/water/water", "questionbank/geography", -150);
  menu.openedBy = "Water Resources";

  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, {}, {
  // name       caption lines                                                                     xOffset    target                         lock
    {"oneMark", {"Click here for one mark questions"},                                            -10,       "questionbank/water/oneMark"},
    {"button1", {"Water Resources"},                                                              -20,       "questionbank/water/res"},
    {"button2", {"Water Scarcity and the Need ", "For Water Conservation and Management"},        {-4, 24},  "questionbank/water/scar"},
    {"button3", {"Multi-purpose River Projects and  ", "Integrated Water Resources Management"},  {-4, -4},  "questionbank/water/multi"},
    {"button4", {"Rainwater Harvesting "},                                                        -4,        "questionbank/water/rain"},
  }, {oneMarkEntry(), {{"button2", "button3"}, {.captionSize = 35}}});
  // clang-format on
  return menu;
}

// With one image per page, the y offset and the bottom padding move together: an offset of 0 goes
// with -200, 500 with -500 and 3100 with -1750. When an image is replaced by one of another
// height, adjust both values.
std::vector<PageScene> waterPages() {
  const PageFolder pages{"questionbank/water/", "questionbank/water/water", {}};
  // clang-format off
  return {
  //         scene                          opened by                                                                      images: file (xOffset, yOffset), in creation order  topPadding  bottomPadding  friction
  pages.page("questionbank/water/oneMark",  "Click here for one mark questions",                                           {{"oneMark1.png", -20, 500}},                       100,        -500,          1),
  pages.page("questionbank/water/res",      "Water Resources",                                                             {{"res1.png",     -20, 0}},                         100,        -200,          1),
  pages.page("questionbank/water/scar",     "Water Scarcity and the Need  / For Water Conservation and Management",        {{"scar1.png",    -20, 2500}},                      100,        -1500,         1),
  pages.page("questionbank/water/multi",    "Multi-purpose River Projects and   / Integrated Water Resources Management",  {{"multi1.png",   -20, 2800}},                      100,        -1650,         1),
  pages.page("questionbank/water/rain",     "Rainwater Harvesting ",                                                       {{"rain1.png",    -20, 3100}},                      100,        -1750,         1),
  };
  // clang-format on
}

}  // namespace

// Returns a fresh copy of the chapter's tables on each call.
SceneTables waterChapter() {
  return SceneTables{{waterMenu()}, waterPages()};
}

}  // namespace app
