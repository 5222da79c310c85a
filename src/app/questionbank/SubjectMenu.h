#pragma once

#include <string>

#include "app/shared/MenuTable.h"

namespace app {

// A subject menu of the question bank with the values all four share: opened from the
// question bank's list of subjects and back to it, a list from its area's top to its last
// entry (paddings 0) that bounces and keeps the platform's own friction. Labels, notes, the
// profile reload and the entries come from the subject's own table.
MenuScene subjectMenu(std::string sceneName);

}  // namespace app
