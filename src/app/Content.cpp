/*
 * Gathers the menus and pages of the app's sections into one set of tables, section by section in
 * a fixed order. The two narrower getters build the whole set anew on each call and hand back one
 * part of it.
 */
#include "app/Content.h"

#include "app/menu/HomeMenu.h"
#include "app/ncertSol/NcertSolSection.h"
#include "app/questionbank/EconomicsSubject.h"
#include "app/questionbank/GeographySubject.h"
#include "app/questionbank/HistorySubject.h"
#include "app/questionbank/PoliticalScienceSubject.h"
#include "app/questionbank/QuestionBankMenu.h"
#include "app/samplePaper/SamplePaperSection.h"
#include "app/tips/TipsPage.h"

namespace app {

SceneTables contentTables() {
  SceneTables all;
  all.add(homeMenu()).add(tipsPage());
  all.add(questionBankMenu());
  all.add(historySubject());
  all.add(politicalScienceSubject());
  all.add(geographySubject());
  all.add(economicsSubject());
  all.add(ncertSolSection());
  all.add(samplePaperSection());
  return all;
}

// The set is a temporary, so its list is moved out to the caller.
std::vector<MenuScene> menuTables() {
  return contentTables().menus;
}

std::vector<PageScene> pageTables() {
  return contentTables().pages;
}

}  // namespace app
