#pragma once

#include "app/shared/MenuTable.h"

namespace app {

// `questionbank/politicalScience`: the four Political Science chapters, one bought with points.
MenuScene politicalScienceMenu();

}  // namespace app
