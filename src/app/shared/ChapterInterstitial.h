#pragma once

#include "app/shared/AppContext.h"

namespace app {

// The chapter menus' advertising step, run once per carrier at its first load: initialise the
// ad service with appIDChapter and a listener of its own; once initialised, set the audience
// and load one interstitial for placementIDChapter; show it as soon as it has loaded. Returns
// at once; the service's events arrive later on the loop.
void runChapterInterstitial(AppContext& ctx);

}  // namespace app
