#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// Political Science: the subject menu `questionbank/politicalScience` and its four chapters.
SceneTables politicalScienceSubject();

}  // namespace app
