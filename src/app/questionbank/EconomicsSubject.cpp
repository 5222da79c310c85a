/*
 * Gathers the Economics menu and its two chapters, with their pages, into one set of scene tables.
 */
#include "app/questionbank/EconomicsSubject.h"

#include "app/questionbank/EconomicsMenu.h"
#include "app/questionbank/development/DevelopmentChapter.h"
#include "app/questionbank/sectors/SectorsChapter.h"

namespace app {

SceneTables economicsSubject() {
  SceneTables economics;
  economics.add(economicsMenu());
  economics.add(developmentChapter()).add(sectorsChapter());
  return economics;
}

}  // namespace app
