#pragma once

#include "app/shared/MenuTable.h"

namespace app {

// `questionbank/history`: the five History chapters, two of them bought with points.
MenuScene historyMenu();

}  // namespace app
