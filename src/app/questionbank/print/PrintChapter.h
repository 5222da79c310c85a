#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/print/print`, "Print Culture and the Modern World", and its three pages.
SceneTables printChapter();

}  // namespace app
