#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// Geography: the subject menu `questionbank/geography`, the map page and its four chapters.
SceneTables geographySubject();

}  // namespace app
