#pragma once

#include <string>

#include "app/shared/MenuRule.h"
#include "app/shared/MenuTable.h"

namespace app {

// A chapter menu with the values every chapter menu of the question bank shares: opened from
// its subject menu and back to it, a scroll area from the left edge with topPadding 100,
// friction 1 and bounce on, and the chapter interstitial at its first load. Only the
// bottomPadding differs from menu to menu; the entries come from the chapter's own table.
MenuScene chapterMenu(std::string sceneName, std::string subjectMenu, double bottomPadding);

// The one-mark entry that heads every chapter menu, as it differs from the rule of the topic
// entries below it: left 60, top 80, 650 by 80, caption size 35.
Differing oneMarkEntry();

}  // namespace app
