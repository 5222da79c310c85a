/*
 * Describes a geography chapter as data: a menu of thirteen buttons and thirteen scrolling pages
 * made of stacked images. Control enters through the exported function, which calls the menu
 * builder and the page builder and puts their results side by side. The two builders never call
 * each other, and what links them is text: each menu target reappears as the scene name of one
 * page, and the caption reappears as that page's "opened by" value. A change to a scene name or
 * caption therefore has to be made in both tables.
 */
#include "app/questionbank/resources/ResourcesChapter.h"

#include "app/questionbank/ChapterMenu.h"
#include "app/shared/PageFolder.h"

namespace app {

namespace {

// Takes the shared chapter menu and replaces its entries with rows laid out by rule, so no row
// carries a position or size of its own. An offset is a single number for a one-line caption and a
// list for a two-line one: button9 has two lines and gives {-4, -4}, one value per line. Spaces at
// the ends of captions are part of the text, as in "Types of Resources ", and the page table
// repeats them. A new topic needs a row here and a page with the same scene name.
MenuScene resourcesMenu() {
  MenuScene menu = chapterMenu("questionbank/resources/resources", "questionbank/geography", -150);
  // The same wording as the chapter's title, not a scene name; the scenes are the two paths given
  // to chapterMenu.
  menu.openedBy = "Resources and Development";

  // clang-format off
  menu.entries = entriesByRule(menu.sceneName, {}, {
  // name        caption lines                                           xOffset    target                             lock
    {"oneMark",  {"Click here for one mark questions"},                  -10,       "questionbank/resources/oneMark"},
    {"button1",  {"Resources and Development"},                          -20,       "questionbank/resources/res"},
    {"button2",  {"Types of Resources "},                                -4,        "questionbank/resources/types"},
    {"button3",  {"Development of Resources"},                           -4,        "questionbank/resources/dev"},
    {"button4",  {"Resource Planning "},                                 -4,        "questionbank/resources/rp"},
    {"button5",  {"Resource Planning in India"},                         -4,        "questionbank/resources/rpi"},
    {"button6",  {"Land Resources"},                                     -4,        "questionbank/resources/land"},
    {"button7",  {"Land Utilisation"},                                   -4,        "questionbank/resources/uti"},
    {"button8",  {"Land Use Pattern in India"},                          -4,        "questionbank/resources/use"},
    {"button9",  {"Land Degradation and  ", " Conservation Measures "},  {-4, -4},  "questionbank/resources/deg"},
    {"button10", {"Soil as a Resource"},                                 -4,        "questionbank/resources/soil"},
    {"button11", {"Classification of Soils"},                            -4,        "questionbank/resources/class"},
    {"button12", {"Soil Erosion and Soil Conservation"},                 -4,        "questionbank/resources/ero"},
  }, {oneMarkEntry()});
  // clang-format on
  return menu;
}

// Gives each menu target its page, in menu order. A two-line caption is written as both lines
// joined by " / " with their own spaces kept: "Land Degradation and  " and " Conservation Measures
// " become "Land Degradation and   /  Conservation Measures ", with three spaces before the slash
// and two after. Pages with several images start at y 0 and list rising offsets; types goes 0,
// 1180, 2400 and on to 7160, so the gaps differ and can't be computed from a fixed step. The
// single-image pages res and rpi start at 100 instead.
std::vector<PageScene> resourcesPages() {
  // The folder string ends in a slash and the image names in the rows are bare, while the scene
  // names are written out in full. The second value is the menu's scene name and must stay equal
  // to the one in resourcesMenu. The empty braces keep the default page options.
  const PageFolder pages{"questionbank/resources/", "questionbank/resources/resources", {}};
  // clang-format off
  return {
  //         scene                              opened by                                            images: file (xOffset, yOffset), in creation order                                                                                                                                          topPadding  bottomPadding  friction
  pages.page("questionbank/resources/oneMark",  "Click here for one mark questions",                 {{"oneMark1.png", -20, 0}, {"oneMark2.png", -25, 1250}, {"oneMark3.png", -20, 2520}, {"oneMark4.png", -20, 3410}},                                                                          150,        -150,          1),
  pages.page("questionbank/resources/res",      "Resources and Development",                         {{"res1.png", -20, 100}},                                                                                                                                                                   100,        -300,          1),
  pages.page("questionbank/resources/types",    "Types of Resources ",                               {{"types1.png", -20, 0}, {"types2.png", -20, 1180}, {"types3.png", -15, 2400}, {"types4.png", -15, 3705}, {"types5.png", -15, 4850}, {"types6.png", -15, 5990}, {"types7.png", -5, 7160}},  150,        -250,          1),
  pages.page("questionbank/resources/dev",      "Development of Resources",                          {{"dev1.png", -20, 0}, {"dev2.png", -15, 1160}, {"dev3.png", -15, 2000}},                                                                                                                   150,        -250,          1),
  pages.page("questionbank/resources/rp",       "Resource Planning ",                                {{"rp1.png", -20, 0}, {"rp2.png", -15, 1230}, {"rp3.png", -15, 2480}},                                                                                                                      150,        -250,          1),
  pages.page("questionbank/resources/rpi",      "Resource Planning in India",                        {{"rpi1.png", -20, 100}},                                                                                                                                                                   100,        -300,          1),
  pages.page("questionbank/resources/land",     "Land Resources",                                    {{"land1.png", -20, 0}, {"land2.png", -15, 900}},                                                                                                                                           100,        -250,          1),
  pages.page("questionbank/resources/uti",      "Land Utilisation",                                  {{"uti1.png", -20, 0}, {"uti2.png", -15, 1030}},                                                                                                                                            150,        -250,          1),
  pages.page("questionbank/resources/use",      "Land Use Pattern in India",                         {{"use1.png", -20, 0}, {"use2.png", -15, 1170}, {"use3.png", -15, 2320}},                                                                                                                   150,        -250,          1),
  pages.page("questionbank/resources/deg",      "Land Degradation and   /  Conservation Measures ",  {{"deg1.png", -20, 0}, {"deg2.png", -20, 1180}, {"deg3.png", -20, 2355}, {"deg4.png", -15, 3460}},                                                                                          100,        -250,          1),
  pages.page("questionbank/resources/soil",     "Soil as a Resource",                                {{"soil1.png", -20, 0}, {"soil2.png", -15, 800}},                                                                                                                                           50,         -250,          1),
  pages.page("questionbank/resources/class",    "Classification of Soils",                           {{"class1.png", -20, 0}, {"class2.png", -20, 1280}, {"class3.png", -15, 2600}, {"class4.png", -15, 3840}, {"class5.png", -15, 5000}, {"class6.png", -15, 6200}, {"class7.png", -5, 7280}},  100,        -250,          1),
  pages.page("questionbank/resources/ero",      "Soil Erosion and Soil Conservation",                {{"ero1.png", -20, 0}, {"ero2.png", -15, 1230}, {"ero3.png", -15, 2480}},                                                                                                                   100,        -250,          1),
  };
  // clang-format on
}

}  // namespace

// Joins the two halves of the chapter.
SceneTables resourcesChapter() {
  // The inner braces make a list holding the single menu, while the pages already arrive as a
  // list.
  return SceneTables{{resourcesMenu()}, resourcesPages()};
}

}  // namespace app
