#pragma once

#include <string>
#include <vector>

#include "app/shared/AppContext.h"
#include "platform/services/Console.h"
#include "platform/services/Settings.h"

namespace app {

inline constexpr const char* rewardedKeySetting = "sdkKeyRewarded";

// 86 characters, each a letter, a digit, "_" or "-".
bool isWellFormedRewardedKey(const std::string& key);

// Every name the settings file may hold: the app's nine and those of the local advertising
// simulation. The README's table of settings lists the same names.
std::vector<std::string> knownSettings();

// Reads the app's nine settings. A missing or non-string value is reported by the settings
// themselves and reads as empty; a malformed rewarded-video key gets one line of its own on the
// console's diagnostics and is left unset, so that the rewarded videos are not initialised.
// Marks the key secret first, so no message shows it. Last, a name the file holds that is not
// among knownSettings gets one line (the app goes on without it).
AppSettings readAppSettings(platform::Settings& settings, platform::Console& console);

}  // namespace app
