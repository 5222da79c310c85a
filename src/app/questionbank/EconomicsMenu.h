#pragma once

#include "app/shared/MenuTable.h"

namespace app {

// `questionbank/economics`: the two Economics chapters, nothing locked.
MenuScene economicsMenu();

}  // namespace app
