/*
 * Builds a long two-level menu and the pages behind it, and returns them as one set of scene
 * tables. Unlike chapters that derive their layout from a rule, this one writes out the caption
 * size, position and size of each entry by hand, so moving one row does not move the others.
 * Caption offsets are applied afterwards by entry name. The pages are made with page() and
 * numbered images, and they link to the menu by its scene name. The 22 entries lead to 21 pages,
 * because one section is a heading.
 */
#include "app/questionbank/novels/NovelsChapter.h"

#include "app/questionbank/ChapterMenu.h"

namespace app {

namespace {

// From button1 on, the rows are stacked without gaps: each is 150 high, and each top is the one
// before plus 150. button1 at 260 ends at 410, where button2 starts, and button21 lands at 260 +
// 20 * 150 = 3260. Inserting or removing a row means shifting the top of every row after it by
// 150. button17 departs from the other sub-topics, with width 720 and a left edge from
// screenLeftPlus(20), to go with its much longer caption.
MenuScene novelsMenu() {
  MenuScene menu = chapterMenu("questionbank/novels/novels", "questionbank/history", -150);
  menu.openedBy = "Novels, Society and History";
  // The entry list below still has oneMark as its first row, so this setting, and not the order of
  // the rows, carries the choice.
  menu.scrollOrder = ScrollOrder::oneMarkAfterTopics;

  // Two levels: the numbered sections (button1, 8, 12, 16, 18) and their indented sub-topics;
  // section 3 (button12) is a heading.
  // clang-format off
  menu.entries = {
  //        name        caption                                              size left                top   width height targetScene
  menuEntry("oneMark",  {"Click here for one mark questions"},               35,  60,                 80,   650,  80,    "questionbank/novels/oneMark"),
  menuEntry("button1",  {"1.    The Rise of the Novel"},                     45,  0,                  260,  780,  150,   "questionbank/novels/rise"),
  menuEntry("button2",  {"The Publishing Market"},                           35,  110,                410,  550,  150,   "questionbank/novels/pub"),
  menuEntry("button3",  {"The World of the Novel"},                          35,  110,                560,  550,  150,   "questionbank/novels/world"),
  menuEntry("button4",  {"Community and Society"},                           35,  110,                710,  550,  150,   "questionbank/novels/comm"),
  menuEntry("button5",  {" The New Women"},                                  35,  110,                860,  550,  150,   "questionbank/novels/new"),
  menuEntry("button6",  {"Novels for the Young"},                            35,  110,                1010, 550,  150,   "questionbank/novels/young"),
  menuEntry("button7",  {"Colonialism and After"},                           35,  110,                1160, 550,  150,   "questionbank/novels/col"),
  menuEntry("button8",  {"2.  The Novels come to India"},                    45,  0,                  1310, 780,  150,   "questionbank/novels/ind"),
  menuEntry("button9",  {"The Novels in South India"},                       35,  110,                1460, 550,  150,   "questionbank/novels/south"),
  menuEntry("button10", {"The Novel in Hindi"},                              35,  110,                1610, 550,  150,   "questionbank/novels/hindi"),
  menuEntry("button11", {"Novels in Bengal"},                                35,  110,                1760, 550,  150,   "questionbank/novels/beng"),
  menuEntry("button12", {"3.  Novels in the Colonial World"},                45,  0,                  1910, 780,  150,   std::nullopt),
  menuEntry("button13", {"Uses of the Novel"},                               35,  110,                2060, 550,  150,   "questionbank/novels/use"),
  menuEntry("button14", {"The Problem of Being Modern"},                     35,  110,                2210, 550,  150,   "questionbank/novels/prob"),
  menuEntry("button15", {"Pleasures of Reading"},                            35,  110,                2360, 550,  150,   "questionbank/novels/read"),
  menuEntry("button16", {"4.  Women and the Novel"},                         45,  0,                  2510, 780,  150,   "questionbank/novels/wom"),
  menuEntry("button17", {"Caste Practices, 'Lower Castes' and minorities "}, 35,  screenLeftPlus(20), 2660, 720,  150,   "questionbank/novels/caste"),
  menuEntry("button18", {"5.  The Nation and its History"},                  45,  0,                  2810, 780,  150,   "questionbank/novels/nation"),
  menuEntry("button19", {"The Novel and the Nation Making "},                35,  110,                2960, 550,  150,   "questionbank/novels/mak"),
  menuEntry("button20", {"Conclusion "},                                     35,  110,                3110, 550,  150,   "questionbank/novels/conc"),
  menuEntry("button21", {"Extras (VBQ)"},                                    35,  110,                3260, 550,  150,   "questionbank/novels/ext"),
  };
  // clang-format on
  setCaptionOffset(menu, "oneMark", -10);
  // These calls look entries up by name, so they have to come after the assignment to
  // menu.entries, which replaces the whole list and would discard any offset set earlier. Renaming
  // an entry above means changing its name here too.
  setCaptionOffset(menu, "button1", -20);
  // An explicit 0, unlike the rows that are not mentioned here and keep whatever offset menuEntry
  // gave them. Removing the call is harmless only if that offset is 0 as well.
  setCaptionOffset(menu, "button20", 0);
  return menu;
}

// The number passed to numbered() has to agree with the count of yOffsets in the same row: "caste"
// has numbered(2) with {1150, 5450}, and the other rows have numbered(1) with a single value. One
// xOffset serves all images of a page. Openers copy the menu captions exactly, including the
// section numbers, the double spaces after them and the leading space in " The New Women". There
// is no row for button12, which has no target.
std::vector<PageScene> novelsPages() {
  // Has to stay equal to the scene name given to chapterMenu in novelsMenu, because every page
  // below uses it as its way back.
  const std::string back = "questionbank/novels/novels";
  // clang-format off
  return {
  //   scene                          back  opened by                                          images       xOffset yOffset of each image scales    topPadding bottomPadding
  page("questionbank/novels/oneMark", back, "Click here for one mark questions",               numbered(1), -10,    {1100},               {1.7, 2}, 100,       -900),
  page("questionbank/novels/rise",    back, "1.    The Rise of the Novel",                     numbered(1), -20,    {100},                {1.7, 2}, 150,       -250),
  page("questionbank/novels/pub",     back, "The Publishing Market",                           numbered(1), -10,    {650},                {1.7, 2}, 100,       -530),
  page("questionbank/novels/world",   back, "The World of the Novel",                          numbered(1), 10,     {3000},               {1.7, 2}, 100,       -1730),
  page("questionbank/novels/comm",    back, "Community and Society",                           numbered(1), 0,      {1090},               {1.7, 2}, 100,       -800),
  page("questionbank/novels/new",     back, " The New Women",                                  numbered(1), 0,      {1000},               {1.7, 2}, 100,       -800),
  page("questionbank/novels/young",   back, "Novels for the Young",                            numbered(1), 0,      {400},                {1.7, 2}, 100,       -450),
  page("questionbank/novels/col",     back, "Colonialism and After",                           numbered(1), 0,      {200},                {1.7, 2}, 100,       -400),
  page("questionbank/novels/ind",     back, "2.  The Novels come to India",                    numbered(1), 0,      {100},                {1.7, 2}, 100,       -320),
  page("questionbank/novels/south",   back, "The Novels in South India",                       numbered(1), 0,      {1550},               {1.7, 2}, 100,       -980),
  page("questionbank/novels/hindi",   back, "The Novel in Hindi",                              numbered(1), 0,      {2150},               {1.7, 2}, 100,       -1350),
  page("questionbank/novels/beng",    back, "Novels in Bengal",                                numbered(1), 0,      {-100},               {1.7, 2}, 100,       -150),
  page("questionbank/novels/use",     back, "Uses of the Novel",                               numbered(1), 0,      {1800},               {1.7, 2}, 100,       -1150),
  page("questionbank/novels/prob",    back, "The Problem of Being Modern",                     numbered(1), 0,      {50},                 {1.7, 2}, 100,       -200),
  page("questionbank/novels/read",    back, "Pleasures of Reading",                            numbered(1), 0,      {250},                {1.7, 2}, 100,       -400),
  page("questionbank/novels/wom",     back, "4.  Women and the Novel",                         numbered(1), 0,      {950},                {1.7, 2}, 100,       -700),
  page("questionbank/novels/caste",   back, "Caste Practices, 'Lower Castes' and minorities ", numbered(2), 0,      {1150, 5450},         {1.7, 2}, 100,       -870),
  page("questionbank/novels/nation",  back, "5.  The Nation and its History",                  numbered(1), 0,      {1000},               {1.7, 2}, 100,       -750),
  page("questionbank/novels/mak",     back, "The Novel and the Nation Making ",                numbered(1), 0,      {1550},               {1.7, 2}, 100,       -1050),
  page("questionbank/novels/conc",    back, "Conclusion ",                                     numbered(1), 0,      {-200},               {1.7, 2}, 100,       -80),
  page("questionbank/novels/ext",     back, "Extras (VBQ)",                                    numbered(1), 0,      {1500},               {1.7, 2}, 100,       -980),
  };
  // clang-format on
}

}  // namespace

// Adding a topic takes a menuEntry with its own top, a page row with the same scene name and
// caption, and a setCaptionOffset call if the default offset does not suit it.
SceneTables novelsChapter() {
  return SceneTables{{novelsMenu()}, novelsPages()};
}

}  // namespace app
