#pragma once

#include <string>

#include "app/shared/MenuTable.h"

namespace app {

// A chapter menu with the values every chapter menu of the question bank shares: opened from
// its subject menu and back to it, a scroll area from the left edge with topPadding 100,
// friction 1 and bounce on, and the chapter interstitial at its first load. Only the
// bottomPadding differs from menu to menu; the entries come from the chapter's own table.
MenuScene chapterMenu(std::string sceneName, std::string subjectMenu, double bottomPadding);

}  // namespace app
