#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// History: the subject menu `questionbank/history` and its five chapters.
SceneTables historySubject();

}  // namespace app
