#pragma once

#include <memory>

#include "app/main/StartupBanner.h"
#include "app/shared/AppContext.h"

namespace app {

// The app's start-up, once per run, after the scenes are registered: hides the status bar,
// fixes the start-up values, switches on the (ineffective) purge option, starts the banner,
// loads the profile or creates and saves a new one, writes "768\t1024" and fades into the
// splash. The caller keeps the returned banner for the whole run.
std::shared_ptr<StartupBanner> startUp(AppContext& ctx);

}  // namespace app
