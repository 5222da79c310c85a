/*
 * Collects the section's tables in one SceneTables, moving each subject menu out of the returned
 * list instead of copying it.
 */
#include "app/ncertSol/NcertSolSection.h"

#include <utility>

#include "app/ncertSol/NcertSolMenu.h"
#include "app/ncertSol/NcertSolutionPages.h"
#include "app/ncertSol/NcertSubjectMenus.h"

namespace app {

SceneTables ncertSolSection() {
  SceneTables ncert;
  ncert.add(ncertSolMenu());
  for (MenuScene& menu : ncertSubjectMenus()) ncert.add(std::move(menu));
  ncert.add(ncertSolutionPages());
  return ncert;
}

}  // namespace app
