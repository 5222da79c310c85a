#include "app/questionbank/EconomicsSubject.h"

namespace app {

SceneTables economicsSubject() {
  return {};  // to come
}

}  // namespace app
