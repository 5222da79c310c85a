#include "app/Content.h"

#include <array>
#include <utility>

#include "app/menu/HomeMenu.h"
#include "app/ncertSol/NcertSolMenu.h"
#include "app/ncertSol/NcertSolutionPages.h"
#include "app/ncertSol/NcertSubjectMenus.h"
#include "app/questionbank/HistoryMenu.h"
#include "app/questionbank/QuestionBankMenu.h"
#include "app/questionbank/age/AgeChapter.h"
#include "app/questionbank/novels/NovelsChapter.h"
#include "app/questionbank/print/PrintChapter.h"
#include "app/questionbank/theMaking/TheMakingChapter.h"
#include "app/questionbank/work/WorkChapter.h"
#include "app/tips/TipsPage.h"

namespace app {

namespace {

std::array<Chapter, 5> chapters() {
  return {ageChapter(), printChapter(), workChapter(), novelsChapter(), theMakingChapter()};
}

void append(std::vector<PageScene>& to, std::vector<PageScene> pages) {
  for (PageScene& p : pages) to.push_back(std::move(p));
}

}  // namespace

std::vector<MenuScene> menuTables() {
  std::vector<MenuScene> menus = {homeMenu(), questionBankMenu(), historyMenu()};
  for (Chapter& chapter : chapters()) menus.push_back(std::move(chapter.menu));
  menus.push_back(ncertSolMenu());
  for (MenuScene& menu : ncertSubjectMenus()) menus.push_back(std::move(menu));
  return menus;
}

std::vector<PageScene> pageTables() {
  std::vector<PageScene> pages = {tipsPage()};
  for (Chapter& chapter : chapters()) append(pages, std::move(chapter.pages));
  append(pages, ncertSolutionPages());
  return pages;
}

}  // namespace app
