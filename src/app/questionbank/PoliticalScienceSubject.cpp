#include "app/questionbank/PoliticalScienceSubject.h"

namespace app {

SceneTables politicalScienceSubject() {
  return {};  // to come
}

}  // namespace app
