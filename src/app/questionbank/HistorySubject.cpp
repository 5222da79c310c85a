/*
 * Gathers the History menu and its five chapters into one set of scene tables. The chapters are
 * not in menu order; the rows refer to them by scene name.
 */
#include "app/questionbank/HistorySubject.h"

#include "app/questionbank/HistoryMenu.h"
#include "app/questionbank/age/AgeChapter.h"
#include "app/questionbank/novels/NovelsChapter.h"
#include "app/questionbank/print/PrintChapter.h"
#include "app/questionbank/theMaking/TheMakingChapter.h"
#include "app/questionbank/work/WorkChapter.h"

namespace app {

SceneTables historySubject() {
  SceneTables history;
  history.add(historyMenu());
  history.add(ageChapter()).add(printChapter()).add(workChapter());
  history.add(novelsChapter()).add(theMakingChapter());
  return history;
}

}  // namespace app
