#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/agriculture/agriculture`, "Agriculture": its one-mark page and nine topics, two of
// them bought with points.
SceneTables agricultureChapter();

}  // namespace app
