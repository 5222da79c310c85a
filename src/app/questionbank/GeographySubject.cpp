#include "app/questionbank/GeographySubject.h"

namespace app {

SceneTables geographySubject() {
  return {};  // to come
}

}  // namespace app
