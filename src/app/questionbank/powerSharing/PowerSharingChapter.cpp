/*
 * Builds the static tables for one chapter of the question bank: a menu of six buttons and the six
 * image pages they lead to. The menu rows and the page rows are tied together by plain strings,
 * since a row's target has to equal a page's scene name, and the compiler checks neither side. The
 * exported function joins both halves into one value. Nothing is kept between calls, so each call
 * builds the tables afresh.
 */
#include "app/questionbank/powerSharing/PowerSharingChapter.h"

#include "app/questionbank/ChapterMenu.h"
#include "app/shared/MenuRule.h"
#include "app/shared/PageFolder.h"

namespace app {

namespace {

// Starts from the common chapter menu, then fills in the rows. Because entriesByRule receives
// menu.sceneName, the chapterMenu call has to come first. The empty braces leave the rule's base
// values at their defaults, and oneMarkEntry() is passed as the one exception to them.
MenuScene powerSharingMenu() {
  MenuScene menu =
      chapterMenu("questionbank/powerSharing/powerSharing", "questionbank/politicalScience", -100);
  menu.openedBy = "Power Sharing";

  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, {}, {
  // name       caption lines                           xOffset target                               lock
    {"oneMark", {"Click here for one mark questions"},  -10,    "questionbank/powerSharing/oneMark"},
    {"button1", {"Belgium and Sri Lanka"},              -20,    "questionbank/powerSharing/belgium"},
    {"button2", {"Majoritarianism in Sri Lanka"},       -4,     "questionbank/powerSharing/major"},
    {"button3", {"Accomodation in Belgium"},            -4,     "questionbank/powerSharing/accom"},
    {"button4", {"Why Power Sharing is Desirable"},     -4,     "questionbank/powerSharing/why"},
    {"button5", {"Forms of Power Sharing"},             -4,     "questionbank/powerSharing/forms"},
  }, {oneMarkEntry()});
  // clang-format on
  return menu;
}

// Lists the pages in the order of the menu rows. The second PageFolder value repeats the menu's
// scene name, so a rename has to reach powerSharingMenu as well. Within a page the y offsets rise
// from 0: oneMark places its four images at 0, 1050, 2120 and 2810, so resizing one image means
// moving those after it.
std::vector<PageScene> powerSharingPages() {
  // Unlike every other page of the question bank, these draw the fixed bottom bar.
  const PageFolder pages{"questionbank/powerSharing/",
                         "questionbank/powerSharing/powerSharing",
                         {.fixedBottomBar = true}};
  // clang-format off
  return {
  //         scene                                 opened by                            images: file (xOffset, yOffset), in creation order                                                                                                                                                  topPadding, bottomPadding, friction
  pages.page("questionbank/powerSharing/oneMark",  "Click here for one mark questions",  {{"oneMark1.png", 0, 0}, {"oneMark2.png", -5, 1050}, {"oneMark3.png", 0, 2120}, {"oneMark4.png", 0, 2810}},                                                                                        150,  -250, 1),
  pages.page("questionbank/powerSharing/belgium",  "Belgium and Sri Lanka",              {{"belgium1.png", 0, 0}, {"belgium2.png", -5, 1280}, {"belgium3.png", -20, 2300}, {"belgium4.png", 0, 2850}},                                                                                     150,  -250, 1),
  pages.page("questionbank/powerSharing/major",    "Majoritarianism in Sri Lanka",       {{"major1.png", 0, 0}, {"major2.png", -5, 980}, {"major3.png", -20, 2080}, {"major4.png", -15, 3140}, {"major5.png", -15, 4380}, {"major6.png", -15, 5480}, {"major7.png", -5, 6290}, {"major8.png", -5, 7000}}, -150, -130, 1),
  pages.page("questionbank/powerSharing/accom",    "Accomodation in Belgium",            {{"accom1.png", -20, 0}, {"accom2.png", -5, 1150}, {"accom3.png", -10, 2080}, {"accom4.png", 0, 2990}, {"accom5.png", 5, 3860}},                                                                  50,   -250, 1),
  pages.page("questionbank/powerSharing/why",      "Why Power Sharing is Desirable",     {{"why1.png", -20, 0}, {"why2.png", -20, 1170}, {"why3.png", -20, 2120}},                                                                                                                        100,  -200, 1),
  pages.page("questionbank/powerSharing/forms",    "Forms of Power Sharing",             {{"forms1.png", 0, 0}, {"forms2.png", 0, 1065}, {"forms3.png", 0, 2030}, {"forms4.png", -15, 3100}, {"forms5.png", -15, 4310}, {"forms6.png", -15, 5180}, {"forms7.png", -15, 6185}, {"forms8.png", -5, 6900}}, -10,  -130, 1),
  };
  // clang-format on
}

}  // namespace

SceneTables powerSharingChapter() {
  return SceneTables{{powerSharingMenu()}, powerSharingPages()};
}

}  // namespace app
