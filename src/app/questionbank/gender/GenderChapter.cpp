/*
 * Builds the scene tables of a chapter whose menu has two levels, with sections and the topics set
 * in beneath them. The menu applies one layout rule to all rows and then lists the groups that
 * depart from it, the one-mark row and the topics. Two section rows are headings without a target,
 * so ten entries lead to eight pages. The exported function pairs that menu with the page table,
 * and the two agree only through matching scene names and captions.
 */
#include "app/questionbank/gender/GenderChapter.h"

#include "app/questionbank/ChapterMenu.h"
#include "app/shared/MenuRule.h"
#include "app/shared/PageFolder.h"

namespace app {

namespace {

// The list has two levels: section entries at the rule's size, the topics under each set in.
Differing topicEntries() {
  // The names have to match entry names in genderMenu, since a topic is recognised by this list
  // and not by its position. A new topic that is left out of it gets the section layout. With left
  // 110 and width 550 a topic spans 110 to 660, and its caption size is 35. button3 is absent
  // because it is a section, although it opens a page like the topics do.
  return Differing{{"button2", "button4", "button5", "button7", "button8", "button9"},
                   {.left = 110, .width = 550, .captionSize = 35}};
}

// button1 and button6 pass std::nullopt as their target because they only head the topics below
// them: button1 stands over button2, and button6 over button7 to button9. Giving either one a
// target would also call for a new row in genderPages. Inserting an entry in the middle and
// renumbering the rest means updating the names in topicEntries as well.
MenuScene genderMenu() {
  MenuScene menu = chapterMenu("questionbank/gender/gender", "questionbank/politicalScience", -150);
  menu.openedBy = "Gender, Religion and Caste";

  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, {}, {
  // name       caption lines                            xOffset target                            lock
    {"oneMark", {"Click here for one mark questions"},   -10,    "questionbank/gender/oneMark"},
    {"button1", {"Gender and Politics"},                 -20,    std::nullopt},
    {"button2", {"Public/Private Division "},            -4,     "questionbank/gender/public"},
    {"button3", {"Religion, Communalism and Politics"},  -4,     "questionbank/gender/religion"},
    {"button4", {"Communalism "},                        -4,     "questionbank/gender/comm"},
    {"button5", {"Secular State"},                       -4,     "questionbank/gender/secular"},
    {"button6", {"Caste and Politics"},                  -4,     std::nullopt},
    {"button7", {"Caste Inequalities"},                  -4,     "questionbank/gender/caste"},
    {"button8", {"Caste in Politics "},                  -4,     "questionbank/gender/pol"},
    {"button9", {"Politics in Caste"},                   -4,     "questionbank/gender/pc"},
  }, {oneMarkEntry(), topicEntries()});
  // clang-format on
  return menu;
}

// The rows follow the menu with the two headings skipped. In "comm" the last image, comm7.png, has
// yOffset 3455 and so falls between comm4.png at 3100 and comm5.png at 4160; the list gives
// creation order, so the file number does not tell the place on the page. The page "public" passes
// defaultFriction where the other rows pass 1, so a change to that constant reaches this page and
// none of the others here.
std::vector<PageScene> genderPages() {
  const PageFolder pages{"questionbank/gender/", "questionbank/gender/gender", {}};
  // clang-format off
  return {
  //         scene                          opened by                             images: file (xOffset, yOffset), in creation order                                                                                                                                                                                                                                                                           topPadding, bottomPadding, friction
  pages.page("questionbank/gender/oneMark",  "Click here for one mark questions",  {{"oneMark1.png", -20, 0}, {"oneMark2.png", -15, 1250}, {"oneMark3.png", -20, 2380}, {"oneMark4.png", -20, 3130}},                                                                                                                                                                                                                   150, -150, 1),
  pages.page("questionbank/gender/public",   "Public/Private Division ",           {{"public1.png", 0, 0}, {"public2.png", -5, 1100}, {"public3.png", -20, 2380}, {"public4.png", -15, 3640}, {"public5.png", -15, 4440}, {"public6.png", -15, 5380}, {"public7.png", -5, 6290}, {"public8.png", -5, 7190}, {"public9.png", -15, 8430}, {"public10.png", -5, 9750}, {"public11.png", -5, 10500}},                 100, -130, defaultFriction),
  pages.page("questionbank/gender/religion", "Religion, Communalism and Politics", {{"religion1.png", -20, 100}, {"religion2.png", -20, 1380}},                                                                                                                                                                                                                                                         100, -200, 1),
  pages.page("questionbank/gender/comm",     "Communalism ",                       {{"comm1.png", -20, 0}, {"comm2.png", -5, 1050}, {"comm3.png", -10, 2200}, {"comm4.png", 0, 3100}, {"comm5.png", 5, 4160}, {"comm6.png", 5, 4860}, {"comm7.png", -7, 3455}},                                                                                                                                                 50,  -250, 1),
  pages.page("questionbank/gender/secular",  "Secular State",                      {{"secular1.png", -20, 0}, {"secular2.png", -5, 1300}, {"secular3.png", -10, 2650}, {"secular4.png", 0, 3850}, {"secular5.png", 5, 5040}, {"secular6.png", 5, 6060}},                                                                                                                                                       50,  -250, 1),
  pages.page("questionbank/gender/caste",    "Caste Inequalities",                 {{"caste1.png", -20, 0}, {"caste2.png", -15, 1270}, {"caste3.png", -10, 2670}, {"caste4.png", 0, 3750}},                                                                                                                                                                                                                    150, -250, 1),
  pages.page("questionbank/gender/pol",      "Caste in Politics ",                 {{"pol1.png", -20, 0}, {"pol2.png", -15, 1210}, {"pol3.png", -15, 2050}},                                                                                                                                                                                                                                                   150, -250, 1),
  pages.page("questionbank/gender/pc",       "Politics in Caste",                  {{"pc1.png", -20, 0}, {"pc2.png", -15, 1240}, {"pc3.png", -15, 2230}},                                                                                                                                                                                                                                                      150, -250, 1),
  };
  // clang-format on
}

}  // namespace

// The helpers above are private to this source file, so this function is the only way to get at
// the tables.
SceneTables genderChapter() {
  return SceneTables{{genderMenu()}, genderPages()};
}

}  // namespace app
