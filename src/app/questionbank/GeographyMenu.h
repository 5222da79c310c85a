#pragma once

#include "app/shared/MenuTable.h"

namespace app {

// `questionbank/geography`: the four Geography chapters, one of them bought with points, and the
// map page.
MenuScene geographyMenu();

}  // namespace app
