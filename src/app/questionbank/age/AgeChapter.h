#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/age/age`, "The Age of Industrialisation", and its three pages.
SceneTables ageChapter();

}  // namespace app
