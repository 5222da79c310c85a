#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// `questionbank/work/work`, "Work, Life and Leisure", and its three pages.
SceneTables workChapter();

}  // namespace app
