/*
 * Gathers the Political Science menu and its four chapters into one set of scene tables. Each
 * chapter's menu scene name has to equal the target of its row in the subject menu.
 */
#include "app/questionbank/PoliticalScienceSubject.h"

#include "app/questionbank/PoliticalScienceMenu.h"
#include "app/questionbank/democracy/DemocracyChapter.h"
#include "app/questionbank/federalism/FederalismChapter.h"
#include "app/questionbank/gender/GenderChapter.h"
#include "app/questionbank/powerSharing/PowerSharingChapter.h"

namespace app {

SceneTables politicalScienceSubject() {
  SceneTables politicalScience;
  politicalScience.add(politicalScienceMenu());
  politicalScience.add(powerSharingChapter()).add(federalismChapter());
  politicalScience.add(democracyChapter()).add(genderChapter());
  return politicalScience;
}

}  // namespace app
