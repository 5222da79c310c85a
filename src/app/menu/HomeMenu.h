#pragma once

#include "app/shared/MenuTable.h"

namespace app {

// The root menu `menu`: the six sections, the points label and the header image.
MenuScene homeMenu();

}  // namespace app
