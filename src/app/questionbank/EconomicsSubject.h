#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// Economics: the subject menu `questionbank/economics` and its two chapters.
SceneTables economicsSubject();

}  // namespace app
