#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/gender/gender`, "Gender, Religion and Caste", and its eight pages.
SceneTables genderChapter();

}  // namespace app
