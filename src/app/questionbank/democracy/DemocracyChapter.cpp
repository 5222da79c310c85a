/*
 * Builds the tables for one question-bank chapter: a menu scene and the page scenes its entries
 * open. Each call makes both afresh and returns them by value, so callers share no state. An entry
 * and its page are tied together only by text: the entry's target has to equal the page's scene
 * name, and the page repeats the entry's caption as its opener. Two of the entries also carry a
 * lock, which is written on the menu side alone.
 */
#include "app/questionbank/democracy/DemocracyChapter.h"

#include "app/questionbank/ChapterMenu.h"
#include "app/shared/MenuRule.h"
#include "app/shared/PageFolder.h"

namespace app {

namespace {

// chapterMenu has to run first, because its result supplies the menu.sceneName that entriesByRule
// takes. The empty braces add nothing to the layout rule, and oneMarkEntry() in the last list
// names the exception to it. A row that ends after its target has no lock.
MenuScene democracyMenu() {
  MenuScene menu =
      chapterMenu("questionbank/democracy/democracy", "questionbank/politicalScience", -150);
  menu.openedBy = "Democracy and Diversity";
  // This setting and the next go with the locked rows, button6 and button7. Chapter menus without
  // locked rows, such as Federalism and Forests, leave both as chapterMenu gives them.
  menu.pointsLabel = PointsLabelPlacement::besideBack;
  menu.notEnoughNote = NoteStyle::onFooter;
  // Development also has locked entries but does not set this, so the two menus differ in more
  // than their rows.
  menu.reloadsProfile = true;

  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, {}, {
  // name       caption lines                                              xOffset   target                                lock
    {"oneMark", {"Click here for one mark questions"},                     -10,      "questionbank/democracy/oneMark"},
    {"button1", {"A Story from Mexico Olympics"},                          -20,      "questionbank/democracy/story"},
    {"button2", {"Differences, Similarities, Divisions "},                 -4,       "questionbank/democracy/diff"},
    {"button3", {"Origins of Social Differences"},                         -4,       "questionbank/democracy/origins"},
    {"button4", {"Overlapping and Cross-Cutting ", "Social Differences "}, {-4, -4}, "questionbank/democracy/over"},
    {"button5", {"Politics of Social Divisions"},                          -4,       "questionbank/democracy/politics"},
    {"button6", {"Range of Outcomes"},                                     -4,       "questionbank/democracy/range",       LockedEntry{"isRangeEnabled", 100, 0.65, TapLine::yes}},
    {"button7", {"Three Determinants"},                                    -4,       "questionbank/democracy/three",       LockedEntry{"isThreeEnabled", 200, 0.65, TapLine::yes}},
  }, {oneMarkEntry()});
  // clang-format on
  return menu;
}

// The opener text has to follow the menu captions down to their spaces. For button4 the two
// caption lines are joined with " / ", and since the first line already ends in a space, the
// result has two spaces before the slash. A caption changed in the menu needs the same change
// here, because nothing in this code compares them.
std::vector<PageScene> democracyPages() {
  // The rows give bare image names, so the image folder is stated once here. The second string
  // repeats the scene name given to chapterMenu above, and the two have to be renamed together.
  const PageFolder pages{"questionbank/democracy/", "questionbank/democracy/democracy", {}};
  // clang-format off
  return {
  //         scene                              opened by                                                  images: file (xOffset, yOffset), in creation order                                                                                                                                                                                      topPadding, bottomPadding, friction
  pages.page("questionbank/democracy/oneMark",  "Click here for one mark questions",                       {{"oneMark1.png", 0, 0}, {"oneMark2.png", -5, 1050}},                                                                                                                                                                                   150,  -250, 1),
  pages.page("questionbank/democracy/story",    "A Story from Mexico Olympics",                            {{"story1.png", -20, 0}, {"story2.png", -20, 1180}, {"story3.png", -15, 2220}, {"story4.png", -15, 3120}, {"story5.png", -15, 4050}, {"story6.png", -15, 4990}, {"story7.png", -5, 6100}, {"story8.png", -5, 7000}, {"story9.png", -5, 7600}}, 50,   -130, 1),
  pages.page("questionbank/democracy/diff",     "Differences, Similarities, Divisions ",                   {{"diff1.png", -20, 0}},                                                                                                                                                                                                                100,  -200, 1),
  pages.page("questionbank/democracy/origins",  "Origins of Social Differences",                           {{"origins1.png", -20, 0}, {"origins2.png", -25, 980}, {"origins3.png", -20, 2200}, {"origins4.png", -20, 3180}, {"origins5.png", -10, 3770}},                                                                                            -150, -150, 1),
  pages.page("questionbank/democracy/over",     "Overlapping and Cross-Cutting  / Social Differences ",    {{"over1.png", -20, 0}, {"over2.png", -25, 1180}, {"over3.png", -20, 2050}, {"over4.png", -20, 3100}},                                                                                                                                  150,  -250, 1),
  pages.page("questionbank/democracy/politics", "Politics of Social Divisions",                            {{"politics1.png", -20, -500}},                                                                                                                                                                                                         100,  -100, 1),
  pages.page("questionbank/democracy/range",    "Range of Outcomes",                                       {{"range1.png", -20, 0}, {"range2.png", -15, 1030}, {"range3.png", -20, 2100}, {"range4.png", -20, 3280}},                                                                                                                              0,    -150, 1),
  pages.page("questionbank/democracy/three",    "Three Determinants",                                      {{"three1.png", -20, 0}, {"three2.png", -15, 970}, {"three3.png", -20, 2000}, {"three4.png", -20, 3080}, {"three5.png", -20, 4280}},                                                                                                    100,  -150, 1),
  };
  // clang-format on
}

}  // namespace

// Eight entries lead to eight pages, one each, so a new topic needs a row in both functions.
SceneTables democracyChapter() {
  return SceneTables{{democracyMenu()}, democracyPages()};
}

}  // namespace app
