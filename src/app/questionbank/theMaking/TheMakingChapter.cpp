/*
 * Sets out a long history chapter: a two-level menu of 24 rows and the 22 pages behind those rows
 * that have a target. Unlike the chapters that derive their rows from a rule, this one spells out
 * size, left, top, width and height for every row. The menu builder first sets chapter-wide
 * options, then assigns the rows, then adjusts single rows by position or by name, and that order
 * matters because the adjustments need the rows to exist. The page builder is independent of it
 * and agrees with it through scene names and captions, which are repeated as text.
 */
#include "app/questionbank/theMaking/TheMakingChapter.h"

#include "app/questionbank/ChapterMenu.h"

namespace app {

namespace {

// The topic rows are contiguous: button n has its top at 250 + 150 * (n - 1) and is 150 high, so
// button19 sits at 250 + 18 * 150 = 2950. Inserting a topic means moving every later top by 150
// and checking the names used in the adjustments below the table. Wider rows also start further
// left, which keeps the centres between 380 and 390: left 110 with width 550 gives 385, and left
// 30 with width 720 gives 390. The oneMark row must stay first, because entries.front() is used to
// reach it.
MenuScene theMakingMenu() {
  // The first path is the menu's own scene and is written again as the back target in
  // theMakingPages, so the two have to change together.
  MenuScene menu = chapterMenu("questionbank/theMaking/theMaking", "questionbank/history", -150);
  menu.openedBy = "The Making of a Global World";
  // This option and the two after it are set by no other chapter menu here, so a change to how
  // they work shows up in this chapter first.
  menu.reloadsProfile = true;
  menu.frameFromStartupValues = true;
  // The oneMark row comes first in the table, yet this setting asks for it after the topics in the
  // scroll order. The order of the rows therefore can't be read as the scroll order.
  menu.scrollOrder = ScrollOrder::oneMarkAfterTopics;

  // Two levels: the numbered sections (button1, 5, 13, 19) and their indented sub-topics;
  // sections 1 and 3 are headings.
  // clang-format off
  menu.entries = {
  //        name        caption                                                                size left top   width height targetScene
  menuEntry("oneMark",  {"Click here for one mark questions"},                                 35,  60,  80,   650,  80,    "questionbank/theMaking/oneMark"),
  menuEntry("button1",  {"1.    The Pre-modern World"},                                        45,  0,   250,  780,  150,   std::nullopt),
  menuEntry("button2",  {"Silk Routes Link the World"},                                        35,  110, 400,  550,  150,   "questionbank/theMaking/silkRoute"),
  menuEntry("button3",  {"Food Travels: Spaghetti and Potato"},                                35,  110, 550,  550,  150,   "questionbank/theMaking/spaghetti"),
  menuEntry("button4",  {"Conquest, Disease and Trade"},                                       35,  110, 700,  550,  150,   "questionbank/theMaking/conquest"),
  menuEntry("button5",  {" 2. The Nineteenth Century(1815-1914)"},                             45,  0,   850,  780,  150,   "questionbank/theMaking/theNineteenth"),
  menuEntry("button6",  {"A World Economy Takes Shape"},                                       35,  110, 1000, 550,  150,   "questionbank/theMaking/worldEco"),
  menuEntry("button7",  {"Role of Technology"},                                                35,  110, 1150, 550,  150,   "questionbank/theMaking/roleOf"),
  menuEntry("button8",  {"Late nineteenth-century colonialism"},                               35,  80,  1300, 600,  150,   "questionbank/theMaking/late"),
  menuEntry("button9",  {"Rinderpest, or the Cattle Plague"},                                  35,  110, 1450, 550,  150,   "questionbank/theMaking/rinderpest"),
  menuEntry("button10", {"Indentured Labour Migration"},                                       35,  110, 1600, 550,  150,   "questionbank/theMaking/indenture"),
  menuEntry("button11", {"Indian Entrepreneurs Abroad"},                                       35,  110, 1750, 550,  150,   "questionbank/theMaking/entrepreneurs"),
  menuEntry("button12", {"Indian Trade, Colonialism and the Global System"},                   32,  30,  1900, 720,  150,   "questionbank/theMaking/trade"),
  menuEntry("button13", {"3.  The Inter-war Economy"},                                         45,  0,   2050, 780,  150,   std::nullopt),
  menuEntry("button14", {"Wartime Transformations"},                                           35,  110, 2200, 550,  150,   "questionbank/theMaking/warTime"),
  menuEntry("button15", {"Post-war Recovery"},                                                 35,  110, 2350, 550,  150,   "questionbank/theMaking/postWar"),
  menuEntry("button16", {"Rise of Mass Production and Consumption"},                           35,  35,  2500, 700,  150,   "questionbank/theMaking/riseOf"),
  menuEntry("button17", {"The Great Depression"},                                              35,  110, 2650, 550,  150,   "questionbank/theMaking/theGreat"),
  menuEntry("button18", {"India and the Great Depression"},                                    35,  110, 2800, 550,  150,   "questionbank/theMaking/theGreatInd"),
  menuEntry("button19", {"4. Rebuilding a World Economy:The ", "Post war Era"},                45,  10,  2950, 750,  150,   "questionbank/theMaking/rebuilding"),
  menuEntry("button20", {"Post-war settlement and the Bretton ", "Woods Institution"},         35,  60,  3100, 650,  150,   "questionbank/theMaking/bw"),
  menuEntry("button21", {"The Early Post-war Years"},                                          35,  110, 3250, 550,  150,   "questionbank/theMaking/earlyPost"),
  menuEntry("button22", {"Decolonisation and Independence"},                                   35,  100, 3400, 570,  150,   "questionbank/theMaking/independence"),
  menuEntry("button23", {"End of the Bretton Woods and the ", "Beginning of 'Globalisation'"}, 35,  90,  3550, 580,  150,   "questionbank/theMaking/end"),
  };
  // clang-format on
  // Unlike the other chapter menus, the one-mark caption here is the button's own label.
  menu.entries.front().captionIsButtonLabel = true;
  // Adjustments by name have to follow the assignment to menu.entries, since that assignment
  // replaces the whole list. The string must match a row's name exactly, so renumbering the
  // buttons means changing it here too.
  setCaptionOffset(menu, "button1", -20);
  // The caption of button20 has two lines, but a single offset is given for it, where the
  // rule-based menus write a list with one value per line.
  setCaptionOffset(menu, "button20", 0);
  return menu;
}

// The count in numbered() has to equal the number of y offsets: oneMark has four images and the
// offsets 0, 1100, 2120 and 2810. The x offset is either one number for the whole page or a list
// with one value per image, as in spaghetti with -20, -55 and -40. Offsets may begin below zero;
// spaghetti starts at -300, so its second image at 640 lies 940 further down. The single-image
// pages late and entrepreneurs pair a negative top padding with a positive bottom padding of 300,
// while the other pages have a negative bottom padding.
std::vector<PageScene> theMakingPages() {
  // The back target shared by all rows. Each row's "opened by" text repeats its menu caption with
  // the spaces kept, and joins two lines with " / ", so "4. Rebuilding a World Economy:The " and
  // "Post war Era" have two spaces before the slash.
  const std::string back = "questionbank/theMaking/theMaking";
  // clang-format off
  return {
  //   scene                                   back  opened by                                                           images       xOffset               yOffset of each image        scales    topPadding bottomPadding other
  page("questionbank/theMaking/oneMark",       back, "Click here for one mark questions",                                numbered(4), {-20, -25, -20, -20}, {0, 1100, 2120, 2810},       {1.7, 2}, 150,       -150),
  page("questionbank/theMaking/silkRoute",     back, "Silk Routes Link the World",                                       numbered(2), -20,                  {0, 1060},                   {1.7, 2}, 0,         -150),
  page("questionbank/theMaking/spaghetti",     back, "Food Travels: Spaghetti and Potato",                               numbered(3), {-20, -55, -40},      {-300, 640, 1640},           {1.7, 2}, 200,       -150),
  page("questionbank/theMaking/conquest",      back, "Conquest, Disease and Trade",                                      numbered(3), -20,                  {-300, 740, 1840},           {1.7, 2}, 200,       -250),
  page("questionbank/theMaking/theNineteenth", back, " 2. The Nineteenth Century(1815-1914)",                            numbered(2), -20,                  {-300, 460},                 {1.7, 2}, 300,       -250),
  page("questionbank/theMaking/worldEco",      back, "A World Economy Takes Shape",                                      numbered(4), -20,                  {0, 1000, 1850, 2520},       {1.7, 2}, -150,      -150,         {.left = -30}),
  page("questionbank/theMaking/roleOf",        back, "Role of Technology",                                               numbered(2), -20,                  {0, 1020},                   {1.7, 2}, 100,       -300,         {.left = -30}),
  page("questionbank/theMaking/late",          back, "Late nineteenth-century colonialism",                              numbered(1), -20,                  {0},                         {1.7, 2}, -300,      300,          {.left = -30}),
  page("questionbank/theMaking/rinderpest",    back, "Rinderpest, or the Cattle Plague",                                 numbered(4), -20,                  {0, 1095, 1990, 2935},       {1.7, 2}, 160,       -300,         {.left = -30}),
  page("questionbank/theMaking/indenture",     back, "Indentured Labour Migration",                                      numbered(5), -20,                  {0, 895, 1790, 2835, 3935},  {1.7, 2}, -140,      -100,         {.left = -35}),
  page("questionbank/theMaking/entrepreneurs", back, "Indian Entrepreneurs Abroad",                                      numbered(1), -20,                  {0},                         {1.7, 2}, -250,      300),
  page("questionbank/theMaking/trade",         back, "Indian Trade, Colonialism and the Global System",                  numbered(2), -20,                  {0, 950},                    {1.7, 2}, -120,      -100,         {.left = -40}),
  page("questionbank/theMaking/warTime",       back, "Wartime Transformations",                                          numbered(4), {-20, -25, -20, -25}, {0, 1020, 1990, 2990},       {1.7, 2}, 100,       -250,         {.left = -30}),
  page("questionbank/theMaking/postWar",       back, "Post-war Recovery",                                                numbered(3), {-20, -20, -25},      {0, 1000, 1765},             {1.7, 2}, -100,      -150,         {.left = -30}),
  page("questionbank/theMaking/riseOf",        back, "Rise of Mass Production and Consumption",                          numbered(5), -20,                  {0, 910, 1730, 2835, 3735},  {1.7, 2}, 100,       -100,         {.left = -30}),
  page("questionbank/theMaking/theGreat",      back, "The Great Depression",                                             numbered(3), {-20, -20, -15},      {0, 1250, 1600},             {1.7, 2}, 100,       -400,         {.left = -30}),
  page("questionbank/theMaking/theGreatInd",   back, "India and the Great Depression",                                   numbered(2), -20,                  {0, 1090},                   {1.7, 2}, -50,       -150,         {.left = -30}),
  page("questionbank/theMaking/rebuilding",    back, "4. Rebuilding a World Economy:The  / Post war Era",                numbered(2), -20,                  {0, 820},                    {1.7, 2}, 100,       -200,         {.left = -30}),
  page("questionbank/theMaking/bw",            back, "Post-war settlement and the Bretton  / Woods Institution",         numbered(5), -20,                  {0, 1050, 1890, 2635, 3400}, {1.7, 2}, 100,       -200),
  page("questionbank/theMaking/earlyPost",     back, "The Early Post-war Years",                                         numbered(1), -20,                  {0},                         {1.7, 2}, 0,         -200,         {.left = -20}),
  page("questionbank/theMaking/independence",  back, "Decolonisation and Independence",                                  numbered(4), {-20, -25, -20, -20}, {0, 935, 1690, 2335},        {1.7, 2}, -100,      -150,         {.left = -20}),
  page("questionbank/theMaking/end",           back, "End of the Bretton Woods and the  / Beginning of 'Globalisation'", numbered(4), {-20, -25, -20, -20}, {0, 980, 1850, 2480},        {1.7, 2}, -50,       -150,         {.left = -20}),
  };
  // clang-format on
}

}  // namespace

// The headings button1 and button13 have no target, which is why the 24 menu rows go with 22
// pages. A row given a target later needs its page added in theMakingPages.
SceneTables theMakingChapter() {
  return SceneTables{{theMakingMenu()}, theMakingPages()};
}

}  // namespace app
