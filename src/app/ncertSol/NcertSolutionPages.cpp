/*
 * Lists the solution pages as one table, a row for each scene, which ncertSolSection adds after
 * the menus. The rows are grouped by the menu they go back to: five for history, four each for
 * political science and geography, and two for economics. Those back names are the same texts that
 * ncertSolMenu uses as targets, so a renamed subject menu has to be changed in both places.
 */
#include "app/ncertSol/NcertSolutionPages.h"

namespace app {

// The number given to numbered equals the count of y offsets in its row: "The Making of a Global
// World" has numbered(3) and the three offsets 2690, 6890 and 10290. Keep the two in step when
// adding an image. The offsets rise down the page but not evenly, here by 4200 and then 3400, so a
// new one cannot be worked out from a fixed step. Scales and top padding are the same in all rows,
// while bottom padding differs from page to page.
std::vector<PageScene> ncertSolutionPages() {
  // clang-format off
  return {
  //   scene                               back                         opened by                             images       xOffset yOffset of each image scales    topPadding bottomPadding
  page("ncertSol/theMaking/theMaking",     "ncertSol/history",          "The Making of a Global World",       numbered(3), -10,    {2690, 6890, 10290},  {1.7, 2}, 100,       -1580),
  page("ncertSol/age/age",                 "ncertSol/history",          "The Age of Industrialisation",       numbered(2), -10,    {3050, 9000},         {1.7, 2}, 100,       -1750),
  page("ncertSol/work/work",               "ncertSol/history",          "Work, Life and Leisure",             numbered(2), -10,    {2750, 9000},         {1.7, 2}, 100,       -1620),
  page("ncertSol/print/print",             "ncertSol/history",          "Print Culture and the Modern World", numbered(2), -10,    {3200, 11100},        {1.7, 2}, 100,       -1900),
  page("ncertSol/novels/novels",           "ncertSol/history",          "Novels, Society and History",        numbered(3), -10,    {3300, 10570, 14840}, {1.7, 2}, 100,       -1900),
  page("ncertSol/power/power",             "ncertSol/politicalScience", "Power Sharing",                      numbered(2), -10,    {3100, 9400},         {1.7, 2}, 100,       -1700),
  page("ncertSol/federalism/federalism",   "ncertSol/politicalScience", "Federalism",                         numbered(2), -10,    {2400, 9000},         {1.7, 2}, 100,       -1500),
  page("ncertSol/democracy/democracy",     "ncertSol/politicalScience", "Democracy and Diversity",            numbered(2), -10,    {3100, 9590},         {1.7, 2}, 100,       -1800),
  page("ncertSol/gender/gender",           "ncertSol/politicalScience", "Gender, Religion and Caste",         numbered(1), -10,    {3300},               {1.7, 2}, 100,       -1900),
  page("ncertSol/resource/resource",       "ncertSol/geography",        "Resources and Development",          numbered(1), -10,    {3400},               {1.7, 2}, 100,       -2000),
  page("ncertSol/forests/forests",         "ncertSol/geography",        "Forest and Wildlife Resources",      numbered(2), -10,    {2200, 6600},         {1.7, 2}, 100,       -1350),
  page("ncertSol/water/water",             "ncertSol/geography",        "Water Resources",                    numbered(2), 5,      {2280, 6600},         {1.7, 2}, 100,       -1400),
  page("ncertSol/agriculture/agriculture", "ncertSol/geography",        "Agriculture",                        numbered(2), 5,      {1800, 6300},         {1.7, 2}, 100,       -1200),
  page("ncertSol/dev/dev",                 "ncertSol/economics",        "Development",                        numbered(2), -10,    {2900, 7500},         {1.7, 2}, 100,       -1700),
  page("ncertSol/sectors/sectors",         "ncertSol/economics",        "Sectors of the Indian Economy",      numbered(3), -10,    {2900, 9700, 15820},  {1.7, 2}, 100,       -1740),
  };
  // clang-format on
}

}  // namespace app
