#pragma once

#include "app/shared/MenuTable.h"

namespace app {

// `ncertSol/ncertSol`: the four NCERT subjects, "Economics" bought with points.
MenuScene ncertSolMenu();

}  // namespace app
