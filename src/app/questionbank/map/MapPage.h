#pragma once

#include "app/shared/PageTable.h"

namespace app {

// `questionbank/map/map`: the Geography map, one image wider than the chapter pages', read
// without bounce.
PageScene mapPage();

}  // namespace app
