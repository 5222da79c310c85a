#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// NCERT solutions: the section menu, the four subject menus and the solution pages.
SceneTables ncertSolSection();

}  // namespace app
