#include "app/config/SettingsReader.h"

#include <cctype>

namespace app {

bool isWellFormedRewardedKey(const std::string& key) {
  if (key.size() != 86) return false;
  for (char c : key) {
    const auto u = static_cast<unsigned char>(c);
    // isalnum would also let through the letters of the current locale.
    const bool ok = (u < 0x80 && std::isalnum(u)) || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

AppSettings readAppSettings(platform::Settings& settings, platform::Console& console) {
  settings.markSecret(rewardedKeySetting);
  auto text = [&](const char* name) { return settings.string(name).value_or(""); };
  AppSettings s;
  s.appIDStartup = text("appIDStartup");
  s.placementIDBanner = text("placementIDBanner");
  s.appIDChapter = text("appIDChapter");
  s.placementIDChapter = text("placementIDChapter");
  if (auto key = settings.string(rewardedKeySetting)) {
    if (isWellFormedRewardedKey(*key)) {
      s.sdkKeyRewarded = std::move(*key);
    } else {
      std::string line = std::string("setting \"") + rewardedKeySetting +
                         "\" must be 86 characters of letters, digits, \"_\" and \"-\" (it has " +
                         std::to_string(key->size()) + "); rewarded videos are off";
      if (!settings.source().empty()) line += " (in " + settings.source().string() + ")";
      console.diagnostic(line);
    }
  }
  s.storePageURL = text("storePageURL");
  s.socialPageURL = text("socialPageURL");
  s.microBlogPageURL = text("microBlogPageURL");
  s.contactEmail = text("contactEmail");
  return s;
}

}  // namespace app
